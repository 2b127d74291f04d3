#include "reports/common/page_writer.h"

#include <cmath>
#include <utility>

#include "toolkit/values/times.h"

namespace kova {
namespace {

constexpr std::string_view reportFile = "TEMP.SEQ";
constexpr std::string_view scratchFile = "TEMP.BUF";

constexpr int pageHeadLines = 6;
constexpr int longestPage = 59;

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

PageWriter::PageWriter(OpsTally& program, const Selection& selection, int width)
    : ReportText(program.files, reportFile), rptWidth(width), program_(program), selection_(selection) {}

void PageWriter::formFeed() {
    if (pageNo > 0) control(program_.console.settings().prtCode.formFeed).endLine();
}

void PageWriter::reptPageHead() {
    const std::string& company = program_.settings.company.companyName;
    const std::string_view title = titleOf(selection_.reptKind);

    line(" ");
    if (!company.empty()) at(centred(company)).line(company);
    titleLines(title, centred(title), rptWidth - 10);
    line();
    lineCount = pageHeadLines;
}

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
    if (lineCount + 5 > longestPage) control(compressedOff).endLine();
    line().line().at(column).text(aircraftCaption);
    lineCount += 3;
    for (const AircraftRec& aircraft : selection_.aircraft) {
        at(column + registrationOffset).line(aircraft[AircraftRec::registration]);
        if (++lineCount > longestPage) control(compressedOff).endLine();
    }
}

void PageWriter::acftList() {
    line().text(aircraftCaption);
    for (const AircraftRec& aircraft : selection_.aircraft)
        at(registrationOffset).line(aircraft[AircraftRec::registration]);
}

std::string PageWriter::timeText(float hours, int width) const {
    return kova::timeText(hours, width, program_.settings.company);
}

int PageWriter::centred(std::string_view text) const {
    return roundToInt((rptWidth - lengthOf(text)) / 2.0);
}

void showReport(OpsTally& program, int width, FileOutput fileOutput, std::function<bool()> sortAgain) {
    reptDisp(program.console, program.files, program.station.printer,
             {.report = std::string(reportFile),
              .scratch = std::string(scratchFile),
              .width = width,
              .fileOutput = fileOutput,
              .style = ViewerStyle::Report,
              .sortFieldSel = std::move(sortAgain)});
}

std::string timeText(float hours, int width, const Company& company) {
    constexpr int usualWidth = 5;
    const int total = roundToInt(std::abs(static_cast<double>(hours)) * 60);
    const int minutes = total % 60;
    const bool asClock = company.reportOptions[ReportOptions::rptTimeFmt] == '1';
    // The hundredths follow the rounded minutes, so that both formats state the same time.
    return padLeft(join(hours < 0 && total > 0 ? "-" : "", decimalText(total / 60), asClock ? ':' : '.',
                        twoDigits(asClock ? minutes : minutes * 100 / 60)),
                   width < 1 ? usualWidth : width);
}

std::string numFmt(double value, int width, int decimals) {
    if (!std::isfinite(value)) return repeated('*', width);
    const double units = std::floor(shiftPoint(value, decimals) + 0.5);
    std::string text = fixedText(units, decimals);
    if (text.starts_with("0.")) text.erase(0, 1);
    if (units < 0) text.insert(0, 1, '-');
    return lengthOf(text) > width ? repeated('*', width) : padLeft(text, width);
}

}  // namespace kova
