/*
 * Writes the heading of a period report and its lines, each a label followed by one figure per
 * column. A line is usually built in a FigureRow: each figure is placed by the column it ends in,
 * and that end moves on by periodWidth for the next period. The heading is written by the
 * constructor, so layout calls can follow at once.
 */
#include "reports/periods/period_sheet.h"

#include <algorithm>

#include "reports/selection/period_entry.h"
#include "toolkit/values/times.h"

namespace kova {
namespace {

constexpr std::string_view fmtInt7 = "#######";
constexpr int periodWidth = 16;  ///< from one period's figure to the next
// A time of eight characters starting at 21 ends at 28, like a seven-digit count after a label of
// 21. The later periods end at 44 and 60.
constexpr int hoursColumn = 21;
constexpr int moneyColumn = 23;
constexpr int hoursWidth = 8;
// As wide as the percentage pattern in loadFactorLine, whose place it takes.
constexpr std::string_view gap = "        ";

/// The aircraft that a heading names.
AircraftRec namesake(const Selection& selection) {
    if (selection.aircraft.size() == 1) return selection.aircraft.front();
    AircraftRec fleet;
    // With several aircraft the heading has no one registration to show; with none selected, the
    // registration is left unset.
    if (!selection.aircraft.empty()) fleet.set(AircraftRec::registration, "COMBINED");
    return fleet;
}

}  // namespace

// Both money formats are ten characters wide, so leaving out the dollar signs for day-first
// settings does not move the columns.
PeriodSheet::PeriodSheet(OpsTally& program, const Selection& selection, const PeriodColumns& totals,
                         std::string_view title)
    : PageWriter(program, selection, width),
      settings(program.settings),
      columns(totals),
      selection_(selection),
      fmtMoney_(program.console.settings().dayFirst() ? "  #####.##" : "$$#####.##") {
    const std::string& company = settings.company.companyName;
    const AircraftRec aircraft = namesake(selection);
    // Centres the name with leading blanks: 20 characters get 32 - 10 = 22 of them. Without a name
    // the heading is one line shorter.
    if (!company.empty()) text(blanks(roundToInt(32 - lengthOf(company) / 2.0))).line(company);
    text(aircraft[AircraftRec::registration]).at(20).text(title);
    at(56).line(program.console.settings().today.todayText);
    text(aircraft[AircraftRec::typeText]).at(58).line(timeOfDay(program.console.now()));
    line(repeated('_', width));
}

std::string PeriodSheet::caption(int period) const {
    // Span positions count from 1 into the selected periods. addSummaries uses the same
    // periodSpans, which keeps a caption in step with the months totalled under it.
    const Span& span = periodSpans.at(period - 1);
    const std::string& start = selection_.periods[span.start - 1].periodText;
    return span.start == span.end ? start : join(start, '-', selection_.periods[span.end - 1].periodText);
}

void PeriodSheet::captionLine(std::string_view label) {
    text(label).at(24).text(caption(1)).at(37).text(caption(2)).at(54).line(caption(3));
}

void PeriodSheet::figureLine(std::string_view label, std::string_view layout, const Figure& figure) {
    FigureRow row(label, width);
    for (int end = lengthOf(label) + lengthOf(layout); const PeriodTotals& column : columns) {
        row.add(end, printUsing(layout, {figure(column)}));
        end += periodWidth;
    }
    line(row.text());
}

void PeriodSheet::countLine(std::string_view label, const Figure& figure) {
    figureLine(label, fmtInt7, figure);
}

void PeriodSheet::moneyLine(std::string_view label, const Figure& amount) {
    // Padding the label to 22 makes the ten-character amounts end at 32, 48 and 64.
    figureLine(leftJustify(label, moneyColumn - 1), fmtMoney_, amount);
}

void PeriodSheet::hoursLine(std::string_view label, const Figure& hours) {
    FigureRow row(label, width);
    for (int end = hoursColumn + hoursWidth - 1; const PeriodTotals& column : columns) {
        row.add(end, timeText(hours(column), hoursWidth));
        end += periodWidth;
    }
    line(row.text());
}

void PeriodSheet::hoursShareLine(std::string_view label, const Figure& hours) {
    constexpr int shareWidth = 5;
    FigureRow row(label, width);
    for (int end = hoursColumn + hoursWidth - 1; const PeriodTotals& column : columns) {
        row.add(end, timeText(hours(column), hoursWidth));
        // The shares end at 33, 49 and 65, the last on the edge of the sheet. The underscore makes
        // the percent sign literal.
        row.add(end + shareWidth, printUsing("###_%", {percent(hours(column), column.flightHours)}));
        end += periodWidth;
    }
    line(row.text());
}

// Divides total distance by total legs, so a month with many legs weighs more than a quiet one.
void PeriodSheet::averageLegLine() {
    countLine(join("AVG LEG LENGTH (", distAbbr(settings.company.distUnit), ")  "),
              [](const PeriodTotals& column) { return ratio(column.distance, column.legs); });
}

void PeriodSheet::loadFactorLine() {
    text("LOAD FACTOR          ");
    // Each column takes 8 + 8 = 16 characters, which keeps it in step with periodWidth though no
    // FigureRow is used.
    for (const PeriodTotals& column : columns) {
        const double average = column.averagePassengers(settings);
        pattern("#####.# ", {average});
        if (selection_.aircraft.size() == 1) {
            // A seat count of 0 is taken as 1, to avoid dividing by zero.
            pattern("###_%    ",
                    {percent<double>(average, std::max(selection_.aircraft.front().seatCount(), 1))});
        } else if (&column != &columns.back()) {
            text(gap);
        }
    }
    endLine();
}

}  // namespace kova
