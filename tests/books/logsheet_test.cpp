/*
 * Puts a logsheet through its life in memory and checks it against what a save leaves on disk. The
 * tests enter or open a trip through BooksTest, which holds the current sheet, then change legs,
 * charge entries or times on it. The sheet stays usable after a save, so a test can save it again.
 * Time increments are worked out from the legs until others are stored, and the totals shown must
 * match those the save writes.
 */
#include "flightlog/logsheet/books/aircraft_times.h"
#include "flightlog/logsheet/books/charge_file.h"
#include "tests/books/books_test.h"

namespace kova::test {
namespace {

using OpenLogsheet = BooksTest;
using ::testing::Pair;

// A type that is not found is no error: its code stays eight blanks and the aircraft counts as a
// jet with two engines.
TEST_F(OpenLogsheet, TakesTheEnginesFromTheTypeOrAssumesATwinJet) {
    sample::addAircraft(app, {.registration = "N2", .typeCode = "B206"});
    sample::addAircraft(app, {.registration = "N3", .typeCode = "NONE"});
    choose("N2");
    EXPECT_EQ(aircraft->type.typeCode + aircraft->type.engKind, "BH-206  HT");
    EXPECT_EQ(aircraft->type.engCount, 1);
    choose("N3");
    EXPECT_EQ(aircraft->type.typeCode + aircraft->type.engKind, "        JT");
    EXPECT_EQ(aircraft->type.engCount, 2);
}

TEST_F(OpenLogsheet, NewTripHasTheDefaultsOfAircraftAndCompany) {
    app.company.cost13Default = 8;
    const Trip trip = newLog(app.company, aircraft->record, key(900514, "7"));
    // The pieces add up to 6 + 8 + 5 + 2 + 80 + 1 + 48 + 4 + 21 = 175 bytes, the record size of
    // N1.DAT.
    EXPECT_EQ(trip.header.bytes(), join("900514 5/14/90    7", repeated('\0', 2), blanks(80), 'N', blanks(48),
                                        fmks(8), blanks(21)));
    EXPECT_EQ(trip.extension.bytes(), leftJustify("FNN", 168));
}

TEST_F(OpenLogsheet, ChargesAndPartyAmountsFollowTheirLeg) {
    TripBuilder trip(900514, "1");
    for (const char* code : {"A", "B", "C"}) trip.leg(code, "KBED", 100).passenger({code});
    add(trip);
    open(900514, "1");
    for (int leg = 1; leg <= 3; ++leg) sheet->trip.extension.set(TripXHdr::partyAmount(leg), leg);
    // Shows each leg as the first letter of its origin, the first letter of its charge entry and
    // its party amount, so a part that failed to move with its leg is seen at once. Slot 4 is read
    // even with three legs, to show that it was emptied.
    const auto legs = [&] {
        std::string text;
        for (int leg = 1; leg <= 4; ++leg) {
            text += join(sheet->trip.leg(leg).record[TripLeg::from][0],
                         sheet->chargeWork.get<ChgRec>(leg)[ChgRec::chargeTo(1)][0],
                         decimalText(sheet->trip.extension.amount(TripXHdr::partyAmount(leg))), '|');
        }
        return text + decimalText(sheet->trip.legCount());
    };

    sheet->legInsert(2);
    EXPECT_EQ(legs(), "AA1|  0|BB2|CC3|4");
    sheet->legDelete(1);
    // Only three legs are left by now, so this must change nothing.
    sheet->legDelete(4);
    EXPECT_EQ(legs(), "  0|BB2|CC3|  0|3");
    // Seventeen inserts fill the sheet to 20 legs. The other three must be refused, or they would
    // push leg C off the end.
    for (int more = 0; more < 20; ++more) sheet->legInsert(1);
    EXPECT_EQ(sheet->trip.legCount(), 20);
    EXPECT_EQ(sheet->trip.leg(20).record[TripLeg::from], "C   ");
}

TEST_F(OpenLogsheet, CountsAsChangedUntilSavedEvenForAChargeEntryAlone) {
    add(shuttle(900514, "1"));
    EXPECT_FALSE(open(900514, "1").tripChanged());
    auto charges = sheet->chargeWork.get<ChgRec>(1);
    charges.set(ChgRec::purpose(1), Purpose::Civic);
    sheet->chargeWork.put(1, charges);
    EXPECT_TRUE(sheet->tripChanged());
    ASSERT_EQ(flogSave(*sheet), SaveResult::Saved);
    EXPECT_FALSE(sheet->tripChanged());
    // at() counts from 0, so this is byte 40 of the first charge record.
    EXPECT_EQ(data.read("N1.PUR").at(39), 'C');
}

TEST_F(OpenLogsheet, CanBeSavedAgainWithoutCountingTwice) {
    add(shuttle(900514, "1", 2));
    const Snapshot once = dataFiles(data.path());
    ASSERT_EQ(flogSave(*sheet), SaveResult::Saved);
    EXPECT_EQ(dataFiles(data.path()), once);
}

TEST_F(OpenLogsheet, OffersTheIncludeFlagsLastSavedAndEachTripKeepsItsOwn) {
    EXPECT_EQ(enter(shuttle(900501, "1")).inclDefault, "YYYYYYYYYYYYYYY");
    add(shuttle(900501, "1").includeFlags("NNY"));
    add(shuttle(900502, "2").includeFlags("YNN"));
    EXPECT_EQ(trim(open(900501, "1").inclDefault), "YNN");
    EXPECT_EQ(trim(sheet->trip.extension[TripXHdr::includeFlags]), "NNY");
}

TEST_F(OpenLogsheet, IncrementsFollowTheLegsUntilOthersAreStored) {
    TripBuilder legs(900514, "1");
    legs.leg("A", "B", 1).times(800, 800, 900, 900);
    legs.leg("B", "C", 1).times(1000, 1000, 1000, 1030);  // block time only
    legs.leg("C", "A", 1).times(1100, 1100, 1315, 1330);
    Trip& trip = enter(legs).trip;
    // The legs give 60 minutes in the air, 30 of block time because the second has no air time,
    // and 135 in the air: 225 minutes and 3 landings. The zeros are for engines the type lacks.
    EXPECT_THAT(acftTimeCalc(trip, aircraft->type), ElementsAre(225, 3, 225, 3, 225, 3, 0, 0, 0, 0));

    acftTimeStore(trip, aircraft->type, {225, 3, 225, 3, 225, 3});
    EXPECT_FALSE(acftTimeFlag(trip, aircraft->type));
    acftTimeStore(trip, aircraft->type, {225, 3, 225, 3, 240, 200});
    EXPECT_TRUE(acftTimeFlag(trip, aircraft->type));
    // Stored figures now win over the legs, so the third engine shows 0 and not 225.
    EXPECT_THAT(acftTimeCalc(trip, {.engCount = 3}), ElementsAre(225, 3, 225, 3, 240, 200, 0, 0, 0, 0));
}

TEST_F(OpenLogsheet, ShowsTheAircraftsTotalsWithoutTheStoredTrip) {
    add(shuttle(900514, "1", 3));
    setTimes(app, 10000, 2, " 5/15/90");
    const AircraftTimeState state = acftTimeLoad(open(900514, "1")).value();
    // Three legs of 40 minutes come out again: 10000 - 120 = 9880.
    EXPECT_EQ(state.totals[0], 9880);
    EXPECT_EQ(state.totals[1], 2) << "too small to contain the trip's three landings";
    EXPECT_EQ(state.lastLogUpdate, " 5/14/90");
    EXPECT_TRUE(state.setAfterTrip);
    EXPECT_FALSE(acftTimeLoad(enter(shuttle(900515, "2")))->setAfterTrip);
}

TEST_F(OpenLogsheet, ShowsTheTotalsThatTheSaveWrites) {
    add(shuttle(900514, "1", 3));
    setTimes(app, 100, 2, blanks(8));
    Logsheet& stored = open(900514, "1");
    const AircraftTimeState state = acftTimeLoad(stored).value();
    EXPECT_EQ(state.totals[1], 2) << "too small to contain the trip's three landings";
    // The trip's 120 minutes exceed the total, yet the difference is kept: 100 - 120 + 150 = 130.
    // Only the final result is held at 0, as in 2 - 3 + 0 below.
    EXPECT_EQ(state.totalWith(0, 150), 130);
    EXPECT_EQ(state.totalWith(1, 3), 2) << "what the trip put in comes out first";
    EXPECT_EQ(state.totalWith(1, 0), 0);

    acftTimeStore(stored.trip, aircraft->type, {150, 3, 150, 3, 150, 3});
    ASSERT_EQ(flogSave(stored), SaveResult::Saved);
    EXPECT_THAT(airframe(), Pair(130, 2));
}

TEST(ChargeWorkFile, IsNamedByDateAndTheLastDigitsOfTheLogNumber) {
    // The extension is the number formed by the last three digits, without leading zeros; a blank
    // log number gives 0.
    EXPECT_EQ(purTempName({.tripDate = 900514, .tripLogNo = " 1234"}), "T900514.234");
    EXPECT_EQ(purTempName({.tripDate = 50101, .tripLogNo = "00042"}), "T50101.42");
    EXPECT_EQ(purTempName({.tripDate = 900514}), "T900514.0");
}

}  // namespace
}  // namespace kova::test
