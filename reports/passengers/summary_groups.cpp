#include "reports/passengers/summary_groups.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "reports/common/lookups.h"
#include "reports/passengers/charge_totals.h"
#include "reports/passengers/summary_totals.h"

namespace kova {
namespace {

using Line = PaxWorkRec;

/// Where the items of a detail line begin, counted from the left margin.
struct DetailColumns {
    static constexpr int aircraft = 10;
    static constexpr int from = 20;
    int to;
    int distance;
    int time;
    int charge;
    int passenger;
    int placeWidth;  ///< of an airport's code, or of its city
};

constexpr DetailColumns narrowColumns{25, 30, 35, 41, 50, AirportRec::code.width};
constexpr DetailColumns wideColumns{46, 72, 78, 85, 95, AirportRec::city.width};

constexpr int distanceWidth = 4;
constexpr int passengerWidth = 28;

/// Deals out the sorted lines a leg at a time.
class LegReader {
public:
    explicit LegReader(const WorkRecords<Line>& lines) : lines_(lines), next_(lines.get(1)) {}

    bool atEnd() const { return number_ > lines_.count(); }
    /// The first line of the leg that comes next.
    const Line& next() const { return next_; }
    /// Whether that line has the same key as another.
    bool continues(const Line& line, TextField key) const { return !atEnd() && next_[key] == line[key]; }

    /// The next leg's lines within one group; they last until the next call.
    std::span<const Line> take() {
        leg_.clear();
        do {
            leg_.push_back(next_);
            next_ = lines_.get(++number_);
        } while (continues(leg_.front(), Line::legKey));
        return leg_;
    }

private:
    const WorkRecords<Line>& lines_;
    int number_ = 1;
    Line next_;
    std::vector<Line> leg_;
};

/// What a group is called above its lines, and in the tables of totals.
struct Group {
    std::string caption;
    ChgSumRec record;
};

Group groupOf(const Line& line, const Departments& departments, Table& passengers) {
    const std::string_view key = line[Line::chargeToKey];
    Group group;
    group.record.set(ChgSumRec::chargeToKey, key);
    if (line.grouped()) {
        const std::string_view code = line[Line::groupPassenger];
        const std::string name = paxNameOr(passengers, code, code);
        const bool requester = line[Line::requesterFlag] == Line::requested;
        group.caption = trim(
            join(requester ? "Requester: " : "Authorizer: ", trim(departments.caption(key)), " - ", name));
        group.record.set(ChgSumRec::groupPassenger, code);
        group.record.set(ChgSumRec::name, join(trim(name), requester ? " (R)" : " (A)"));
        return group;
    }
    std::string_view label = departments.byCompany() ? "COMPANY: " : "DEPARTMENT: - ";
    if (departments.paxCoDept()) label = "COMPANY/DEPARTMENT: - ";
    group.caption = join(label, isBlank(key) ? noDepartment : departments.caption(key));
    group.record.set(ChgSumRec::name, key);
    return group;
}

class GroupPrinter {
public:
    GroupPrinter(OpsTally& program, PaxPages& out, const WorkRecords<Line>& lines, ChargeSummaries& summaries)
        : program_(program),
          out_(out),
          summaries_(summaries),
          legTypes_(program.settings.legTypes),
          columns_(out.wide() ? wideColumns : narrowColumns),
          legs_(lines),
          passengers_(program.passengers) {}

    /// False when the user has pressed Esc.
    bool printAll() {
        while (!legs_.atEnd()) {
            if (!printGroup()) return false;
        }
        return true;
    }

private:
    bool printGroup() {
        const Line first = legs_.next();
        group_ = groupOf(first, out_.departments, program_.passengers);
        above_.reset();
        paxDetHead(first);

        ChargeTotals totals;
        for (bool more = true; more;) {
            if (program_.console.escapeTyped()) return false;
            const std::span<const Line> leg = legs_.take();
            const std::span<const Line> shown = linesShown(leg);
            lineCharges(leg, lineFigures_, charges_);
            const ChargeTotals figures = legTotals(leg, charges_, legTypes_, lineFigures_);
            printLines(shown, std::span(charges_).last(shown.size()), figures);
            more = legs_.continues(first, Line::groupKey);
            if (!more) out_.breakIfFull();
            if (shown.empty()) continue;
            legChgTotal(leg.front().legType(), figures.charges);
            totals += figures;
        }
        summaries_.paxTotalPut(withTotals(group_.record, totals), group_.caption);
        return true;
    }

    /// The group's caption and the column titles, which suit the line that follows.
    void paxDetHead(const Line& line) {
        const bool aboard = legTypes_.carriesPassengers(line.legType());
        out_.breakIfFull(5);
        out_.indent().line(group_.caption);
        out_.indent().line(dashes(lengthOf(group_.caption)));

        const auto titles = [&](std::string_view date, std::string_view aircraft, std::string_view from,
                                std::string_view to, std::string_view distance, std::string_view time,
                                std::string_view charge, std::string_view passenger) {
            out_.indent().text(date);
            out_.indent(DetailColumns::aircraft).text(aircraft);
            out_.indent(DetailColumns::from).text(from);
            out_.indent(columns_.to).text(to);
            out_.indent(columns_.distance).text(distance);
            out_.indent(columns_.time).text(time);
            out_.indent(columns_.charge).text(charge);
            out_.indent(columns_.passenger).line(passenger);
        };
        const std::string place = dashes(columns_.placeWidth);
        titles("DATE", "A/C ID", "FROM", "TO", out_.unitName(), "TIME", "CHARGE",
               aboard ? "PASSENGER" : "CHARGE TO");
        titles("--------", "--------", place, place, "----", "-----", "--------", dashes(passengerWidth));
        out_.lineCount += 4;
    }

    static std::string dashes(int length) { return repeated('-', length); }

    /// The lines shown, which are the last of their leg's, with their charges.
    void printLines(std::span<const Line> lines, std::span<const LineCharge> charges,
                    const ChargeTotals& figures) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& line = lines[i];
            if (out_.breakIfFull()) paxDetHead(line);
            if (i == 0) printFlight(line, figures);
            out_.indent(columns_.charge).text(charges[i].shown.text());
            out_.indent(columns_.passenger).line(passengerText(line));
            ++out_.lineCount;
        }
    }

    /// What begins a leg's first line. The date and the aircraft are left out while they stay the same.
    void printFlight(const Line& line, const ChargeTotals& figures) {
        const auto differs = [&](TextField field) { return !above_ || line[field] != (*above_)[field]; };
        if (differs(Line::dateKey)) out_.indent().text(out_.dateText(line[Line::dateKey]));
        if (differs(Line::aircraft)) out_.indent(DetailColumns::aircraft).text(line[Line::aircraft]);
        printPlace(DetailColumns::from, line[Line::from]);
        printPlace(columns_.to, line[Line::to]);
        out_.indent(columns_.distance).number(floorToInt(figures.legDistance), distanceWidth);
        out_.indent(columns_.time).padded(out_.timeFigure(hoursOf(figures.minutes)).text(), Line::time.width);
        above_ = line;
    }

    void printPlace(int column, std::string_view code) {
        out_.indent(column).text(out_.wide() ? cities_.cityOf(code) : code);
    }

    /// The text at the end of a line, which is the same wherever the same passenger or authorizer has it.
    std::string_view passengerText(const Line& line) {
        // A code names a passenger, a passenger who is the requester, or an authorizer, each in its own way.
        const bool hasPassenger = line.hasPassenger();
        std::array<char, Line::passenger.width + 1> key{};
        std::ranges::copy(line[hasPassenger ? Line::passenger : Line::groupPassenger], key.begin());
        key.back() = !hasPassenger ? 'A' : line[Line::kind] == LineKind::RequesterAboard ? 'R' : 'P';
        return texts_.of({key.data(), key.size()},
                         [&](std::string_view /*bytes*/) { return passengerTextOf(line); });
    }

    /// The name and, at its right, the part of the passenger's department that the group does not tell.
    std::string passengerTextOf(const Line& line) {
        if (!line.hasPassenger()) return authorizerText(line);
        const std::string_view code = line[Line::passenger];
        const std::optional<PassengerRec>& passenger = passengers_.find(code);
        std::string text =
            passenger ? trim((*passenger)[PassengerRec::name]) : trim(join(code, "**PAX NOT FOUND**"));
        if (line[Line::kind] == LineKind::RequesterAboard) text += " (R)";
        text.resize(passengerWidth, ' ');

        const Departments& departments = out_.departments;
        if (!passenger || !(departments.byCompany() || departments.byDepartment())) return text;
        const std::string_view own = (*passenger)[PassengerRec::companyDept];
        const std::string part =
            ' ' + trim(departments.byCompany() ? departments.departmentOf(own) : departments.companyOf(own));
        return text.replace(PassengerRec::name.width - part.size(), part.size(), part);
    }

    /// A line without a passenger is that of an authorizer who is charged for a leg with nobody of the group
    /// aboard. It names the authorizer, as the group's totals do.
    std::string authorizerText(const Line& line) {
        const std::string_view code = line[Line::groupPassenger];
        return leftJustify(join(trim(paxNameOr(program_.passengers, code, code)), " (A)"), passengerWidth);
    }

    /// The amount ends in the same column as the charges above it.
    void legChgTotal(int legType, double amount) {
        constexpr std::string_view label = "TOTAL CHARGES THIS LEG:";
        out_.indent().text(legTypeName(legType));
        out_.indent(columns_.charge + chargeWidth - legChargeWidth - lengthOf(label)).text(label);
        out_.line(dolDecText(amount, legChargeWidth, out_.money).text()).endLine();
        out_.lineCount += 2;
    }

    const std::string& legTypeName(int legType) {
        const char digit = static_cast<char>('0' + legType);
        return legTypeNames_.of(
            {&digit, 1}, [&](std::string_view /*bytes*/) { return trim(legTypes_.legTypeName(legType)); });
    }

    OpsTally& program_;
    PaxPages& out_;
    ChargeSummaries& summaries_;
    const LegTypes& legTypes_;
    DetailColumns columns_;
    LegReader legs_;
    Group group_;
    std::optional<Line> above_;  ///< the first line of the group's previous leg
    PassengerLookups passengers_;
    CityLookups cities_{program_.airports};
    Memo<std::string, Line::passenger.width + 1> texts_;  ///< passengerText by code and kind of line
    Memo<std::string, 1> legTypeNames_;                   ///< by the digit of the type
    LineFigures lineFigures_{out_.money};
    std::vector<LineCharge> charges_;  ///< of the leg being printed
};

}  // namespace

void groupedSummary(OpsTally& program, const Selection& selection, PaxWork& work) {
    showBusy(program.console, "SORTING PAX SUMMARY REPORT...");
    if (!work.lines.sortOn(Line::sortKey) || !work.siflLines.sortOn(SiflWorkRec::sortKey)) return;

    showBusy(program.console, "ASSEMBLING PAX SUMMARY REPORT...");
    PaxPages out(program, selection);
    ChargeSummaries summaries(program, out);
    out.compress();
    out.paxPageHead();
    if (!GroupPrinter(program, out, work.lines, summaries).printAll()) return;
    summaries.chgSumAll();
    summaries.chgSumDept();
    siflChgPrt(program, out, work.siflLines);
    out.finish();
    showReport(program, out.rptWidth);
}

}  // namespace kova
