/*
 * Turns the extracted passenger lines into the SIFL summary: a table of rows, then totals by
 * passenger and by charge-to. SiflTables reads the lines once, in its constructor, writing a row
 * for each and adding its figures to two maps by name, which then become sorted record lists.
 * After that, sorting reorders the stored records and printing reads them back, so a new order
 * needs no second pass over the trip lines. siflSummary sorts by flight first, then hands sorting
 * and printing to showSortable as callbacks.
 */
#include "reports/passengers/sifl_summary.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "reports/common/lookups.h"
#include "reports/passengers/pax_pages.h"

namespace kova {
namespace {

/// One passenger on one leg. The figures are right-justified, so that their texts sort as they do.
struct SiflRow : Record<90> {
    static constexpr TextField dateKey{1, 6};
    static constexpr TextField aircraft{7, 8};
    static constexpr TextField from{15, 4};
    static constexpr TextField to{19, 4};
    static constexpr TextField distance{23, 4};
    static constexpr TextField passenger{27, 27};
    static constexpr TextField chargeTo{54, 27};  ///< a passenger's name, or else a department
    static constexpr TextField charge{81, 8};

    // Date, aircraft, from and to lie side by side in bytes 1 to 22, so one key can sort by the
    // four together. Moving a field out of this run would change what counts as a flight.
    static constexpr TextField flight = stretch(dateKey, to);
};

/// The totals of one passenger, or of one charge-to.
struct SiflTotalRow : Record<43> {
    static constexpr TextField name{1, 27};
    static constexpr TextField distance{28, 6};
    static constexpr TextField charges{34, 10};
};

constexpr Position sortWindow{14, 50};
constexpr std::array<SortField, 8> sortFields{{
    {"Date", SiflRow::dateKey},
    {"Aircraft", SiflRow::aircraft},
    {"From", SiflRow::from},
    {"To", SiflRow::to},
    {"Miles", SiflRow::distance},
    {"Charge", SiflRow::charge},
    {"Passenger", SiflRow::passenger},
    {"Charge To", SiflRow::chargeTo},
}};

// The sums stay numbers while lines are being added; fill turns them into text once they are
// complete.
struct SiflTotal {
    double distance = 0;
    double charges = 0;

    void add(const SiflTotal& other) {
        distance += other.distance;
        charges += other.charges;
    }
};

// The is_transparent mark, here and in std::equal_to<>, lets find take a string_view without
// building a std::string for each line.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

/// By name.
using SiflTotals = std::unordered_map<std::string, SiflTotal, NameHash, std::equal_to<>>;

void addTo(SiflTotals& totals, std::string_view name, const SiflTotal& share) {
    auto total = totals.find(name);
    // A name met for the first time starts from zero, so its first share is added in the same way
    // as later ones.
    if (total == totals.end()) total = totals.emplace(name, SiflTotal()).first;
    total->second.add(share);
}

/// A list of totals at the end of the report.
struct TotalList {
    std::string_view subject;
    std::string_view nameTitle;
    WorkRecords<SiflTotalRow> rows;
};

void printTotalsHead(PaxPages& out, const TotalList& list) {
    out.line().line();
    out.indent().text("SUMMARY OF SIFL CHARGES BY ").line(list.subject).line();
    out.indent().text(list.nameTitle);
    out.indent(30).line("DISTANCE   TOTAL CHARGES");
    out.rule(54);
    // The opening call ends two lines, the subject line and the blank after it make four, and the
    // column titles and the rule make six.
    out.lineCount += 6;
}

void printTotals(PaxPages& out, const TotalList& list) {
    // Seven is the six lines of the heading and one row, so a list does not begin where its
    // heading would stand alone at the foot of a page.
    if (out.full(7)) out.reptPageHead();
    printTotalsHead(out, list);
    for (int number = 1; number <= list.rows.count(); ++number) {
        const SiflTotalRow row = list.rows.get(number);
        out.indent().text(row[SiflTotalRow::name]);
        out.indent(32).text(row[SiflTotalRow::distance]);
        out.indent(43).line(row[SiflTotalRow::charges]);
        ++out.lineCount;
        if (!out.full()) continue;
        out.reptPageHead();
        printTotalsHead(out, list);
    }
}

/// What a row has in common with the one above it is left out.
void printRow(PaxPages& out, const SiflRow& row, const SiflRow& above) {
    // Columns are compared one by one, not as a group. After 240315, N1, BOS, JFK, a row with
    // 240316, N1, BOS, LAX shows its date and its LAX, but leaves aircraft and From empty.
    // Distance, charge and names are printed even when they repeat.
    const auto differs = [&](TextField field) { return row[field] != above[field]; };
    if (differs(SiflRow::dateKey)) out.indent().text(out.dateText(row[SiflRow::dateKey]));
    if (differs(SiflRow::aircraft)) out.indent(10).text(row[SiflRow::aircraft]);
    if (differs(SiflRow::from)) out.indent(20).text(row[SiflRow::from]);
    if (differs(SiflRow::to)) out.indent(26).text(row[SiflRow::to]);
    out.indent(32).text(row[SiflRow::distance]);
    out.indent(38).text(row[SiflRow::charge]);
    out.indent(48).text(row[SiflRow::passenger]);
    out.indent(77).line(row[SiflRow::chargeTo]);
    ++out.lineCount;
}

class SiflTables {
public:
    // The three tables have work files of their own, apart from TEMP.RPT, which holds the lines
    // being read. gather runs in the body because it needs the lookups, the money format and the
    // tables to be ready.
    SiflTables(OpsTally& program, const WorkRecords<PaxWorkRec>& lines)
        : passengers_(program.passengers),
          money_(program.console.settings().money),
          rows_(program, "TEMP2.RPT"),
          byPassenger_{"PASSENGER:", "PASSENGER NAME", {program, "TEMP3.RPT"}},
          byChargeTo_{"CHARGE TO:", "CHARGE TO", {program, "TEMP4.RPT"}} {
        gather(lines);
    }

    /// By flight, and within a flight by charge-to and passenger.
    bool sortByFlight() {
        // The least important key is sorted first and the flight last. This depends on sortOn
        // keeping the order of rows with equal keys; in another sequence the flight would no
        // longer lead. A stopped sort skips the rest and returns false.
        return rows_.sortOn(SiflRow::passenger) && rows_.sortOn(SiflRow::chargeTo) &&
               rows_.sortOn(SiflRow::flight);
    }

    /// The totals follow the rows where they have a column to match.
    bool sortOn(TextField key, SortOrder order) {
        // A column is recognised by its start position, which is different for each entry of
        // sortFields. Miles, at 23, puts both lists of totals in order of distance.
        const bool byDistance = key.position == SiflRow::distance.position;
        const bool byChargeTo = key.position == SiflRow::chargeTo.position;
        const TextField totalsKey = byDistance ? SiflTotalRow::distance : SiflTotalRow::name;
        return rows_.sortOn(key, order) && byPassenger_.rows.sortOn(totalsKey, order) &&
               byChargeTo_.rows.sortOn(byChargeTo ? SiflTotalRow::charges : totalsKey, order);
    }

    void print(PaxPages& out) const {
        out.paxPageHead();
        // The first row is compared with a fresh record, since nothing stands above it.
        SiflRow above;
        for (int number = 1; number <= rows_.count(); ++number) {
            const SiflRow row = rows_.get(number);
            printRow(out, row, above);
            out.breakIfFull(5);
            above = row;
        }
        printTotals(out, byPassenger_);
        printTotals(out, byChargeTo_);
    }

private:
    void gather(const WorkRecords<PaxWorkRec>& lines) {
        SiflTotals ofPassenger;
        SiflTotals ofChargeTo;
        for (int number = 1; number <= lines.count(); ++number) {
            const PaxWorkRec line = lines.get(number);
            // Fractions of a distance are dropped row by row, and the totals add the whole
            // numbers. Legs of 120.7 and 80.6 count as 120 and 80, so the total is 200 and agrees
            // with the printed rows, where adding first would give 201.
            const int distance = floorToInt(line.amount(PaxWorkRec::distance));
            const Money charge = dolDec(line.amount(PaxWorkRec::charge), SiflRow::charge.width, money_);
            SiflRow row = namedRow(line);
            // With a width of 4, " 950" sorts before "1200" because a blank comes before a digit.
            // Without the padding, "950" would come after it.
            row.set(SiflRow::distance, numFmt(distance, SiflRow::distance.width, 0));
            row.set(SiflRow::charge, fitted(charge.text, SiflRow::charge.width));
            rows_.append(row);

            const SiflTotal share{static_cast<double>(distance), charge.value};
            // The key is the name as the row shows it, not the code, so two codes with the same
            // name share one total.
            addTo(ofPassenger, row[SiflRow::passenger], share);
            addTo(ofChargeTo, row[SiflRow::chargeTo], share);
        }
        fill(byPassenger_, ofPassenger);
        fill(byChargeTo_, ofChargeTo);
    }

    /// A row with all but its figures.
    SiflRow namedRow(const PaxWorkRec& line) {
        const std::string_view code = line[PaxWorkRec::passenger];
        SiflRow row;
        row.set(SiflRow::dateKey, line[PaxWorkRec::dateKey]);
        row.set(SiflRow::aircraft, line[PaxWorkRec::aircraft]);
        row.set(SiflRow::from, line[PaxWorkRec::from]);
        row.set(SiflRow::to, line[PaxWorkRec::to]);
        // A passenger who is not found is listed by code. A charge-to that is not found falls back
        // to its key, which is 14 characters and fits the 27 of the column.
        row.set(SiflRow::passenger, nameOr(code, code));
        row.set(SiflRow::chargeTo, nameOr(line[PaxWorkRec::chargeTo], line[PaxWorkRec::chargeToKey]));
        return row;
    }

    /// The name of the passenger with the code, or else the other text.
    std::string_view nameOr(std::string_view code, std::string_view otherwise) {
        const std::optional<PassengerRec>& passenger = passengers_.find(code);
        return passenger ? (*passenger)[PassengerRec::name] : otherwise;
    }

    /// In the order of the names.
    void fill(TotalList& list, const SiflTotals& totals) const {
        // The map has no order of its own, so pointers to its entries are sorted instead of
        // copies. They hold because totals does not change here. The names are distinct, which
        // leaves no ties.
        std::vector<const SiflTotals::value_type*> byName;
        byName.reserve(totals.size());
        for (const auto& entry : totals) byName.push_back(&entry);
        std::ranges::sort(byName, {}, [](const auto* entry) -> std::string_view { return entry->first; });
        for (const auto* const entry : byName) {
            const auto& [name, total] = *entry;
            SiflTotalRow row;
            row.set(SiflTotalRow::name, name);
            row.set(SiflTotalRow::distance, numFmt(total.distance, SiflTotalRow::distance.width, 0));
            row.set(SiflTotalRow::charges,
                    fitted(dolDec(total.charges, SiflTotalRow::charges.width, money_).text,
                           SiflTotalRow::charges.width));
            list.rows.append(row);
        }
    }

    PassengerLookups passengers_;
    const MoneyFormat& money_;
    WorkRecords<SiflRow> rows_;
    TotalList byPassenger_;
    TotalList byChargeTo_;
};

}  // namespace

void siflSummary(OpsTally& program, const Selection& selection, const WorkRecords<PaxWorkRec>& lines) {
    SiflTables tables(program, lines);
    // If the user stops this first sort, nothing is printed or shown.
    if (!tables.sortByFlight()) return;
    // The callbacks refer to tables, which must therefore outlive the viewing; it does, as a local
    // of this function.
    showSortable(program, selection,
                 {.corner = sortWindow,
                  .fields = sortFields,
                  .sortOn = [&](TextField key, SortOrder order) { return tables.sortOn(key, order); },
                  .print = [&](PaxPages& out) { tables.print(out); }});
}

}  // namespace kova
