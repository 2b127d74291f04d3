/*
 * Works out figures that follow from a leg's entries and finds contradictions between its items.
 * The figure functions take plain numbers and give a value with its text, empty below a hundredth,
 * which the form can put straight into a field. findLegFault puts the questions of LegChecks to
 * one TripLeg and gives the first that holds, so the order of its list decides which message the
 * user sees. isEmptyLeg and hasRoute tell callers whether a leg is worth keeping and whether it is
 * complete enough to go on from.
 */
#include "flightlog/logsheet/entry/leg_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "toolkit/values/numbers.h"
#include "toolkit/values/times.h"

namespace kova {
namespace {

constexpr double smallestFigure = 0.01;
constexpr int mostFuel = 32000;

/// A time that lies further back than this is one of the next day: on the ground, and with a flight between.
constexpr int groundMinutesBack = 18 * 60;
constexpr int flightMinutesBack = 14 * 60;

// The three blanks let a leg without an approach pass unknownApproach; whether one is required is
// asked separately by lacks.
constexpr std::array<std::string_view, 9> approachTypes{"ILS", "LOC", "VOR", "NDB", "RAD",
                                                        "VFR", "OTH", "   ", "CAT"};

bool isFilled(const TripLeg& leg, Int16Field item) {
    return !leg.isBlank(item) && leg[item] >= 0;
}

/// The questions that the checks ask of a leg. None of them is true of an item that was left blank.
class LegChecks {
public:
    LegChecks(const TripLeg& leg, bool hobbsMode) : leg_(leg), hobbsMode_(hobbsMode) {}

    bool offBeforeOut() const { return runsBackOnGround(TripLeg::timeOut, TripLeg::timeOff); }
    bool inBeforeOn() const { return runsBackOnGround(TripLeg::timeOn, TripLeg::timeIn); }
    bool inNotAfterOut() const { return takesNoTime(TripLeg::timeOut, TripLeg::timeIn); }

    bool onNotAfterOff() const {
        if (!hobbsMode_) return takesNoTime(TripLeg::timeOff, TripLeg::timeOn);
        const double on = leg_.amount(TripLeg::hobbsOn);
        return on > smallestFigure && on <= leg_.amount(TripLeg::hobbsOff);
    }

    bool flightExceedsBlock() const {
        if (!hobbsMode_) return exceedsBlock(leg_.minutes(TripLeg::flightTime));
        constexpr int meterTolerance = 6;  // minutes: the meter moves in tenths of an hour
        // With a block time of 90 minutes, 1.6 hours on the meter make 96 - 6 = 90 and pass, while
        // 1.7 make 96 and fail.
        return exceedsBlock(shiftPoint(leg_.amount(TripLeg::hobbsTime) * 60, 0) - meterTolerance);
    }

    bool nightExceedsBlock() const { return exceedsBlock(leg_.minutes(TripLeg::nightTime)); }
    bool lacks(TextField detail, Int16Field time) const {
        return leg_.count(time) > 0 && leg_.isBlank(detail);
    }
    bool tooMuch(Int16Field fuel) const { return leg_.count(fuel) > mostFuel; }

    bool unknownApproach() const {
        return std::ranges::find(approachTypes, leg_[TripLeg::approach]) == approachTypes.end();
    }

    bool burnsNoFuel() const {
        return bothFilled(TripLeg::fuelOut, TripLeg::fuelIn) &&
               leg_[TripLeg::fuelIn] >= leg_[TripLeg::fuelOut];
    }

    /// A leg with one airport only, and more than what the leg before handed on.
    bool lacksAirport(TextField airport, TextField other) const {
        return leg_.isBlank(airport) && !leg_.isBlank(other) && !isEmptyLeg(leg_);
    }

private:
    bool bothFilled(Int16Field one, Int16Field other) const {
        return isFilled(leg_, one) && isFilled(leg_, other);
    }

    bool runsBackOnGround(Int16Field start, Int16Field end) const {
        // Out at 23:50 and off at 00:05 are 1430 - 5 = 1425 minutes back, beyond 1080, and count
        // as passing midnight; off at 23:40 is 10 back and a fault. Equal times are allowed.
        const int back = leg_.minutes(start) - leg_.minutes(end);
        return !hobbsMode_ && bothFilled(start, end) && back > 0 && back <= groundMinutesBack;
    }

    bool takesNoTime(Int16Field start, Int16Field end) const {
        // Unlike on the ground, equal times fail here. Off at 22:00 and on at 01:00 are 1260
        // minutes back, more than 840, and so a flight into the next day.
        const int back = leg_.minutes(start) - leg_.minutes(end);
        return bothFilled(start, end) && back >= 0 && back <= flightMinutesBack;
    }

    bool exceedsBlock(double minutes) const {
        return isFilled(leg_, TripLeg::blockTime) && minutes > leg_.minutes(TripLeg::blockTime);
    }

    const TripLeg& leg_;
    bool hobbsMode_;
};

}  // namespace

Figure figureOf(double value) {
    // Negative values fall under the limit as well, so fuelBurned gives an empty figure when more
    // came in than went out.
    return value < smallestFigure ? Figure{} : Figure{value, decimalText(static_cast<float>(value))};
}

Figure elapsedTime(double start, double end) {
    const ClockTime time = timeDec(static_cast<float>(end - start));
    return time.hours < smallestFigure ? Figure{} : Figure{time.hours, time.text};
}

Figure hobbsTime(double off, double on) {
    constexpr double tolerance = 0.01;
    // Subtraction can leave 1.5 hours as 14.9999 tenths, which floor alone would cut to 1.4; the
    // tolerance carries it to 15.
    return figureOf(std::floor((on - off) * 10 + tolerance) / 10);
}

Figure fuelBurned(double out, double in) {
    return figureOf(out - in);
}

Figure fuelFlow(double burned, double hours) {
    constexpr double mostShown = 99'999;
    constexpr double allowance = 1.000001;  // hours in single precision must not turn 2000 into 1999
    const double flow = ratio(burned, hours) * allowance;
    if (flow < smallestFigure || flow > mostShown) return {};
    // The size of the flow decides how many decimals are kept: 87.654 gives 3 - 1 = 2 and so
    // 87.65. The limits above keep log10 defined and the result at -1 or more; -1 means five
    // digits, and 12345 is cut to 12340. Flows below 0.1 would ask for more than four decimals and
    // are held at four.
    const int decimals = 3 - floorToInt(std::log10(flow));
    if (decimals < 0) return figureOf(std::floor(flow / 10) * 10);
    const int shown = std::min(decimals, 4);
    return figureOf(std::floor(shiftPoint(flow, shown)) / powerOfTen(shown));
}

std::optional<LegFault> findLegFault(const TripLeg& leg, bool hobbsMode) {
    constexpr std::string_view noRoute = " ENTER BOTH AIRPORTS, OR DELETE THE LEG WITH F5";
    using F = LegField;
    using L = TripLeg;
    const LegChecks its(leg, hobbsMode);
    // All the checks are worked out before the loop looks at the first, so each must cope with
    // blank items. Too much fuel out is listed before the comparison with fuel in, so that the
    // excess is reported first.
    const std::initializer_list<std::pair<bool, LegFault>> checks{
        {its.offBeforeOut(), {F::TimeOut, " TIME OFF MUST BE GREATER THAN TIME OUT"}},
        {its.onNotAfterOff(), {F::TimeOff, " TIME ON MUST BE GREATER THAN TIME OFF"}},
        {its.inBeforeOn(), {F::TimeIn, " TIME IN MUST BE GREATER THAN TIME ON"}},
        {its.inNotAfterOut(), {F::TimeIn, " TIME IN MUST BE GREATER THAN TIME OUT"}},
        {its.flightExceedsBlock(), {F::BlockTime, " FLIGHT TIME MUST BE LESS THAN BLOCK TIME"}},
        {its.nightExceedsBlock(), {F::BlockTime, " NIGHT TIME CANNOT BE GREATER THAN BLOCK TIME"}},
        {its.lacks(L::nightTakeOff, L::nightTime),
         {F::NightTakeOff, " IS THIS A NIGHT TAKEOFF ? Y=YES, N=NO"}},
        {its.lacks(L::nightLanding, L::nightTime),
         {F::NightLanding, " IS THIS A NIGHT LANDING ? Y=YES, N=NO"}},
        {its.lacks(L::approach, L::instrumentTime),
         {F::Approach, " ENTER APPROACH TYPE: CAT, ILS, LOC, VOR, NDB, RAD, VFR, OR OTH"}},
        {its.unknownApproach(),
         {F::Approach, " APPROACH MUST BE EITHER CAT, ILS, LOC, VOR, NDB, RAD, VFR, OR OTH"}},
        {its.tooMuch(L::fuelBought), {F::FuelBought, tooMuchFuel}},
        {its.tooMuch(L::fuelOut), {F::FuelOut, tooMuchFuel}},
        {its.burnsNoFuel(), {F::FuelOut, " FUEL IN MUST BE LESS THAN FUEL OUT"}},
        {its.tooMuch(L::fuelIn), {F::FuelIn, tooMuchFuel}},
        {its.tooMuch(L::fuelBurned), {F::FuelBurned, tooMuchFuel}},
        {its.lacksAirport(L::from, L::to), {F::From, noRoute}},
        {its.lacksAirport(L::to, L::from), {F::To, noRoute}},
    };
    for (const auto& [fails, fault] : checks) {
        if (fails) return fault;
    }
    return std::nullopt;
}

bool isEmptyLeg(const TripLeg& leg) {
    using L = TripLeg;
    constexpr std::array numbers{L::distance,  L::timeOut,    L::timeOff,    L::timeOn,         L::timeIn,
                                 L::blockTime, L::flightTime, L::nightTime,  L::instrumentTime, L::fuelBought,
                                 L::fuelOut,   L::fuelIn,     L::fuelBurned, L::firTime};
    constexpr std::array amounts{L::fuelCost, L::hobbsOn, L::hobbsTime};
    // Departure and hobbsOff are not looked at, since carryOver can fill them without the user;
    // LegScreen drops a leg with nothing else from the end of the trip.
    return leg.isBlank(L::to) && leg.paxCount() == 0 &&
           std::ranges::none_of(numbers, [&](Int16Field item) { return leg.count(item) > 0; }) &&
           std::ranges::none_of(amounts, [&](PackedField item) { return leg.amount(item) > 0; });
}

bool hasRoute(const TripLeg& leg) {
    return !leg.isBlank(TripLeg::from) && !leg.isBlank(TripLeg::to);
}

}  // namespace kova
