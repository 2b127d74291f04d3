/*
 * Tests the rules for a leg as plain functions, without a screen. One table holds the figures
 * derived from readings, the others hold legs with the field and message of the fault expected.
 * Legs are built as records with just the items that a case needs, and expectFaults() runs
 * findLegFault() on each in clock or Hobbs mode.
 */
#include "flightlog/logsheet/entry/leg_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kova::test {
namespace {

using F = LegField;
using L = TripLeg;

TEST(LegRules, DerivesTimesAndFuel) {
    // Times run past midnight: from 23.5 to 0.75 hours is 1:15. Tenths and fuel flows are cut, not
    // rounded: a meter difference of 1.75 gives 1.7, and 523 / 1.5 = 348.67 gives 348.6. A flow
    // keeps four significant digits, so 12349.5 becomes 12340. Yet 1.7 and 2000 must come out
    // whole where binary fractions fall just short of them. Backward readings, division by zero
    // and a flow too large to hold give a blank.
    const std::vector<std::pair<Figure, std::string_view>> cases{
        {elapsedTime(23.5, 0.75), " 1:15"},
        {elapsedTime(10, 10), ""},
        {hobbsTime(1234.5, 1236.25), "1.7"},
        {hobbsTime(1234.4, 1236.1), "1.7"},
        {hobbsTime(1236, 1234), ""},
        {fuelBurned(4000, 3477), "523"},
        {fuelBurned(100, 200), ""},
        {fuelFlow(523, 1.5), "348.6"},
        {fuelFlow(1200, 0.6F), "2000"},
        {fuelFlow(24'699, 2), "12340"},
        {fuelFlow(1, 3), ".3333"},
        {fuelFlow(32'000, 0.1), ""},
        {fuelFlow(500, 0), ""},
    };
    for (const auto& [figure, text] : cases) EXPECT_EQ(figure.text, text) << figure.value;
}

TripLeg legWith(std::initializer_list<std::pair<Int16Field, int>> numbers, std::string_view approach = "",
                std::string_view nightTakeOff = "") {
    // The record begins with the two airport codes, four characters each, so a case is a complete
    // leg unless it says otherwise.
    TripLeg leg = recordOf<TripLeg>("KTEBKBED");
    for (const auto& [item, number] : numbers) leg.set(item, number);
    leg.set(L::approach, approach);
    leg.set(L::nightTakeOff, nightTakeOff);
    return leg;
}

/// A leg of 900 miles.
TripLeg flownVia(std::string_view airports) {
    TripLeg leg = recordOf<TripLeg>(airports);
    // Makes the leg count as flown, so that a lone airport becomes a fault; without a distance, a
    // departure airport alone still passes.
    leg.set(L::distance, 900);
    return leg;
}

struct Case {
    TripLeg leg;
    int field = 0;  ///< 0: the leg passes
    std::string_view message;
};

void expectFaults(const std::vector<Case>& cases, bool hobbsMode) {
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases.data());
        // A leg without a fault yields a default LegFault, which has to carry field 0 to match. A
        // message left out matches any text, since every string contains the empty one.
        const LegFault fault = findLegFault(each.leg, hobbsMode).value_or(LegFault{});
        EXPECT_EQ(fault.field, each.field);
        EXPECT_THAT(std::string(fault.message), ::testing::HasSubstr(std::string(each.message)));
    }
}

TEST(LegRules, FindsTheFirstFault) {
    // A clock time earlier than the one before it is read as the next day, and a limit tells that
    // from a mistake: 2300 to 459 is 5:59 and passes, 2300 to 500 is 6:00 and fails. From take-off
    // to landing the limit is ten hours, so 1401 to 0 passes and 1400 to 0 fails. Equal times pass
    // between out and off, but not from off to on or from out to in. The value -1 is a blank time
    // and is not compared.
    expectFaults(
        {
            {legWith({})},
            {legWith({{L::timeOut, 1020}, {L::timeOff, 1000}}), F::TimeOut,
             "OFF MUST BE GREATER THAN TIME OUT"},
            {legWith({{L::timeOut, 2300}, {L::timeOff, 500}}), F::TimeOut},
            {legWith({{L::timeOut, 2300}, {L::timeOff, 459}})},
            {legWith({{L::timeOut, 1000}, {L::timeOff, 1000}})},
            {legWith({{L::timeOut, 1000}, {L::timeOff, -1}})},
            {legWith({{L::timeOff, 1000}, {L::timeOn, 1000}}), F::TimeOff,
             "ON MUST BE GREATER THAN TIME OFF"},
            {legWith({{L::timeOff, 1400}, {L::timeOn, 0}}), F::TimeOff},
            {legWith({{L::timeOff, 1401}, {L::timeOn, 0}})},
            {legWith({{L::timeOn, 1100}, {L::timeIn, 1059}}), F::TimeIn, "IN MUST BE GREATER THAN TIME ON"},
            {legWith({{L::timeOut, 900}, {L::timeIn, 900}}), F::TimeIn, "IN MUST BE GREATER THAN TIME OUT"},
            {legWith({{L::blockTime, 100}, {L::flightTime, 101}}), F::BlockTime, "FLIGHT TIME MUST BE LESS"},
            {legWith({{L::blockTime, 100}, {L::flightTime, 100}})},
            {legWith({{L::blockTime, 100}, {L::nightTime, 101}}), F::BlockTime, "NIGHT TIME CANNOT"},
            {legWith({{L::nightTime, 30}}), F::NightTakeOff, "NIGHT TAKEOFF ?"},
            {legWith({{L::nightTime, 30}}, "", "N"), F::NightLanding, "NIGHT LANDING ?"},
            {legWith({{L::instrumentTime, 10}}), F::Approach, "ENTER APPROACH TYPE"},
            {legWith({{L::instrumentTime, 10}}, "CAT")},
            {legWith({}, "GPS"), F::Approach, "APPROACH MUST BE EITHER"},
            {legWith({{L::fuelBought, 32'001}}), F::FuelBought, "LESS THAN 32000"},
            {legWith({{L::fuelOut, 32'000}, {L::fuelBurned, 32'001}}), F::FuelBurned},
            {legWith({{L::fuelOut, 500}, {L::fuelIn, 500}}), F::FuelOut, "FUEL IN MUST BE LESS"},
            {recordOf<TripLeg>("KTEB")},
            {recordOf<TripLeg>("    KBED"), F::From, "ENTER BOTH AIRPORTS"},
            {flownVia("KTEB"), F::To, "ENTER BOTH AIRPORTS"},
            {flownVia("")},
        },
        false);
}

TEST(LegRules, ChecksMeterReadingsInHobbsMode) {
    const auto metered = [](float off, float on, float time, int block) {
        // These clock times would be a fault in clock mode. Here they must be ignored, as the
        // meter readings take their place.
        TripLeg leg = legWith({{L::timeOut, 1020}, {L::timeOff, 1000}, {L::blockTime, block}});
        leg.set(L::hobbsOff, off);
        leg.set(L::hobbsOn, on);
        leg.set(L::hobbsTime, time);
        return leg;
    };
    // The block time may fall a tenth of an hour short of the meter: 1:36 is 1.6 hours and passes
    // against 1.7, while 1:35 does not. A second reading below the first is reported at the
    // TimeOff field, and a blank one is not compared.
    expectFaults({{metered(1234.5, 1236.2F, 1.7F, 136)},
                  {metered(1234.5, 1236.2F, 1.7F, 135), F::BlockTime},
                  {metered(1234.5, 1200, -1, -1), F::TimeOff},
                  {metered(1234.5, -1, -1, -1)}},
                 true);
}

}  // namespace
}  // namespace kova::test
