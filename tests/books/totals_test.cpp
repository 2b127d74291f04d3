/*
 * Follows saved trips into the totals kept beside them: period records, airframe and engine times,
 * crew times and the running counts in UPDATE.KW and N1.CFT. The tests save, modify, rekey and
 * remove trips through BooksTest, then compare bytes or single fields of the data files. What a
 * trip put in must come out again exactly when it is changed or removed, so both directions have
 * to use the same rounding, dates and categories. The tests without the fixture check the
 * arithmetic underneath, such as the limits of a field.
 */
#include "flightlog/logsheet/books/crew_times.h"
#include "flightlog/logsheet/books/period_totals.h"
#include "tests/books/books_test.h"

namespace kova::test {
namespace {

using Totals = BooksTest;
using ::testing::Pair;

// The duration is a clock time, not minutes: the leg starts at midnight, so 102 means 1:02, or 62
// minutes.
TripBuilder oneLeg(NumericDate date, std::string_view logNumber, int duration) {
    return TripBuilder(date, logNumber).crew("JRS").leg("KTEB", "KBED", 160).times(0, 0, duration, duration);
}

TEST_F(Totals, AFirstTripMakesThePeriodAndLastUpdateRecords) {
    TripBuilder trip(900514, "101");
    trip.cost(CostItem::CrewExpenses, 12.34F).cost(CostItem::Miscellaneous, 5);
    trip.leg("KTEB", "KPHL", 99).times(1000, 1010, 1040, 1045).fuelBought(200, 410.5F).fuelBurned(3000, 2400);
    trip.night(0).instrument(0, "VFR").passenger({"A"}).passenger({"B"});
    trip.leg("KPHL", "KBWI", 100).times(2000, 2015, 2130, 2145).type(3).fuelBurned(2400, 1500);
    trip.night(100, false, true).instrument(15).passenger({"A"});
    trip.leg("KBWI", "EGLL", 3000).times(2300, 2300, 500, 500).type(2).passenger({"C"});
    add(trip);

    // A period record is 500 bytes: 4 of key, 484 of numbers, then 12 of text. Positions in the
    // two lists below count from 1.
    std::string period = join("9005", repeated('\0', 484), "XX", blanks(10));
    using Counts = std::initializer_list<std::pair<int, char>>;
    for (const auto& [at, count] : Counts{{5, 3},
                                          {7, 3},
                                          {9, 2},
                                          {11, 1},
                                          {15, 1},
                                          {17, 1},
                                          {19, 1},
                                          {21, 2},
                                          {23, 1},
                                          {25, 1},
                                          {27, 1},
                                          {37, 1},
                                          {39, 1},
                                          {65, 1},
                                          {67, 2},
                                          {69, 1}}) {
        // This sets the low byte of a two-byte integer; the high byte stays 0, which is enough for
        // counts this small.
        period[at - 1] = count;
    }
    using Sums = std::initializer_list<std::pair<int, float>>;
    // The sums can be traced to the legs: 3199 is 99 + 100 + 3000 miles, and 7.75 is 0.5 + 1.25 +
    // 6 flight hours. Those hours appear again at 137, 141 and 145 as 0.5, 6 and 1.25, because the
    // third leg has type 2 and the second type 3.
    for (const auto& [at, sum] :
         Sums{{97, 3199},  {101, 298}, {105, 198},  {109, 100}, {113, 8.5}, {117, 7.75}, {121, 1},
              {125, 0.25}, {129, 200}, {133, 1500}, {137, 0.5}, {141, 6},   {145, 1.25}, {165, 99},
              {169, 3000}, {173, 100}, {193, 600},  {197, 900}, {253, 0.5}, {257, 1.25}, {309, 6}}) {
        period.replace(at - 1, 4, fmks(sum));
    }
    // These offsets count from 0, unlike the lists above. The 12.34 was given as a float, which
    // widens to about 12.34000015, so it must be rounded on its way into the eight-byte sum to
    // match.
    period.replace(312, 8, fmkd(410.5)).replace(360, 8, fmkd(12.34)).replace(400, 8, fmkd(5));
    EXPECT_EQ(data.read("N1A.DAT"), period);

    const auto zeros = [](int count) { return repeated('\0', count); };
    EXPECT_EQ(data.read("UPDATE.KW"), join("N1      ", zeros(10), "05-15-1990", zeros(5), "    3", zeros(13),
                                           "     7.8", zeros(141)));
    // The date is not the trip's, which is 5/14; trips of 5/26 and 5/27 also leave 900515 here.
    // The hours are 7.75 rounded to one decimal.
    EXPECT_EQ(data.read("N1.CFT"), "900515    3     7.8");
    const std::string header = recordOf("N1.DAT", 175);
    // The same 7.75 hours in minutes: 30 + 75 + 360 = 465.
    EXPECT_EQ(int32At(header, 90), 465);
    EXPECT_EQ(mid(header, 163, 13), "X\3\3\3  S     \xFF");
}

TEST_F(Totals, TheMonthsOf2000HaveKeysOfTheirOwn) {
    // As six digits these are 000115, 001015 and 010115. The key is the date without its day,
    // right-justified: 115 / 100 gives "   1" and 10115 / 100 gives " 101".
    for (const NumericDate date : {115, 1015, 10'115}) add(oneLeg(date, "1", 100));
    const std::string periods = data.read("N1A.DAT");
    std::vector<std::string> keys;
    for (int at = 1; at < lengthOf(periods); at += 500) keys.push_back(mid(periods, at, 4));
    EXPECT_THAT(keys, ElementsAre("   1", "  10", " 101")) << "January and October 2000, January 2001";
}

TEST_F(Totals, ALegWithoutATypeIsCountedAsItIsStored) {
    add(shuttle(900501, "1"));
    const std::string before = data.read("N1A.DAT");
    add(shuttle(900514, "2").type(0));
    EXPECT_EQ(mid(recordOf("N1.DAT", 175, 4), 70, 4), std::string("\0\0\1\0", 4));
    // The removal works from the stored leg. If the save had counted the leg under another type
    // than the one it stored, the period would not return to its earlier bytes.
    remove(900514, "2");
    EXPECT_EQ(data.read("N1A.DAT"), before);
}

TEST_F(Totals, ARekeyMovesTheTripBetweenFiscalPeriodsAndLeavesFixedCosts) {
    // The period ends on 5/26, and that day still belongs to it. 5/27 lies in no fiscal period, so
    // the rekeyed trip goes to the calendar month 9005.
    plant("FISCAL", "P-05 4/29/90 5/26/90900429900526  ");
    add(shuttle(900526, "1", 2));
    // Plants a fixed cost that came from no trip, so the rekey has to leave it in the old period.
    plant("N1A.DAT", data.read("N1A.DAT").replace(408, 8, fmkd(900)));
    rekey(900526, "1", key(900527, "1"));

    EXPECT_EQ(mid(recordOf("N1A.DAT", 500, 1), 1, 416), join("P-05", repeated('\0', 404), fmkd(900)));
    EXPECT_EQ(mid(recordOf("N1A.DAT", 500, 2), 1, 5), "9005\2");
    // The running totals must not notice the move: still 2 legs, and 80 minutes as 1.3 hours.
    EXPECT_EQ(data.read("N1.CFT"), "900515    2     1.3");
    EXPECT_THAT(airframe(), Pair(80, 2));
    EXPECT_EQ(crewTotal("JRS", 10), "2:00");
}

TEST(PeriodSums, NeitherDriftNorWrap) {
    PeriodRec record = kova::recordOf<PeriodRec>(repeated('\0', 500));
    record.set(PeriodRec::passengers, 32000);
    PeriodAmounts trip;
    trip.add(PeriodRec::flightHours, 1.0F / 3);
    trip.add(PeriodRec::directCost(1), 0.07);
    trip.add(PeriodRec::passengers, 1);
    // 900 thirds must give exactly 300; adding a third cut to 0.33 would give 297. Passengers
    // would reach 32900, past the largest two-byte integer, so they stop at 32767.
    for (int count = 0; count < 900; ++count) record = trip.addedTo(record);
    EXPECT_EQ(record[PeriodRec::flightHours], 300);
    EXPECT_EQ(record[PeriodRec::directCost(1)], 63);
    EXPECT_EQ(record[PeriodRec::passengers], 32767);
}

TEST_F(Totals, RunningHoursAreThoseOfTheRoundedTrips) {
    add(oneLeg(900514, "1", 102));
    // 62 minutes are 1.03 hours, stored as 1.0, and 63 are 1.05, stored as 1.1. The rounded 1.0
    // has to come out: 1.0 - 1.03 + 1.05 would be 1.02 and show as 1.0.
    modify(900514, "1", oneLeg(900514, "1", 103));
    EXPECT_EQ(data.read("N1.CFT"), "900515    1     1.1");
    remove(900514, "1");
    EXPECT_EQ(data.read("N1.CFT"), "900515    0       0");
}

TEST_F(Totals, AirframeHoursOutliveTheOnlyTrip) {
    setTimes(app, 300000, 4000, " 1/ 1/90");
    add(shuttle(900514, "1"));
    remove(900514, "1");
    EXPECT_EQ(lastLogUpdate(), blanks(8));
    add(shuttle(900515, "2"));
    // The blank last update left by the removal must not be read as a fresh start: the 300000
    // minutes stay and the new trip adds 40.
    EXPECT_THAT(airframe(), Pair(300040, 4001));
}

TEST_F(Totals, EnginesThatTheTypeDoesNotHaveAreWrittenAsNone) {
    AircraftRec record = sample::aircraftRecord(app, "N1");
    for (int total = 1; total <= AircraftRec::total.count; ++total)
        record.set(AircraftRec::total(total), 500);
    app.aircraft.rewrite(1, record.bytes());
    add(shuttle(900514, "1"));
    const std::string stored = recordOf("AIRCRAFT.DAT", 200);
    for (int total = 1; total <= AircraftRec::total.count; ++total) {
        const bool twinJet = total <= 6;
        // Odd totals are minutes and even ones landings. A twin jet uses the first six, which gain
        // 40 and 1; the save sets the other four to 0, whatever they held.
        EXPECT_EQ(int32At(stored, 88 + 4 * total), !twinJet ? 0 : total % 2 == 1 ? 540 : 501) << total;
    }
}

TEST_F(Totals, OnlyTripsFromTheManualUpdateOnAreInTheAirframeTotals) {
    setTimes(app, 1000, 10, " 5/10/90");
    add(shuttle(900509, "1"));
    EXPECT_THAT(airframe(), Pair(1000, 10));
    EXPECT_EQ(lastLogUpdate(), blanks(8));
    // The day of the manual update itself counts. A rekey judges the old and the new date
    // separately, so a trip can enter the totals or drop out of them just by changing its date.
    rekey(900509, "1", key(900510, "1"));
    EXPECT_THAT(airframe(), Pair(1040, 11));
    rekey(900510, "1", key(900508, "1"));
    EXPECT_THAT(airframe(), Pair(1000, 10));
}

TEST_F(Totals, LatestDatesGoByTheCalendarAndFallBackOnlyWhenTheDayIsEmpty) {
    const auto latest = [&] { return join(lastLogUpdate(), ',', crewTotal("JRS", 16)); };
    // 105 is January 5, 2000. As a number it is below 991231, but by the calendar it is later.
    add(shuttle(105, "3", 2));
    add(shuttle(105, "4"));
    add(shuttle(991231, "2"));
    add(shuttle(991230, "1"));
    // Another trip remains on that day, so the date has to stay. Only after the next removal is an
    // earlier day looked up.
    remove(105, "4");
    EXPECT_EQ(latest(), " 1/ 5/ 0,1/ 5/ 0");
    remove(105, "3");
    EXPECT_EQ(latest(), "12/31/99,12/31/99");
    rekey(991231, "2", key(991201, "2"));
    EXPECT_EQ(latest(), "12/30/99,12/30/99");
}

TEST_F(Totals, EachCrewPositionEarnsItsOwnTimes) {
    struct Case {
        const char* registration;
        const char* grid;
        const char* totals;  ///< 1 to 15, and the last flight
    };
    sample::addAircraft(app, {.registration = "N2", .typeCode = "B206"});
    int number = 0;
    for (const Case& each : {
             Case{"N1", "100000000", "1:10,0:20,,,,1:30,,,,1:30,,1:30,1:30,1:30,,5/14/90,"},
             Case{"N2", "010000000", "1:10,0:20,,,,1:30,,,,1:30,1:30,,1:30,,1:30,5/14/90,"},
             Case{"N1", "001000000", "1:10,0:20,,,,,1:30,,,1:30,,1:30,1:30,1:30,,5/14/90,"},
             Case{"N1", "000100000", "1:10,0:20,,,,,,1:30,,1:30,,,,,,5/14/90,"},
             Case{"N1", "000011000", ",,,,,,,,,,,,,,,5/14/90,"},
             Case{"N1", "000000010", ",,0:05,,,,,,,,,,,,,5/14/90,"},
             Case{"N1", "000000001", ",,,,,,,,,,,,,,,,"},
         }) {
        // Each case gets a crew member and log number of its own, so no case adds to the totals of
        // another.
        const std::string code = decimalText(++number);
        sample::addCrewmember(app, {code, code});
        choose(each.registration);
        TripBuilder trip(900514, code);
        // The leg has 1:10 in the air, 1:30 of block time, 0:20 of night and 0:05 on instruments,
        // so the expected strings show which of these a position earns. The last position earns
        // nothing, not even a last flight date.
        trip.crew(code).leg("A", "B", 1).times(1000, 1010, 1120, 1130).night(20).instrument(5);
        add(trip.crewGrid(each.grid));
        std::string totals;
        for (int total = 1; total <= 16; ++total) totals += crewTotal(code, total) + ',';
        EXPECT_EQ(totals, each.totals) << each.grid;
    }
}

TEST_F(Totals, CrewTimeAlsoGoesToATypeThatTheMemberHasListed) {
    const std::string other = leftJustify("BH-206", 70);
    data.write("JRSTYP2.DAT", other + leftJustify("CE-500      1:00   10:00   20:00", 70));
    data.write("MLKTYP2.DAT", other);
    add(shuttle(900514, "1").instrument(15));
    // The hour flown goes into two of the columns and the 15 instrument minutes into the first. A
    // file that does not list the type is left as it is; no record is appended to it.
    EXPECT_EQ(data.read("JRSTYP2.DAT"), other + leftJustify("CE-500      1:15   11:00   21:00CITATION", 70));
    EXPECT_EQ(data.read("MLKTYP2.DAT"), other);
}

TEST(CrewTotal, StaysWithinItsField) {
    EXPECT_EQ(totalAdd("  100:50", 15), "  101:05");
    EXPECT_EQ(totalAdd("    0:10", -15), "    0:00");
    // 100000:05 would need nine characters, so the total stops at the largest time that eight can
    // hold.
    EXPECT_EQ(totalAdd("99999:50", 15), "99999:59");
}

}  // namespace
}  // namespace kova::test
