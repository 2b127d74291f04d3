/*
 * Adds up the fuel bought for the legs of the selected aircraft and prints the purchases, then
 * totals by airport, state and aircraft. fuelRpt drives it: gatherFuel scans each aircraft's legs
 * into a FuelTally, and FuelText lays out the finished figures. The figures refer to one another
 * by index into their vectors, so while legs are gathered entries are only appended, never moved
 * or removed. Layout begins after the last leg is read, so Esc during the scan ends the report
 * before any page of it is written.
 */
#include "reports/trips/fuel_purchase.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "reports/common/lookups.h"
#include "reports/common/page_writer.h"
#include "reports/common/reported_leg.h"
#include "reports/common/work_records.h"
#include "reports/selection/prompts.h"
#include "toolkit/values/money.h"

namespace kova {
namespace {

// The figures.

struct Fuel {
    std::int64_t gallons = 0;
    double cost = 0;

    void add(const Fuel& more) {
        gallons += more.gallons;
        cost += more.cost;
    }
    double costPerGallon() const { return ratio(cost, static_cast<double>(gallons)); }
};

/// What was bought before a leg. A cost below 1 is none.
Fuel boughtFor(const TripLeg& leg) {
    const double cost = leg.amount(TripLeg::fuelCost);
    return {leg.count(TripLeg::fuelBought), cost < 1 ? 0 : cost};
}

/// The two letters that follow the comma of a city text; blanks when it has none.
std::string cityState(std::string_view city) {
    constexpr int stateLength = 2;
    // "DENVER, CO" has its comma at 6 and gives "CO". An airport that is not on file has its code
    // as city text, with no comma, so such airports share the total of the blank state.
    const std::size_t comma = city.find(',');
    return leftJustify(comma == std::string_view::npos ? "" : trim(city.substr(comma + 1)), stateLength);
}

/// An airport under one of its codes.
struct Place {
    std::string code;
    std::string city;  ///< the code, when the airport is not on file
    int airport = 0;   ///< index of its total, which DEN shares with KDEN
    // Index of its total in FuelFigures::states.
    int state = 0;
};

struct Purchase {
    std::string day;  ///< the trip's date without its year
    // Index in FuelFigures::places, from which the city is taken when the line is printed.
    int place = 0;
    Fuel fuel;
};

struct AircraftFuel {
    AircraftRec record;
    std::vector<Purchase> purchases;
    Fuel total;
};

/// The fuel of an airport or a state.
struct AreaFuel {
    int place = 0;  ///< the first at which it was bought
    Fuel total;
};

/// Everything is in the order in which it was first met.
struct FuelFigures {
    std::vector<Place> places;
    std::vector<AircraftFuel> aircraft;
    std::vector<AreaFuel> airports;
    std::vector<AreaFuel> states;
};

// Collects purchases leg by leg. beginAircraft must come before the first add, which books to the
// last aircraft begun.
class FuelTally {
public:
    explicit FuelTally(Table& airports) : airports_(airports) {}

    void beginAircraft(const AircraftRec& aircraft) { figures_.aircraft.push_back({aircraft}); }

    void add(const TripHdr& header, const TripLeg& leg) {
        constexpr int dayLength = 5;
        const Fuel fuel = boughtFor(leg);
        // Legs without fuel stop here, so places, airports and states hold only what has a
        // purchase. Gallons with a cost of 0.75 stay, at cost 0; the same cost without gallons is
        // dropped.
        if (fuel.gallons == 0 && fuel.cost == 0) return;
        const int place = placeOf(std::string(leg[TripLeg::from]));
        AircraftFuel& aircraft = figures_.aircraft.back();
        aircraft.purchases.push_back({mid(header[TripHdr::dateText], 1, dayLength), place, fuel});
        aircraft.total.add(fuel);
        // The airport and state were settled when the place was first met, so a purchase needs no
        // further lookup by text.
        figures_.airports[figures_.places[place].airport].total.add(fuel);
        figures_.states[figures_.places[place].state].total.add(fuel);
    }

    // Moves the figures out, so it can be called only on a tally that is given up.
    FuelFigures figures() && { return std::move(figures_); }

private:
    using Index = std::unordered_map<std::string, int>;

    // Returns the index of a code's place. The city is looked up only the first time a code is
    // met.
    int placeOf(const std::string& code) {
        const int next = static_cast<int>(figures_.places.size());
        // The value entered is the position that the push_back below fills, so nothing may be
        // appended to places in between.
        const auto [entry, isNew] = placeIndex_.try_emplace(code, next);
        if (!isNew) return entry->second;

        const std::string city = cityOf(airports_, code);
        // If DEN is met first and KDEN next, they become places 0 and 1, but both get airport 0
        // because their airport keys are equal.
        figures_.places.push_back({code, city,
                                   areaOf(figures_.airports, airportIndex_, airportKey(code), next),
                                   areaOf(figures_.states, stateIndex_, cityState(city), next)});
        return next;
    }

    // Returns the index of the area with this key. Only a new area takes the place given, so its
    // total is later captioned with the code and city met first.
    static int areaOf(std::vector<AreaFuel>& areas, Index& index, const std::string& key, int place) {
        const auto [entry, isNew] = index.try_emplace(key, static_cast<int>(areas.size()));
        if (isNew) areas.push_back({place});
        return entry->second;
    }

    Table& airports_;
    FuelFigures figures_;
    Index placeIndex_;
    Index airportIndex_;
    Index stateIndex_;
};

/// Nothing after Esc.
std::optional<FuelFigures> gatherFuel(OpsTally& program, const Selection& selection) {
    FuelTally tally(program.airports);
    const auto add = [&](const ReportedLeg& leg) { tally.add(leg.header, leg.record); };
    for (const AircraftRec& aircraft : selection.aircraft) {
        // Done before the scan, so an aircraft without purchases still gets its line in the
        // aircraft totals.
        tally.beginAircraft(aircraft);
        if (!scanLegs(program, aircraft, selection.range, add)) return std::nullopt;
    }
    return std::move(tally).figures();
}

// The layout.

constexpr int reportWidth = 65;

/// A line with figures. The totals of the airports and of the states are sorted in a work file of these.
struct FuelLine : Record<reportWidth> {
    // Both fields lie over the caption and serve as sort keys: a state line starts with the state,
    // an airport line has its code in columns 1 to 7 and its city from 8.
    static constexpr TextField state{1, 2};
    static constexpr TextField city{8, 27};
};

class FuelText {
public:
    FuelText(OpsTally& program, const Selection& selection, const FuelFigures& figures)
        : program_(program), figures_(figures), out_(program, selection, reportWidth) {}

    /// False: the user has stopped a sort.
    bool write() {
        pageHeading();
        for (const AircraftFuel& aircraft : figures_.aircraft) {
            for (const Purchase& purchase : aircraft.purchases) purchaseLine(aircraft.record, purchase);
        }
        pageHeading();
        // Stopping the first sort skips the second as well.
        if (!airportTotals() || !stateTotals()) return false;
        aircraftTotals();
        out_.close();
        return true;
    }

private:
    void pageHeading() {
        constexpr int gallonsColumn = 42;
        constexpr int costColumn = 51;
        const std::string rule = repeated('-', reportWidth);
        out_.reptPageHead();
        out_.line(rule).at(costColumn).line("TOTAL    COST/");
        out_.text("DATE  AIRCRAFT CITY").at(gallonsColumn).line("GALLONS  COST     GALLON").line(rule);
    }

    // Comes before each purchase or total line, so that a full page is turned before the line is
    // written and counted.
    void beginLine() {
        if (out_.full()) pageHeading();
        ++out_.lineCount;
    }

    void purchaseLine(const AircraftRec& aircraft, const Purchase& purchase) {
        const std::string& city = figures_.places[purchase.place].city;
        beginLine();
        out_.line(
            fuelLine(join(purchase.day, ' ', aircraft[AircraftRec::registration], ' ', city), purchase.fuel)
                .bytes());
    }

    void sectionHeading(std::string_view caption) {
        // Two blank lines, the caption and one more blank line.
        constexpr int lines = 4;
        if (out_.full(lines)) pageHeading();
        out_.line().line().line(caption).line();
        out_.lineCount += lines;
    }

    bool airportTotals() {
        sectionHeading("AIRPORT TOTALS:");
        return sortedTotals(figures_.airports, FuelLine::city, [](const Place& place) {
            return leftJustify(place.code, FuelLine::city.position - 1) + place.city;
        });
    }

    bool stateTotals() {
        sectionHeading("STATE TOTALS:");
        return sortedTotals(figures_.states, FuelLine::state,
                            [](const Place& place) { return cityState(place.city); });
    }

    bool sortedTotals(std::span<const AreaFuel> areas, TextField key, std::string (*caption)(const Place&)) {
        // Lives only for this call, so the airport lines are gone before the state lines use the
        // same file name.
        WorkRecords<FuelLine> lines(program_, "TEMP.RPT");
        for (const AreaFuel& area : areas) {
            lines.append(fuelLine(caption(figures_.places[area.place]), area.total));
        }
        if (!lines.sortOn(key)) return false;
        for (int number = 1; number <= lines.count(); ++number) {
            beginLine();
            out_.line(lines.get(number).bytes());
        }
        return true;
    }

    void aircraftTotals() {
        sectionHeading("AIRCRAFT TOTALS:");
        Fuel all;
        for (const AircraftFuel& aircraft : figures_.aircraft) {
            const AircraftRec& record = aircraft.record;
            const std::string caption =
                join(record[AircraftRec::registration], "  ", record[AircraftRec::typeText]);
            beginLine();
            out_.line(fuelLine(caption, aircraft.total).bytes());
            all.add(aircraft.total);
        }
        out_.line().line(fuelLine("ALL SELECTED AIRCRAFT:", all).bytes());
    }

    /// The figures end the line, so that a cost of millions pushes the gallons to the left and loses no
    /// digit.
    FuelLine fuelLine(std::string_view caption, const Fuel& fuel) const {
        const std::string amounts =
            join(decimalText(fuel.gallons), column(fuel.cost, 10), column(fuel.costPerGallon(), 7));
        // The amounts are set after the caption and overwrite whatever part of it reaches their
        // columns. With 500 gallons and amounts that fit their columns, the text is 3 + 10 + 7 =
        // 20 long and fills columns 46 to 65.
        auto line = recordOf<FuelLine>(caption);
        line.set(TextField{reportWidth + 1 - lengthOf(amounts), lengthOf(amounts)}, amounts);
        return line;
    }

    /// An amount, right-justified and blank for zero. A large one widens the column to keep a blank in front.
    std::string column(double amount, int width) const {
        constexpr int roomForAnyAmount = 15;
        const std::string text = dolDec(amount, roomForAnyAmount, program_.console.settings().money).text;
        // For zero only the blank is left and is padded to the full width, so the other figures
        // keep their columns.
        return padLeft(' ' + trim(text), width);
    }

    OpsTally& program_;
    // Not copied: the figures must outlive this object.
    const FuelFigures& figures_;
    PageWriter out_;
};

}  // namespace

void fuelRpt(OpsTally& program, std::string_view reptTitle) {
    const std::optional<Selection> selection = reptSelect(program, ReptKind::FuelPurchase, reptTitle);
    if (!selection) return;
    program.console.printLine(statusRow, Clr::Status, "ASSEMBLING FUEL REPORT ...");
    const std::optional<FuelFigures> figures = gatherFuel(program, *selection);
    if (!figures) return;
    // No airport total means that no leg had a purchase, even if legs were found.
    if (figures->airports.empty()) return noRecords(program.console);
    if (FuelText(program, *selection, *figures).write()) showReport(program, reportWidth);
}

}  // namespace kova
