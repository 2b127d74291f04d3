#pragma once

// What the texts of the three passenger reports have in common.

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "records/trips.h"
#include "reports/common/departments.h"
#include "reports/common/memo.h"
#include "reports/common/page_writer.h"
#include "reports/selection/prompts.h"

namespace kova {

/// The pages of the selection's report, at its width and with its left margin.
class PaxPages : public PageWriter {
public:
    PaxPages(OpsTally& program, const Selection& selection);

    /// Switches a wide report to compressed print.
    void compress();
    /// Ends the report with its aircraft, and returns to normal print.
    void finish();

    /// Begins a page with the report's heading and, for the survey and the SIFL summary, the column titles.
    void paxPageHead();
    /// Begins a new page if this one is full once so many more lines are on it, and says whether it did.
    bool breakIfFull(int more = 0);

    /// Moves to a column counted from the left margin, which is 0.
    PaxPages& indent(int offset = 0) {
        at(lMargin + offset);
        return *this;
    }
    /// A line of dashes from the left margin.
    void rule(int length);

    bool wide() const { return rptWidth > normalPrintWidth; }
    /// The heading of a column of distances.
    std::string_view unitName() const;
    /// The date that a date key stands for.
    const std::string& dateText(std::string_view dateKey) const;

    const Departments departments;
    const MoneyFormat& money;
    const int lMargin;

private:
    void surveyTitles();
    void siflTitles();

    const Settings& settings_;
    ReptKind kind_;
    DistUnit distUnit_;
    mutable Memo<std::string, TripHdr::dateKey.width> dates_;  ///< the texts of the date keys met so far
};

/// A report whose rows the user can put in another order from the viewer.
struct SortableReport {
    Position corner;  ///< of the window that offers the columns
    std::span<const SortField> fields;
    std::function<bool(TextField key, SortOrder order)> sortOn;  ///< false when the user has stopped it
    std::function<void(PaxPages& out)> print;
};

/// Writes the report in its present order and offers it.
void showSortable(OpsTally& program, const Selection& selection, const SortableReport& report);

}  // namespace kova
