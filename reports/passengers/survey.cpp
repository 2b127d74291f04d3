/*
 * Turns the travels gathered for each passenger code into rows of text in a work file, and offers
 * them as a report that can be sorted by any of its five columns. fillRows writes the rows once;
 * after that, sorting reorders the file and print reads it from the first row to the last, so a
 * new order needs no new figures.
 */
#include "reports/passengers/survey.h"

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "reports/passengers/pax_pages.h"

namespace kova {
namespace {

/// One passenger of the survey. The figures are right-justified, so that their texts sort as they do.
struct SurveyRow : Record<65> {
    static constexpr TextField name{1, 27};
    static constexpr TextField department{28, 15};
    static constexpr TextField distance{43, 7};
    static constexpr TextField time{50, 7};
    static constexpr TextField usage{57, 6};  ///< percent of the distance of all passengers
    static constexpr TextField lineEnd{63, 2};
};

constexpr Position sortWindow{15, 50};
constexpr std::array<SortField, 5> sortFields{{
    {"Passenger Name", SurveyRow::name},
    {"Company/Dept", SurveyRow::department},
    {"Pax Miles", SurveyRow::distance},
    {"Flight Time", SurveyRow::time},
    {"Usage", SurveyRow::usage},
}};

using Travels = std::map<std::string, PaxTravels::Travel>;

/// A row with the passenger's name and department.
SurveyRow namedRow(OpsTally& program, const Departments& departments, std::string_view code) {
    // The code and "UNKNOWN" stand in for name and department, and remain when findPax has no
    // record for the code.
    SurveyRow row;
    row.set(SurveyRow::name, code);
    row.set(SurveyRow::department, "UNKNOWN");
    row.set(SurveyRow::lineEnd, "\r\n");
    if (const std::optional<PassengerRec> passenger = findPax(program.passengers, code)) {
        const std::string_view text = (*passenger)[PassengerRec::companyDept];
        row.set(SurveyRow::name, (*passenger)[PassengerRec::name]);
        row.set(SurveyRow::department, join(departments.companyOf(text), departments.paxCoDept() ? '/' : ' ',
                                            departments.departmentOf(text)));
    }
    return row;
}

void fillRows(OpsTally& program, const Selection& selection, const Travels& travels,
              WorkRecords<SurveyRow>& rows) {
    const Company& company = program.settings.company;
    const Departments departments(selection, company.paxWidths);
    double total = 0;
    // The total has to be known before the first row, as each usage is a share of it.
    for (const auto& [code, travel] : travels) total += travel.distance;

    for (const auto& [code, travel] : travels) {
        const std::string time = timeText(hoursOf(travel.minutes), SurveyRow::time.width, company);
        // Kept as a whole number of tenths, which fixedText gives one decimal: 250 of 1200 makes
        // 208.33, rounded to 208 and shown as 20.8.
        const double tenthsOfPercent = std::rint(ratio(travel.distance * 1000, total));
        SurveyRow row = namedRow(program, departments, code);
        // Leading blanks make text order agree with number order: "     95" sorts before "
        // 120", while "95" would come after "120".
        row.set(SurveyRow::distance, numFmt(travel.distance, SurveyRow::distance.width, 0));
        row.set(SurveyRow::time, fitted(time, SurveyRow::time.width));
        row.set(SurveyRow::usage, padLeft(fixedText(tenthsOfPercent, 1), SurveyRow::usage.width));
        rows.append(row);
    }
}

// Rows come in the order that the last sort left in the file.
void print(PaxPages& out, const WorkRecords<SurveyRow>& rows) {
    out.paxPageHead();
    for (int number = 1; number <= rows.count(); ++number) {
        const SurveyRow row = rows.get(number);
        out.indent().text(row[SurveyRow::name]);
        out.indent(30).text(row[SurveyRow::department]);
        out.indent(48).text(row[SurveyRow::distance]);
        out.indent(58).text(row[SurveyRow::time]);
        out.indent(67).line(row[SurveyRow::usage]);
        ++out.lineCount;
        out.breakIfFull(5);
    }
}

}  // namespace

void paxSurvey(OpsTally& program, const Selection& selection, const PaxTravels& travels) {
    WorkRecords<SurveyRow> rows(program, "TEMP2.RPT");
    fillRows(program, selection, travels.byCode(), rows);
    // Gives the report its first order, by name; if the sort fails, nothing is shown.
    if (!rows.sortOn(SurveyRow::name)) return;
    // Both callbacks refer to the local rows, which must outlive their use.
    showSortable(program, selection,
                 {.corner = sortWindow,
                  .fields = sortFields,
                  .sortOn = [&](TextField key, SortOrder order) { return rows.sortOn(key, order); },
                  .print = [&](PaxPages& out) { print(out, rows); }});
}

}  // namespace kova
