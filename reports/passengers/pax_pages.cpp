/*
 * Gives the passenger reports their page shape, column titles and date texts, and runs the cycle
 * of printing, viewing and sorting. Rows reach the page through a PaxPages, at columns counted
 * from a left margin that depends on the report kind. The title writers raise lineCount by hand,
 * and breakIfFull starts the next page with the same heading. showSortable prints the report once,
 * then sorts and prints it again when the viewer's callback runs.
 */
#include "reports/passengers/pax_pages.h"

#include <optional>

namespace kova {
namespace {

struct PageShape {
    int width;
    int margin;
};

// The company option has no effect on the survey or the SIFL summary; for other kinds, 'N' alone
// gives the normal width. The constructor calls this twice because the base class needs the width
// before the members exist.
PageShape shapeOf(ReptKind kind, const Company& company) {
    if (kind == ReptKind::PassengerSurvey) return {normalPrintWidth, 3};
    if (kind == ReptKind::SiflSummary) return {compressedPrintWidth, 11};
    if (company.reportOptions[ReportOptions::rptPaxWidth] == 'N') return {normalPrintWidth, 1};
    return {compressedPrintWidth, 8};
}

}  // namespace

PaxPages::PaxPages(OpsTally& program, const Selection& selection)
    : PageWriter(program, selection, shapeOf(selection.reptKind, program.settings.company).width, longPage),
      departments(selection, program.settings.company.paxWidths),
      money(program.console.settings().money),
      lMargin(shapeOf(selection.reptKind, program.settings.company).margin),
      settings_(program.console.settings()),
      kind_(selection.reptKind),
      distUnit_(program.settings.company.distUnit) {}

void PaxPages::compress() {
    if (wide()) control(settings_.prtCode.compressedOn).control(settings_.prtCode.compressedOn).endLine();
}

void PaxPages::finish() {
    acftListPrt(lMargin);
    control(settings_.prtCode.compressedOff);
    close();
}

void PaxPages::paxPageHead() {
    reptPageHead();
    if (kind_ == ReptKind::PassengerSurvey) surveyTitles();
    if (kind_ == ReptKind::SiflSummary) siflTitles();
}

void PaxPages::surveyTitles() {
    constexpr int tableWidth = 73;
    line();
    rule(tableWidth);
    indent(48).line("TOTAL     TOTAL          ");
    indent().text("PASSENGER NAME");
    indent(30).text(departments.paxCoDept() ? "COMPANY/DEPT" : "DEPARTMENT");
    indent(48).line("MILES     TIME     USAGE ");
    rule(tableWidth);
    line();
    // Two blank lines, two rules and two title lines make six. Without this step the page would
    // count as emptier than it is.
    lineCount += 6;
}

void PaxPages::siflTitles() {
    constexpr int tableWidth = 104;
    line();
    rule(tableWidth);
    indent(2).text("DATE    AIRCRAFT  FROM  TO    MILES  CHARGE   PASSENGER");
    indent(77).line(leftJustify("CHARGE TO", PassengerRec::name.width));
    rule(tableWidth);
    line();
    lineCount += 5;
}

bool PaxPages::breakIfFull(int more) {
    if (!full(more)) return false;
    paxPageHead();
    return true;
}

void PaxPages::rule(int length) {
    indent().line(repeated('-', length));
}

std::string_view PaxPages::unitName() const {
    if (distUnit_ == DistUnit::StatuteMiles) return "S.M.";
    return distUnit_ == DistUnit::Kilometres ? "KILO" : "NAUT";
}

const std::string& PaxPages::dateText(std::string_view dateKey) const {
    return dates_.of(dateKey, [&](std::string_view key) {
        // The pairs start at 1, 3 and 5, so the key "240315" gives year 24, month 3 and day 15.
        const auto pair = [&](int position) { return floorToInt(valueOf(mid(key, position, 2))); };
        return dat2Str({.month = pair(3), .day = pair(5), .year = pair(1)}, settings_.dateOrder);
    });
}

void showSortable(OpsTally& program, const Selection& selection, const SortableReport& report) {
    PaxPages first(program, selection);
    first.compress();
    report.print(first);
    first.finish();

    showReport(program, first.rptWidth, FileOutput::Trimmed, [&] {
        const SortField field = sortFieldSel(program.console, report.corner, report.fields);
        const std::optional<SortOrder> order = sortOrder(program.console);
        // Without an order, or after a stopped sort, this returns before a second PaxPages exists,
        // so the report is not written again.
        if (!order || !report.sortOn(field.key, *order)) return false;
        PaxPages again(program, selection);
        report.print(again);
        again.acftListPrt(again.lMargin);
        again.close();
        return true;
    });
}

}  // namespace kova
