#include "reports/passengers/survey.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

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

struct Travel {
    double distance = 0;  ///< a whole number
    std::int64_t minutes = 0;
};

/// By passenger code.
using Travels = std::map<std::string, Travel>;

/// A passenger code as a number, to tally by.
std::uint64_t codeNumber(std::string_view code) {
    static_assert(PaxWorkRec::passenger.width <= sizeof(std::uint64_t));
    std::uint64_t number = 0;
    std::memcpy(&number, code.data(), code.size());
    return number;
}

std::string codeText(std::uint64_t number) {
    std::string code(PaxWorkRec::passenger.width, ' ');
    std::memcpy(code.data(), &number, code.size());
    return code;
}

Travels travelsOf(const WorkRecords<PaxWorkRec>& lines) {
    // The lines of a leg follow each other and share its distance and time, which are read once for them.
    constexpr TextField legFigures = stretch(PaxWorkRec::time, PaxWorkRec::distance);
    std::unordered_map<std::uint64_t, Travel> byCode;  // the lines are many and the passengers few
    PaxWorkRec leg;
    double distance = 0;
    int minutes = 0;
    for (int number = 1; number <= lines.count(); ++number) {
        const PaxWorkRec line = lines.get(number);
        if (number == 1 || line.raw(legFigures) != leg.raw(legFigures)) {
            leg = line;
            distance = leg.amount(PaxWorkRec::distance);
            minutes = leg.minutes();
        }
        Travel& travel = byCode[codeNumber(line[PaxWorkRec::passenger])];
        travel.distance = std::rint(travel.distance + distance);
        travel.minutes += minutes;
    }
    Travels travels;
    for (const auto& [code, travel] : byCode) travels.emplace(codeText(code), travel);
    return travels;
}

/// A row with the passenger's name and department.
SurveyRow namedRow(OpsTally& program, const Departments& departments, std::string_view code) {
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
    for (const auto& [code, travel] : travels) total += travel.distance;

    for (const auto& [code, travel] : travels) {
        const std::string time = timeText(hoursOf(travel.minutes), SurveyRow::time.width, company);
        const double tenthsOfPercent = std::rint(ratio(travel.distance * 1000, total));
        SurveyRow row = namedRow(program, departments, code);
        row.set(SurveyRow::distance, numFmt(travel.distance, SurveyRow::distance.width, 0));
        row.set(SurveyRow::time, fitted(time, SurveyRow::time.width));
        row.set(SurveyRow::usage, padLeft(fixedText(tenthsOfPercent, 1), SurveyRow::usage.width));
        rows.append(row);
    }
}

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

void paxSurvey(OpsTally& program, const Selection& selection, const WorkRecords<PaxWorkRec>& lines) {
    WorkRecords<SurveyRow> rows(program, "TEMP2.RPT");
    fillRows(program, selection, travelsOf(lines), rows);
    if (!rows.sortOn(SurveyRow::name)) return;
    showSortable(program, selection,
                 {.corner = sortWindow,
                  .fields = sortFields,
                  .sortOn = [&](TextField key, SortOrder order) { return rows.sortOn(key, order); },
                  .print = [&](PaxPages& out) { print(out, rows); }});
}

}  // namespace kova
