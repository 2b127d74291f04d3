#include "reports/trips/airport_pairs.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "records/airports.h"
#include "reports/common/code_table.h"
#include "reports/common/memo.h"
#include "reports/common/page_writer.h"
#include "reports/common/reported_leg.h"
#include "reports/common/whole_number.h"
#include "reports/common/work_records.h"
#include "reports/selection/prompts.h"
#include "toolkit/values/print_pattern.h"

namespace kova {
namespace {

// The figures.

/// One flight, or many added up. A double holds any of these sums exactly, ready to be divided.
struct Traffic {
    double passengerFlights = 0;
    double ferryFlights = 0;
    double otherFlights = 0;
    double passengers = 0;
    double seats = 0;  ///< on the passenger flights
    double distance = 0;
    double minutes = 0;
    double fuel = 0;  ///< pounds burned

    double flights() const { return passengerFlights + ferryFlights + otherFlights; }
    double hours() const { return minutes / 60; }
    double averageHours() const { return ratio(hours(), flights()); }

    void add(const Traffic& more) {
        passengerFlights += more.passengerFlights;
        ferryFlights += more.ferryFlights;
        otherFlights += more.otherFlights;
        passengers += more.passengers;
        seats += more.seats;
        distance += more.distance;
        minutes += more.minutes;
        fuel += more.fuel;
    }
};

/// The flights in one direction between two airports.
struct AirportPair {
    std::string codes;      ///< as on the first of the flights
    std::string roundTrip;  ///< the codes of the first flight in alphabetical order
    Traffic traffic;
};

/// What a type of leg counts as in the figures.
enum class FlightKind : std::uint8_t { Passenger, Ferry, Other };

/// The kind of each leg type, at the index of its number, worked out once rather than for every leg.
using FlightKinds = std::array<FlightKind, legTypeCount + 1>;

FlightKinds flightKinds(const LegTypes& legTypes) {
    FlightKinds kinds{};
    for (int type = 1; type <= legTypeCount; ++type) {
        kinds.at(type) = legTypes.carriesPassengers(type)                ? FlightKind::Passenger
                         : contains(legTypes.legTypeName(type), "FERRY") ? FlightKind::Ferry
                                                                         : FlightKind::Other;
    }
    return kinds;
}

struct PairFigures {
    std::vector<AirportPair> pairs;
    Traffic total;
};

Traffic trafficOf(const ReportedLeg& leg, const FlightKinds& kinds, int seats) {
    constexpr int longestLeg = 24 * 60;  // what is longer cannot have been flown, and counts as 0
    const int minutes = leg.flightMinutes();
    Traffic flight;
    flight.distance = leg.record.count(TripLeg::distance);
    flight.minutes = minutes <= longestLeg ? minutes : 0;
    flight.fuel = leg.record.count(TripLeg::fuelBurned);

    switch (kinds[leg.type()]) {
    case FlightKind::Passenger:
        flight.passengerFlights = 1;
        flight.passengers = leg.record.paxCount();
        flight.seats = seats;
        break;
    case FlightKind::Ferry: flight.ferryFlights = 1; break;
    case FlightKind::Other: flight.otherFlights = 1; break;
    }
    return flight;
}

class PairTally {
public:
    /// The codes of a leg, from and to, as they are stored.
    static constexpr TextField legCodes = stretch(TripLeg::from, TripLeg::to);

    void add(std::string_view stored, const Traffic& flight) {
        // Flights are added up by their codes as stored, which are quicker to find than a pair's key, and
        // only then by pair: sums of whole numbers are the same in any order.
        assert(stored.size() == sizeof(std::uint64_t));
        std::uint64_t codes = 0;
        std::memcpy(&codes, stored.data(), sizeof(codes));
        std::uint32_t& place = places_[codes];
        if (place == 0) {
            flown_.push_back({codes, {}});
            place = static_cast<std::uint32_t>(flown_.size());
        }
        flown_[place - 1].second.add(flight);
        total_.add(flight);
    }

    /// The pairs in the order of their first flights.
    PairFigures figures() const {
        PairFigures figures{.total = total_};
        figures.pairs.reserve(flown_.size());
        CodeTable<std::size_t> pairPlaces(flown_.size());  // from 1
        for (const auto& [stored, traffic] : flown_) {
            const auto codes = bytesOf(stored);
            const std::string_view from(codes.data(), codeWidth);
            const std::string_view to(codes.data() + codeWidth, codeWidth);
            std::size_t& place = pairPlaces[keyOf(from, to)];
            if (place == 0) {
                figures.pairs.push_back({join(from, ' ', to), roundTripOf(from, to)});
                place = figures.pairs.size();
            }
            figures.pairs[place - 1].traffic.add(traffic);
        }
        return figures;
    }

private:
    static constexpr std::size_t codeWidth = TripLeg::from.width;
    // The two codes fill the number, side by side.
    static_assert(TripLeg::to.width == codeWidth && legCodes.width == 2 * codeWidth &&
                  legCodes.width == sizeof(std::uint64_t));

    /// The airport keys of both codes as one number.
    static std::uint64_t keyOf(std::string_view first, std::string_view second) {
        static_assert(2 * AirportRec::code.width <= sizeof(std::uint64_t));
        std::uint64_t key = 0;
        std::memcpy(&key, shortAirportKey(first).data(), AirportRec::code.width);
        std::memcpy(reinterpret_cast<char*>(&key) + AirportRec::code.width, shortAirportKey(second).data(),
                    AirportRec::code.width);
        return key;
    }

    /// The two codes of the pair in alphabetical order, so that the way back shares the key of the way there.
    static std::string roundTripOf(std::string_view from, std::string_view to) {
        return join(std::min(from, to), ' ', std::max(from, to));
    }

    // The table holds only places, so that the fresh memory it takes as it grows stays small.
    CodeTable<std::uint32_t> places_;  ///< in flown_ of each pair of stored codes, from 1
    std::vector<std::pair<std::uint64_t, Traffic>>
        flown_;  ///< by stored codes, in the order of first flights
    Traffic total_;
};

/// Nothing after Esc.
std::optional<PairFigures> gatherPairs(OpsTally& program, const Selection& selection) {
    PairTally tally;
    const FlightKinds kinds = flightKinds(program.settings.legTypes);
    for (const AircraftRec& aircraft : selection.aircraft) {
        const int seats = aircraft.seatCount();
        const auto add = [&](const ReportedLeg& leg) {
            tally.add(leg.record.raw(PairTally::legCodes), trafficOf(leg, kinds, seats));
        };
        if (!scanLegs(program, aircraft, selection.range, add)) return std::nullopt;
    }
    return tally.figures();
}

// The layout.

constexpr int reportWidth = 102;

/// A pair's line of the report, kept in a work file to be sorted. The numbers are right-justified.
struct PairRec : Record<112> {
    static constexpr TextField pair{1, 9};
    static constexpr TextField averageDistance{10, 7};
    static constexpr TextField passengerFlights{17, 7};
    static constexpr TextField passengers{24, 7};
    static constexpr TextField loadFactor{31, 7};
    static constexpr TextField ferryFlights{38, 7};
    static constexpr TextField otherFlights{45, 7};
    static constexpr TextField flights{52, 7};
    static constexpr TextField distance{59, 7};
    static constexpr TextField time{66, 7};
    static constexpr TextField averageTime{73, 7};
    static constexpr TextField fuel{80, 9};
    static constexpr TextField averageFuel{89, 7};
    static constexpr TextField distancePerPound{96, 7};
    static constexpr TextField roundTrip{103, 9};  ///< the same for both directions; not printed

    static constexpr TextField printed = stretch(pair, distancePerPound);
};

constexpr auto sortFields = std::to_array<SortField>({
    {"Airport Pair", PairRec::pair},
    {"Round Trips", PairRec::roundTrip},
    {"Distance", PairRec::averageDistance},
    {"Passenger Flights", PairRec::passengerFlights},
    {"Number of Passengers", PairRec::passengers},
    {"Load Factor", PairRec::loadFactor},
    {"Ferry Flights", PairRec::ferryFlights},
    {"Other Flights", PairRec::otherFlights},
    {"Total Flights", PairRec::flights},
    {"Total N.M.", PairRec::distance},
    {"Total Time", PairRec::time},
    {"Average Time", PairRec::averageTime},
    {"Fuel Burn", PairRec::fuel},
    {"Average Fuel Burn", PairRec::averageFuel},
    {"NM / Lb", PairRec::distancePerPound},
});
constexpr Position sortFieldsCorner{5, 50};

PairRec pairRecord(const AirportPair& pair, const Company& company) {
    PairRec record;
    const auto setNumber = [&](TextField field, double value, int decimals = 0) {
        const std::span<char> place = record.data().subspan(field.position - 1, field.width);
        if (decimals > 0 ? !placeFixedNumber(place, value, decimals) : !placeWholeNumber(place, value)) {
            record.set(field, numFmt(value, field.width, decimals));
        }
    };
    const auto setTime = [&](TextField field, double hours) {
        placeFitted(record.data().subspan(field.position - 1, field.width),
                    timeFigure(hours, company).text());
    };
    const Traffic& traffic = pair.traffic;
    const double averageFuel = traffic.fuel / traffic.flights();
    record.set(PairRec::pair, pair.codes);
    setNumber(PairRec::averageDistance, roundToInt(traffic.distance / traffic.flights()));
    setNumber(PairRec::passengerFlights, traffic.passengerFlights);
    setNumber(PairRec::passengers, traffic.passengers);
    setNumber(PairRec::loadFactor, percent(traffic.passengers, traffic.seats), 1);
    setNumber(PairRec::ferryFlights, traffic.ferryFlights);
    setNumber(PairRec::otherFlights, traffic.otherFlights);
    setNumber(PairRec::flights, traffic.flights());
    setNumber(PairRec::distance, traffic.distance);
    setTime(PairRec::time, traffic.hours());
    setTime(PairRec::averageTime, traffic.averageHours());
    setNumber(PairRec::fuel, traffic.fuel);
    setNumber(PairRec::averageFuel, averageFuel < 1 ? 0 : averageFuel);
    setNumber(PairRec::distancePerPound, ratio(traffic.distance, traffic.fuel), 3);
    record.set(PairRec::roundTrip, pair.roundTrip);
    return record;
}

void pageHeading(PageWriter& out) {
    out.reptPageHead();
    out.text(repeated('-', 79)).line(" ******** FUEL ********");
    out.at(21).line("PAX    NO. % LOAD  FERRY  OTHER  TOTAL  TOTAL  TOTAL   AVG.    FUEL   AVG.    NM/");
    out.text("FROM TO    DIST    ");
    out.line("FLTS    PAX FACTOR   FLTS   FLTS   FLTS   N.M.   TIME   TIME    BURN   BURN    LB");
    out.line(repeated('-', reportWidth));
}

/// "TOTALS" and the figures for all pairs, each ending at the column that "TOTALS", 11 blanks and the pattern
/// "###### ######        ###### ###### ###### ###### &      #########" give it. A figure wider than its
/// place, or pushed along by the one before it, stays whole and takes up the blanks after it, so that the
/// figures after it keep their columns.
std::string totalsLine(const PageWriter& out, const Traffic& total) {
    struct Figure {
        std::string text;
        int lastCol;
    };
    const auto whole = [](double value) { return printUsing("#", {value}); };
    const std::array figures{Figure{whole(total.passengerFlights), 23},
                             Figure{whole(total.passengers), 30},
                             Figure{whole(total.ferryFlights), 44},
                             Figure{whole(total.otherFlights), 51},
                             Figure{whole(total.flights()), 58},
                             Figure{whole(total.distance), 65},
                             Figure{trim(out.timeText(total.hours(), 6)), 72},
                             Figure{whole(total.fuel), 87}};
    std::string line = "TOTALS";
    for (const auto& [text, lastCol] : figures) {
        const int gap = std::max(lastCol - lengthOf(line) - lengthOf(text), 1);
        line.append(blanks(gap)).append(text);
    }
    return line;
}

void writeTotals(PageWriter& out, const Traffic& total) {
    out.line().line(totalsLine(out, total)).line();
    out.pattern("Avg. Load Factor        =####.#", {ratio(total.passengers, total.passengerFlights)})
        .endLine();
    out.text("Avg. Trip Time (hrs)    =").line(out.timeText(total.averageHours(), 7));
    out.pattern("Avg. Fuel Burn (lbs/hr) =######", {ratio(total.fuel * 60, total.minutes)}).endLine();
    out.pattern("Avg. NM/lb              =##.###", {ratio(total.distance, total.fuel)}).endLine();
}

/// The lines of the pairs, from which the report can be written in one order after another.
class PairText {
public:
    PairText(OpsTally& program, const Selection& selection, const PairFigures& figures)
        : program_(program), selection_(selection), total_(figures.total), lines_(program, "TEMP.RPT") {
        for (const AirportPair& pair : figures.pairs) {
            lines_.append(pairRecord(pair, program.settings.company));
        }
    }

    /// Writes the report in the order of one field. False: the user has stopped the sort, and nothing is
    /// written.
    bool aptPairPrt(TextField key) {
        constexpr int closingLines = 7;
        if (!lines_.sortOn(key)) return false;
        PageWriter out(program_, selection_, reportWidth);
        pageHeading(out);
        for (int number = 1; number <= lines_.count(); ++number) {
            if (out.full()) pageHeading(out);
            ++out.lineCount;
            out.line(lines_.get(number)[PairRec::printed]);
        }
        writeTotals(out, total_);
        if (out.full(closingLines)) pageHeading(out);
        out.line().line();
        out.acftList();
        out.close();
        return true;
    }

private:
    OpsTally& program_;
    const Selection& selection_;
    Traffic total_;
    WorkRecords<PairRec> lines_;
};

}  // namespace

void aptPairRpt(OpsTally& program, std::string_view reptTitle) {
    Console& console = program.console;
    const std::optional<Selection> selection = reptSelect(program, ReptKind::AirportPairs, reptTitle);
    if (!selection) return;
    console.printLine(statusRow, Clr::Status,
                      "ASSEMBLING AIRPORT PAIR REPORT ...      PRESS <ESC> TO TERMINATE");
    const std::optional<PairFigures> figures = gatherPairs(program, *selection);
    if (!figures) return;
    if (figures->pairs.empty()) return noRecords(console);

    PairText text(program, *selection, *figures);
    if (!text.aptPairPrt(PairRec::pair)) return;
    showReport(program, reportWidth, FileOutput::Formatted,
               [&] { return text.aptPairPrt(sortFieldSel(console, sortFieldsCorner, sortFields).key); });
}

}  // namespace kova
