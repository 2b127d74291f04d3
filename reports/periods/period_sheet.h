#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "reports/common/page_writer.h"
#include "reports/periods/period_totals.h"

namespace kova {

/// Where a line's figure is found in a column.
using Figure = std::function<double(const PeriodTotals& column)>;

/// The text of a period report: lines that set the three periods side by side.
class PeriodSheet : public PageWriter {
public:
    static constexpr int width = 65;

    /// Begins the text with its heading.
    PeriodSheet(OpsTally& program, const Selection& selection, const PeriodColumns& totals,
                std::string_view title);

    /// A period as it heads its column, from 1: " 4/90", " 1/90- 4/90".
    std::string caption(int period) const;
    /// The label and the three captions.
    void captionLine(std::string_view label);

    // Each of these writes one line: a label and three figures. The first two go on where the label ends.
    void figureLine(std::string_view label, std::string_view layout, const Figure& figure);
    void countLine(std::string_view label, const Figure& figure);
    void moneyLine(std::string_view label, const Figure& amount);
    void hoursLine(std::string_view label, const Figure& hours);
    /// Hours with their share of the flight hours.
    void hoursShareLine(std::string_view label, const Figure& hours);

    void averageLegLine();
    /// The average number of passengers and, for a single aircraft, their share of its seats.
    void loadFactorLine();

    const ReportSettings& settings;
    const PeriodColumns& columns;

private:
    const Selection& selection_;
    std::string_view fmtMoney_;
};

}  // namespace kova
