// Every expected amount here was worked out by hand.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "flightlog/charging/distance.h"
#include "flightlog/charging/leg_charge.h"

namespace kova::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The SIFL figures are the rates of the three bands, the terminal charge, and the multiples for
// control employees and for others. The first city pair mixes a code of three letters with one of
// four.
const RateTables tables{
    .sifl = {0.20, 0.15, 0.10, 30, 3, 0.313},
    .cityPairs = {{"TEB ", "KBED", 425}, {"KTEB", "KORD", 900}},
    .radius = {{0, 250, 4}, {251, 500, 3.5}},
};

TEST(Distance, IsTheGreatCircleInWholeMilesWithTheAllowance) {
    for (float latitude = -89; latitude < 89; ++latitude) {
        // A degree along a meridian is 60 nautical miles, from pole to pole.
        EXPECT_EQ(gcDistance({latitude, 74}, {latitude + 1, 74}), 60) << latitude;
        EXPECT_EQ(gcDistance({latitude, 74}, {latitude, 74}), 0) << latitude;
    }
    // The way across the 180th meridian is two degrees, not 358.
    EXPECT_EQ(gcDistance({0, 179}, {0, -179}), 120);
    // From 60 degrees north it is 30 degrees up to the pole and 30 down the other side, 60 times
    // 60 miles.
    EXPECT_EQ(gcDistance({60, 0}, {60, 180}), 3600);  // over the pole
    // The half mile is dropped before the allowance is chosen: 250 miles get 25 more, and 251
    // already get 40.
    EXPECT_EQ(distCalc({0, 0}, {250.5F / 60, 0}, Company()), 250 + 25);
    EXPECT_EQ(distCalc({0, 0}, {251.5F / 60, 0}, Company()), 251 + 40);
}

TEST(Sifl, ValuesEachBandOfMilesAtItsOwnRate) {
    // Each band applies to its own miles: 700 miles are 500 at .20 and 200 at .15, or 100 + 30.
    // The multiple is applied to that sum, and the terminal charge of 30 is added once,
    // unmultiplied.
    EXPECT_DOUBLE_EQ(siflCalc(400, PaxClass::ControlEmployee, tables.sifl), 80 * 3 + 30);
    EXPECT_DOUBLE_EQ(siflCalc(700, PaxClass::ControlEmployee, tables.sifl), (100 + 30) * 3 + 30);
    EXPECT_DOUBLE_EQ(siflCalc(1500, PaxClass::Employee, tables.sifl), (100 + 150) * 0.313 + 30);
    // An unknown class is valued like an employee, with the lower multiple.
    EXPECT_DOUBLE_EQ(siflCalc(2000, PaxClass::Unknown, tables.sifl), (100 + 150 + 50) * 0.313 + 30);
}

TEST(Sifl, TakesItsMultiplesFromTheGrossWeight) {
    const struct {
        // The limits 6000, 10000 and 25000 belong to the lighter class. The multiples are set by
        // weight even though the rate table is empty.
        double weight, control, other;
    } cases[] = {{6000, 0.625, 0.156}, {6001, 1.25, 0.234}, {10000, 1.25, 0.234},
                 {10001, 3, 0.313},    {25000, 3, 0.313},   {25001, 4, 0.313}};
    for (const auto& each : cases) {
        const SiflRates rates = siflRates({}, 900510, each.weight, {});
        EXPECT_EQ(rates.controlMultiple, each.control) << each.weight;
        EXPECT_EQ(rates.otherMultiple, each.other) << each.weight;
    }
}

TEST(Sifl, ARateTakesEffectTheDayAfterItsDate) {
    const auto record = [](std::string_view rates, std::string_view key) {
        return recordOf<SiflRec>(join(blanks(8), rates, blanks(14), key));
    };
    // One record is written with points and the other with commas, and both have to be read while
    // the comma is the decimal character.
    const std::array table{record("   .1400   .1100   .1000   26.00", "891231"),
                           record("   ,1500   ,1200   ,1100   27,50", "900630")};
    const auto on = [&](NumericDate date) {
        const SiflRates rates = siflRates(table, date, 0, {.decChar = ','});
        return std::array{rates.to500, rates.to1500, rates.beyond, rates.terminalCharge};
    };
    // On the first record's own date no rate applies yet. The second, dated 900630, replaces the
    // first on 900701.
    EXPECT_THAT(on(891231), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(on(900630), ElementsAre(0.14, 0.11, 0.10, 26));
    EXPECT_THAT(on(900701), ElementsAre(0.15, 0.12, 0.11, 27.5));
}

/// A passenger who is charged to himself, unless somebody else is named.
PaxRow pax(std::string_view code, char method, std::string_view chargeTo = "", std::string_view dept = "") {
    // Codes are padded to 5 characters and departments to 14.
    return {.code = leftJustify(code, 5),
            .method = static_cast<ChargeMethod>(method),
            .chargeTo = leftJustify(chargeTo.empty() ? code : chargeTo, 5),
            .companyDept = leftJustify(dept, 14)};
}

PaxRow typed(PaxRow row, double charge) {
    row.charge = charge;
    return row;
}

LegChargeSettings settingsOf(char basis, std::string rate, char mode, std::string directCosts = "",
                             std::string_view party = "") {
    return {static_cast<ChargeBasis>(basis), std::move(rate), static_cast<ChargeTo>(mode),
            std::move(directCosts), leftJustify(party, 5)};
}

/// On 300 miles from KTEB to KBED, with 1:30 on the blocks and 1:20 in the air. KORD is 400 miles from KTEB.
PaxGrid charged(const LegChargeSettings& settings, std::vector<PaxRow> rows, const MoneyFormat& money = {}) {
    // The lambda gives the distance to a final destination from the start of the leg, and nothing
    // for an airport it does not know.
    const FlownLeg leg{
        "KTEB",
        "KBED",
        {.distance = 300, .blockTime = 1.5F, .flightTime = 80.0F / 60},
        [](std::string_view to) { return to == "KORD" ? std::optional(400.0F) : std::nullopt; }};
    return legCharge({std::move(rows)}, settings, leg, tables, money);
}

std::vector<double> chargesOf(const PaxGrid& grid) {
    std::vector<double> charges;
    // A row without a charge becomes -1, so that it can be told from a charge of 0.
    for (const PaxRow& row : grid.rows) charges.push_back(row.charge.value_or(-1));
    return charges;
}

TEST(LegCharge, FollowsTheBasisAndTheRate) {
    const struct {
        char basis;
        const char* rate;
        double charge;
    } cases[] = {
        {'B', "1000", 1500},  {'F', "1000", 1333.33}, {'N', "2.50", 750},
        {'S', "2.50", 862.5},                  // 345 statute miles
        {'K', "2.50", 1390},                   // 556 kilometres
        {'X', "4200", 4200},  {'C', "", 425},  // the table's TEB is KTEB
        {'C', "T", 425},      {'N', "   T", 1050},    {'N', "R", 1050},
        {'S', "T", 1207.5},   {'N', "Z", 3.5},        {'K', "T", 0},  // beyond the last band
        {'F', "T", 0},        {'X', "Z", 0},                          // the radius table goes by distance
        {'N', "", 0},         {' ', "2.50", 0},       {'?', "2.50", 0},
        {'X', "0.99", 0},     {'X', "-50", 0},
    };
    for (const auto& each : cases) {
        EXPECT_THAT(chargesOf(charged(settingsOf(each.basis, each.rate, 'N'), {pax("A", 'N')})),
                    ElementsAre(each.charge))
            << each.basis << ' ' << each.rate;
    }
    // A city pair holds in the direction in which it is listed, not for the way back.
    EXPECT_EQ(cityPairRate(tables.cityPairs, "KBED", "KTEB"), std::nullopt);
}

TEST(LegCharge, FollowsEachPassengersMethod) {
    // U2 has no amount typed and stays without a charge, like the empty row. X comes to 0 despite
    // its 99, and so does the unknown method of ODD.
    std::vector rows{pax("N", 'N'),  pax("S1", 'S'),           pax("S2", 'S'),  pax("C", 'C'),
                     pax("P1", 'P'), pax("P2", 'P'),           pax("P3", 'P'),  typed(pax("U1", 'U'), 0.75),
                     pax("U2", 'U'), typed(pax("X", 'X'), 99), pax("ODD", '#'), PaxRow()};
    rows[1].paxClass = PaxClass::ControlEmployee;
    // KORD is 400 miles away, so P1 pays 1000 at 2.50. P2's airport is unknown and P3 names none,
    // so both pay 0.
    rows[4].finalDestination = "KORD";
    rows[5].finalDestination = "NONE";
    const PaxGrid grid = charged(settingsOf('N', "2.50", 'S'), rows);
    // SIFL: 345 statute miles at .20 are 69, times 3 or .313, plus 30.
    EXPECT_THAT(chargesOf(grid), ElementsAre(750, 237, 51.6, 425, 1000, 0, 0, 0.75, -1, 0, 0, -1));
    EXPECT_EQ(grid.totalCharges, 2464.35);

    // With the city pair basis, the way to the final destination is looked up as a pair of its
    // own, KTEB to KORD.
    EXPECT_THAT(chargesOf(charged(settingsOf('C', "", 'S'), {rows[4]})), ElementsAre(900));
}

TEST(LegCharge, FollowsTheChargeToMode) {
    const auto party = [](std::string_view to) {
        return std::vector{pax("A", 'N', to, "SALES"), pax("B", 'N', to, "SALES"), pax("C", 'N', to, "LEGAL"),
                           pax("D", 'C', to),          pax("E", 'S', to),          typed(pax("F", 'U'), 10)};
    };
    // The leg costs 900 + 100. D pays the city pair's 425, E has a SIFL value of 51.60, and F pays 10.
    const struct {
        char mode;
        const char* party;
        std::vector<double> charges;
        double total, partyTotal;
    } cases[] = {
        {'N', "", {933.33, 933.33, 933.33, 425, 51.6, 10}, 3286.59, 0},
        {'S', "", {333.34, 333.33, 333.33, 425, 51.6, 10}, 1486.6, 0},
        {'G', "", {500, 0, 500, 425, 51.6, 10}, 1486.6, 0},
        {'R', "A", {1000, 0, 0, 425, 51.6, 10}, 1486.6, 1425},
        {'A', "BOSS", {0, 0, 0, 425, 51.6, 10}, 1486.6, 1425},
        {'A', "B", {0, 1425, 0, 425, 51.6, 10}, 1486.6, 1425},
        {'A', "F", {0, 0, 0, 425, 51.6, 10}, 1486.6, 1435},
        {'C', "ACME", {0, 0, 0, 425, 51.6, 10}, 1486.6, 1425},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(join(each.mode, ' ', each.party));
        const LegChargeSettings settings = settingsOf('X', "900", each.mode, "  100.00", each.party);
        const PaxGrid grid = charged(settings, party(each.party));
        EXPECT_THAT(chargesOf(grid), ElementsAreArray(each.charges));
        EXPECT_EQ(grid.totalCharges, each.total);
        EXPECT_EQ(grid.partyTotal, each.partyTotal);
        // D's 425 is payable by the party where there is one. E's SIFL value stays payable by E in
        // every mode.
        EXPECT_EQ(grid.rows[3].payable, each.partyTotal > 0 ? 0 : 425);
        EXPECT_EQ(grid.rows[4].payable, 51.6);
        // Charging the finished rows again must change nothing, so charges in the rows are not
        // taken as input for these methods.
        EXPECT_EQ(chargesOf(charged(settings, grid.rows)), chargesOf(grid));
    }
    // The authorizer owes the leg even with nobody aboard.
    EXPECT_EQ(charged(settingsOf('X', "900", 'A', "", "BOSS"), {PaxRow()}).partyTotal, 900);
}

TEST(LegCharge, SharesAddUpToTheCent) {
    for (const char mode : {'S', 'G'}) {
        std::vector<PaxRow> rows;
        for (int count = 1; count <= paxSlots; ++count) {
            // The rows pile up from count to count. The lengths 0 to 10 make up to eleven
            // departments for mode G, one of them blank.
            rows.push_back(pax("P", 'N', "", repeated('D', count % 11)));
            for (const int cents : {100, 200, 1799, 10000, 99999, 123457, 9999999}) {
                // The rate is blank, so the direct costs alone are shared.
                const PaxGrid grid = charged(settingsOf('X', "", mode, std::to_string(cents / 100.0)), rows);
                long sum = 0;
                // The charges are rounded to whole cents before adding, because doubles do not
                // hold most cent amounts exactly.
                for (const double charge : chargesOf(grid)) sum += std::lround(charge * 100);
                ASSERT_EQ(sum, cents) << mode << count;
                ASSERT_EQ(grid.totalCharges, cents / 100.0) << mode << count;
            }
        }
    }
}

TEST(LegCharge, FollowsTheMoneyFormat) {
    const std::vector rows{pax("A", 'N'), pax("B", 'N'), pax("C", 'N')};
    // 300 miles at 2,50 and 0,25 of direct costs are 750.25, and the first passenger pays the odd
    // cent.
    EXPECT_THAT(chargesOf(charged(settingsOf('N', "2,50", 'S', "0,25"), rows, {.decChar = ','})),
                ElementsAre(250.09, 250.08, 250.08));
    // With no decimals, 2000 is shared in whole units, and the first passenger takes what is left
    // after two shares of 666.
    EXPECT_THAT(chargesOf(charged(settingsOf('F', "1500", 'S'), rows, {.dolDecimals = 0})),
                ElementsAre(668, 666, 666));
}

}  // namespace
}  // namespace kova::test
