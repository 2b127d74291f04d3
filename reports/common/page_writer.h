#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "reports/common/figures.h"
#include "reports/selection/selection.h"
#include "toolkit/output/report_text.h"
#include "toolkit/output/viewer.h"

namespace kova {

/// The text of a report, with its pages. Every report is written through one of these.
class PageWriter : public ReportText {
public:
    /// The lines after which a page is full.
    static constexpr int shortPage = 55;
    static constexpr int longPage = 59;

    /// Starts the report text afresh. The selection must outlive the writer.
    PageWriter(OpsTally& program, const Selection& selection, int width, int pageLength = shortPage);

    /// Whether the page is full once so many more lines are on it.
    bool full(int more = 0) const { return lineCount + more > pageLength_; }
    /// Ends the page that has been begun, if there is one, with a line that holds the form feed.
    void formFeed();
    /// Begins a new page with its heading: company, title, date range, page number, date and time.
    void reptPageHead();
    /// The same facts in three lines, for a report that has a title of its own and begins the page itself.
    void shortPageHead(std::string_view title, int titleColumn, int stampColumn);
    /// The aircraft that the report covers, from a column on.
    void acftListPrt(int column);
    /// The same in its short form, which pays no heed to pages.
    void acftList();

    /// The column at which a text stands in the middle of the page.
    int centred(std::string_view text) const;
    /// Hours as the company wants them shown, right-justified.
    std::string timeText(double hours, int width) const;
    /// The same without blanks in front.
    ShortFigure timeFigure(double hours) const;

    int rptWidth;
    int pageNo = 0;
    int lineCount = 0;  ///< kept by the report

private:
    void titleLines(std::string_view title, int titleColumn, int stampColumn);

    const OpsTally& program_;
    const Selection& selection_;
    int pageLength_;
};

/// Offers the report that a PageWriter has written and closed. `sortAgain`, if set, writes it anew.
void showReport(OpsTally& program, int width, FileOutput fileOutput = FileOutput::Plain,
                std::function<bool()> sortAgain = {});

}  // namespace kova
