/*
 * Writes a report's text with its page headings and aircraft lists, then hands the finished file
 * to the viewer. A report asks full() whether to begin a new page, and keeps lineCount up to date
 * for the lines it writes itself. Both kinds of heading end in titleLines, which advances pageNo,
 * and formFeed goes by that number to tell whether a page has been begun.
 */
#include "reports/common/page_writer.h"

#include <utility>

#include "toolkit/values/times.h"

namespace kova {
namespace {

// The constructor writes under this name and showReport opens the same one, so the two must agree.
constexpr std::string_view reportFile = "TEMP.SEQ";
constexpr std::string_view scratchFile = "TEMP.BUF";

constexpr int pageHeadLines = 6;

constexpr std::string_view aircraftCaption = "Aircraft considered in this report:";
constexpr int registrationOffset = 37;

std::string_view titleOf(ReptKind kind) {
    switch (kind) {
    case ReptKind::TripSummary: return "AIRCRAFT TRIP SUMMARY REPORT";
    case ReptKind::AirportPairs: return "AIRPORT PAIR ANALYSIS REPORT";
    case ReptKind::FuelPurchase: return "FUEL PURCHASE REPORT";
    case ReptKind::PassengerSurvey: return "PASSENGER SURVEY REPORT";
    case ReptKind::SiflSummary: return "SIFL SUMMARY REPORT";
    default: return "AIRCRAFT PASSENGER SUMMARY REPORT";
    }
}

}  // namespace

PageWriter::PageWriter(OpsTally& program, const Selection& selection, int width, int pageLength)
    : ReportText(program.files, reportFile),
      rptWidth(width),
      program_(program),
      selection_(selection),
      pageLength_(pageLength) {}

void PageWriter::formFeed() {
    // pageNo is still 0 before the first heading, so the first page gets no form feed. For this to
    // work, the call must come before titleLines raises the number.
    if (pageNo > 0) control(program_.console.settings().prtCode.formFeed).endLine();
}

void PageWriter::reptPageHead() {
    const std::string& company = program_.settings.company.companyName;
    const std::string_view title = titleOf(selection_.reptKind);

    formFeed();
    line(" ");
    if (!company.empty()) at(centred(company)).line(company);
    titleLines(title, centred(title), rptWidth - 10);
    line();
    // The count starts afresh with the heading: the opening line, the company, three title lines
    // and the empty line make six.
    lineCount = pageHeadLines;
}

// Neither ends the page before nor touches lineCount; both are left to the caller. The company's
// line stays open, so that the page number lands on it at stampColumn.
void PageWriter::shortPageHead(std::string_view title, int titleColumn, int stampColumn) {
    const std::string& company = program_.settings.company.companyName;
    at(centred(company)).text(company);
    titleLines(title, titleColumn, stampColumn);
}

/// The title and the date range, with the page number, the date and the time at their right.
void PageWriter::titleLines(std::string_view title, int titleColumn, int stampColumn) {
    const DateRange& range = selection_.range;
    at(stampColumn).text("PAGE").number(++pageNo).endLine();
    at(titleColumn).text(title).at(stampColumn).line(program_.console.settings().today.todayShort);
    at(roundToInt(rptWidth / 2.0) - 10).text(range.first.rangeText).text(" - ").text(range.last.rangeText);
    at(stampColumn).line(timeOfDay(program_.console.now()));
}

void PageWriter::acftListPrt(int column) {
    const std::string& compressedOff = program_.console.settings().prtCode.compressedOff;
    // From 55 lines on (55 + 5 > 59) the control goes out ahead of the list. The list itself never
    // begins a new page.
    if (lineCount + 5 > longPage) control(compressedOff).endLine();
    // Two empty lines and the caption's make the three counted below. The caption's line stays
    // open for the first registration, which stands 37 columns on, two blanks after the 35
    // characters of the caption; the others follow beneath it.
    line().line().at(column).text(aircraftCaption);
    lineCount += 3;
    for (const AircraftRec& aircraft : selection_.aircraft) {
        at(column + registrationOffset).line(aircraft[AircraftRec::registration]);
        if (++lineCount > longPage) control(compressedOff).endLine();
    }
}

void PageWriter::acftList() {
    line().text(aircraftCaption);
    for (const AircraftRec& aircraft : selection_.aircraft) {
        at(registrationOffset).line(aircraft[AircraftRec::registration]);
    }
}

std::string PageWriter::timeText(double hours, int width) const {
    // Without the qualifier the call would find only this member, which hides the free function
    // and takes no company.
    return kova::timeText(hours, width, program_.settings.company);
}

ShortFigure PageWriter::timeFigure(double hours) const {
    return kova::timeFigure(hours, program_.settings.company);
}

int PageWriter::centred(std::string_view text) const {
    // A text of 20 characters on a page 80 wide gives column 30. One wider than the page gives a
    // negative column.
    return roundToInt((rptWidth - lengthOf(text)) / 2.0);
}

void showReport(OpsTally& program, int width, FileOutput fileOutput, std::function<bool()> sortAgain) {
    // Works on the file by its name, not through a PageWriter, so the writer must have closed it
    // first.
    reptDisp(program.console, program.files, program.station.printer,
             {.report = std::string(reportFile),
              .scratch = std::string(scratchFile),
              .width = width,
              .fileOutput = fileOutput,
              .style = ViewerStyle::Report,
              .sortFieldSel = std::move(sortAgain)});
}

}  // namespace kova
