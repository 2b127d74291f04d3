/*
 * Lays the sheet's text out in pages, counting lines and pages as it writes to a work file.
 * Headings reset the line count, line() raises it, and the page checks compare it with the page
 * length. Body text must therefore go through line(). Printing in parts empties the file but keeps
 * the counts, and finish closes it for good.
 */
#include "flightlog/tripsheet/sheet_pages.h"

#include <utility>

namespace kova {
namespace {

constexpr int letterPageLength = 55;
constexpr int a4PageLength = 59;  ///< where dates are written day first
// Must agree with what writeHeading writes, company name included, as those lines are not counted
// one by one.
constexpr int headingLines = 9;
// The lines of the block in tripSheetFoot, blank ones included.
constexpr int signatureLines = 5;
/// A leg goes on a new page when the lines so far and its passengers come to this.
constexpr int legLimit = 51;

}  // namespace

SheetPages::SheetPages(const Logsheet& sheet, std::string fileName)
    : sheet_(sheet),
      company_(sheet.program.company),
      fileName_(std::move(fileName)),
      out_(sheet.program.files, fileName_),
      pageLength_(sheet.program.station.settings.dayFirst() ? a4PageLength : letterPageLength) {
    out_.control(codes().compressedOn);
}

SheetPages::~SheetPages() {
    sheet_.program.files.removeWork(fileName_);
}

void SheetPages::line(std::string_view text) {
    out_.line(text);
    ++lineCount_;
}

void SheetPages::line(std::initializer_list<Cell> cells) {
    // Cells are written in the order given, and the row counts as one line.
    for (const Cell& cell : cells) out_.at(cell.column).text(cell.text);
    line();
}

void SheetPages::tripSheetHead() {
    feed();
    writeHeading();
}

void SheetPages::tripSheetFoot() {
    if (pageNo_ == 0) return;
    while (lineCount_ < pageLength_ - signatureLines) line();
    line("REQUESTER OR DEPARTMENT RESPONSIBLE FOR FLIGHT" + repeated('_', 53));
    line();
    line("COMPANY/INDIVIDUAL VISITED" + repeated('_', 73));
    line();
    line(join("SIGNATURE", repeated('_', 52), "  DATE", repeated('_', 18)));
}

void SheetPages::tripSheetPage() {
    // A page of 55 turns once 56 lines are counted. The page left behind gets no signature block.
    if (lineCount_ > pageLength_) tripSheetHead();
}

bool SheetPages::hasRoomForLeg(int passengers) const {
    // With 20 lines written, 30 passengers still fit (50) and 31 do not. Before the first page the
    // answer is no.
    return pageNo_ > 0 && lineCount_ + passengers < legLimit;
}

void SheetPages::beginSummaries() {
    // The form feed comes first, since only a line that begins with one is taken for a page's end.
    feed();
    if (!company_.option(ReportOptions::rptOpt7)) {
        out_.control(codes().compressedOff);
        width_ = normalPrintWidth;
    }
    // Not tripSheetHead, which would feed a second time. The width must be set by now, since the
    // heading is centred on it.
    writeHeading();
}

bool SheetPages::printPart() {
    out_.close();
    const bool printed = sheet_.program.station.printer.prtFile(fileName_);
    // Opened again even when printing was given up, so writing can go on.
    out_ = ReportText(sheet_.program.files, fileName_);
    return printed;
}

void SheetPages::finish(bool feedPage) {
    // The width tells whether compressed print is still on.
    if (width_ == compressedPrintWidth) out_.control(codes().compressedOff);
    if (feedPage) out_.control(codes().formFeed);
    out_.close();
}

std::string SheetPages::money(double amount, int width) const {
    return dolDec(amount, width, sheet_.program.money()).text;
}

std::string SheetPages::label(const Department& department) const {
    std::string text = department.text;
    const PaxWidths& widths = company_.paxWidths;
    if (compDept() && !department.isClient && !isBlank(text)) {
        // The stroke adds one character, hence the width of one more than the department's length.
        text = join(mid(text, 1, widths.company), '/', mid(text, widths.company + 1, widths.department));
    }
    return leftJustify(text, DeptText::length + 1);
}

void SheetPages::feed() {
    // The first page needs no form feed.
    if (++pageNo_ > 1) out_.control(codes().formFeed);
}

void SheetPages::writeHeading() {
    const std::string companyName = trim(company_.companyName);
    const TripKey key = sheet_.trip.key();
    out_.line();
    if (!companyName.empty()) out_.at((width_ - lengthOf(companyName)) / 2).line(companyName);
    out_.at((width_ - 30) / 2).text("DAILY TRIP INFORMATION SHEET");
    out_.at(width_ - 10).text("PAGE").number(pageNo_).endLine();
    out_.at((width_ - 20) / 2).line("Flight Documentation").line();
    out_.at(3).text("TRIP").at(18).line("LOG     A/C        NO.");
    out_.at(3).text("DATE").at(18).line("NO.     I.D.       LEGS").line();
    out_.text(
        join("   ", key.tripDateText, "     ", key.tripLogNo, "    ", sheet_.aircraft.acftReg(), "   "));
    out_.number(sheet_.trip.legCount()).endLine();
    lineCount_ = headingLines;
}

}  // namespace kova
