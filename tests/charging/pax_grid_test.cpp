/*
 * Tests how the charges of a trip's passengers are worked out, stored and read back through an
 * open sheet. A test opens a trip, usually of three legs, alters a leg's settings or passenger
 * rows or the trip's costs, recalculates, and compares stored bytes, charges or party amounts.
 * Where no other rate is set, the amounts rest on 1000 per flight hour shared by two passengers,
 * so legs of one, two and three hours cost each of them 500, 1000 and 1500. Figures in the
 * aircraft record are set before the trip is opened.
 */
#include <functional>

#include "flightlog/charging/dept_texts.h"
#include "flightlog/charging/leg_settings.h"
#include "sample/department.h"
#include "tests/charging/charging_test.h"

namespace kova::test {
namespace {

class PaxGridTest : public ChargingTest {
protected:
    /// Three legs, with Adams and Baker on each and no charges yet, as a schedule leaves them.
    Trip scheduled() const {
        Trip trip = flown({"KTEB", "KBED", "KORD", "KTEB"});
        for (Leg& leg : trip.legs()) {
            leg.record.set(TripLeg::paxCode(1), "ADAMS");
            leg.record.set(TripLeg::paxCode(2), "BAKER");
        }
        return trip;
    }

    // Loads a leg's settings and rows, lets the test alter them and saves them before updPaxChg
    // recalculates. The recalculation covers the other legs too: an edit of leg 2 also gives leg 1
    // its 500 and 500.
    void edit(int legNo, const std::function<void(ChargedLeg&)>& change) {
        ChargedLeg leg = paxLoad(*sheet, legNo);
        change(leg);
        paxSave(*sheet, legNo, leg);
        updPaxChg(*sheet);
    }

    // A number of 0 means that the passenger has no text in the department file.
    int textNumber(int legNo, int slot) const {
        return sheet->trip.leg(legNo).extension[TripXLeg::deptTextRecord(slot)];
    }
};

TEST_F(PaxGridTest, StoresEachItemAtItsPlace) {
    // Index 1, 1 is leg 2, slot 2, which is Baker. His purpose and reason turn up in the record
    // below as C and 07, and the entry is empty once they have been taken over.
    open(scheduled()).schedPaxInfo[1][1] = SchedPaxInfo{Purpose::Civic, "07"};
    edit(2, [](ChargedLeg& leg) {
        leg.settings = {ChargeBasis::NauticalMile, "    2.50", ChargeTo::Authorizer, "   10.25", "CLARK"};
    });

    // A row is purpose, method, two characters of reason, five of charge-to and fourteen of
    // department. Adams is charged to himself, while Baker, on purpose C, has five blanks there.
    EXPECT_EQ(sheet->chargeWork.get(2), leftJustify("N100KV  900510  101 2NA    2.50   10.25"
                                                    "BN  ADAMSEXECUTIVE          "
                                                    "CN07     SALES",
                                                    544));
    // The view looks into the live leg record, so the last check of this test sees the bytes of
    // the second edit through it. It holds only while the legs stay where they are in memory.
    const std::string_view leg = sheet->trip.leg(2).record.bytes();
    EXPECT_EQ(mid(leg, 70, 14), std::string("\2\0\1\0ADAMSBAKER", 14));
    EXPECT_EQ(mid(leg, 164, 8), "CLARKA\xFE\xFF");
    // 200 miles at 2.50 are 500, and the direct costs of 10.25 bring the authorizer to 510.25.
    EXPECT_EQ(mid(sheet->trip.extension.bytes(), 92, 4), fmks(510.25F));
    EXPECT_EQ(mid(sheet->trip.leg(1).extension.bytes(), 97, 12), fmks(500) + fmks(500) + fmks(0));
    EXPECT_TRUE(sheet->trip.header.hasExtension());
    EXPECT_FALSE(sheet->schedPaxInfo[1][1]);
    // Looking for rates must not create the tables, and passengers with their usual departments
    // need no department text.
    for (const char* table : {"SIFL.DAT", "STDCHARG.DAT", "CHGRATES.DAT", "N100KVD.DAT"}) {
        EXPECT_FALSE(data.has(table)) << table;
    }

    // A split names no party, so both the party's amount and its code in the leg record have to
    // go.
    edit(2, [](ChargedLeg& charged) { charged.settings.mode = ChargeTo::Split; });
    EXPECT_EQ(partyAmount(2), 0);
    EXPECT_EQ(mid(leg, 164, 6), "     S");
}

TEST_F(PaxGridTest, ReadsTheRateTablesAndTheAirports) {
    sample::addSiflRate(app, {900101, 0.20, 0.15, 0.10, 30});
    data.write("CHGRATES.DAT", "   0 250    4.00 251 700    3.50");
    data.write("STDCHARG.DAT", join("TEB BED ", blanks(20), "425.50", blanks(6)));
    // A gross weight above 25000 gives the control multiple of 4 that Clark's charge uses.
    plane.set(AircraftRec::grossWeight, " 26000");
    open(scheduled());
    edit(1, [](ChargedLeg& leg) {
        // The T takes the rate from the radius table: 100 miles fall in the band up to 250, at
        // 4.00. Adams is the only one on the ordinary method, so the split leaves him all 400.
        leg.settings = {ChargeBasis::NauticalMile, "       T", ChargeTo::Split};
        leg.grid.rows[1].method = ChargeMethod::Sifl;
        leg.grid.rows[2] = {.code = "CLARK", .method = ChargeMethod::Sifl, .chargeTo = "ADAMS"};
        leg.grid.rows[3] = {.code = "GONE ", .method = ChargeMethod::CityPair};
        leg.grid.rows[4] = {
            .code = "BAKER", .method = ChargeMethod::PointToPoint, .finalDestination = "ORD "};
    });
    // 115 statute miles at .20 are 23: times .313 for Baker, times 4 for the guest of a control employee.
    // Chicago is 625 miles away, and 40 are allowed for routing.
    EXPECT_THAT(charges(1), ElementsAre(400, 37.2, 122, 425.5, 665 * 3.5));
    // The reported rate is the 4.00 found in the table, not the letter T.
    EXPECT_EQ(chargeTrip(*sheet)[0].rate, 4);
}

TEST_F(PaxGridTest, ReadsTheLettersOfOlderAircraftRecords) {
    // Leg 1 is 100 nautical miles and an hour long, at 200 a unit, shared by Adams and Baker.
    const struct {
        const char* basis;
        // Y splits the leg and N charges it whole to each passenger: an hour at 200 is 100 each or
        // 200 each.
        char mode;
        DistUnit companyUnit;
        double each;
    } cases[] = {
        {"M", 'Y', DistUnit::StatuteMiles, 11'500},  // 115 statute miles
        {"M", 'Y', DistUnit::Kilometres, 18'500},    // 185 kilometres
        {"D", 'Y', DistUnit::Kilometres, 10'000},    // nautical miles, whatever the company's unit
        {"H", 'Y', DistUnit::NauticalMiles, 100},    // flight hours
        {"H", 'N', DistUnit::NauticalMiles, 200},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(join(each.basis, each.mode, static_cast<char>(each.companyUnit)));
        plane.set(AircraftRec::chargeBasis, each.basis);
        plane.set(AircraftRec::chargeToMode, std::string(1, each.mode));
        plane.set(AircraftRec::rate, "  200");
        app.company.distUnit = each.companyUnit;
        updPaxChg(open(scheduled()));
        EXPECT_THAT(charges(1), ElementsAre(each.each, each.each));
    }
}

TEST_F(PaxGridTest, ChargesComeBackUnchangedAndFollowTheirLeg) {
    updCostPax(open(scheduled()));
    edit(2, [](ChargedLeg& leg) {
        // 200 miles at 3.00 and 50.00 of direct costs are 650. The requestor, Adams in the first
        // slot, pays it all and Baker pays 0.
        leg.settings = {ChargeBasis::NauticalMile, "    3.00", ChargeTo::Requestor, "   50.00"};
        leg.grid.rows[1].companyDept = "RESEARCH      ";
    });
    saveAndReopen();
    // Recalculating a trip that was just read must give the stored values again, or a mere look
    // would mark it as changed.
    updCostPax(*sheet);
    EXPECT_FALSE(sheet->tripChanged());

    // The first insert moves the old legs to 2, 3 and 4, and the delete drops the old first leg.
    // After the second insert the old legs 2 and 3 stand at 3 and 4, behind two empty ones.
    sheet->legInsert(1);
    sheet->legDelete(2);
    sheet->legInsert(2);
    updCostPax(*sheet);
    saveAndReopen();
    EXPECT_THAT(charges(2), ElementsAre());
    EXPECT_THAT(charges(3), ElementsAre(650, 0));
    EXPECT_THAT(charges(4), ElementsAre(1500, 1500));
    // The 650 was stored for leg 2 and has to move to 3 with its leg, leaving nothing behind.
    EXPECT_EQ(partyAmount(2), 0);
    EXPECT_EQ(partyAmount(3), 650);
    EXPECT_EQ(paxLoad(*sheet, 3).grid.rows[1].companyDept, "RESEARCH      ");
}

TEST_F(PaxGridTest, ALostChargeRecordLeavesTheChargesAsTyped) {
    open(scheduled());
    edit(3, [](ChargedLeg& leg) { leg.grid.rows[1].companyDept = "RESEARCH      "; });
    saveAndReopen();
    close();
    // The first record of 544 bytes is kept, and what followed it is replaced by 544 bytes that
    // make no record. The sheet is closed before and reopened after, so that it reads the altered
    // file.
    data.write("N100KV.PUR", data.read("N100KV.PUR").substr(0, 544) + repeated('\xEE', 544));
    reopen();
    updPaxChg(*sheet);

    EXPECT_THAT(charges(1), ElementsAre(500, 500));
    EXPECT_THAT(charges(2), ElementsAre(0, 0));
    EXPECT_THAT(charges(3), ElementsAre(1500, 1500));
    // Without its charge record the row comes back as user-defined, a method whose amount a
    // recalculation leaves alone. The typed department survives, but the charge-to is five blanks.
    const PaxRow baker = paxLoad(*sheet, 3).grid.rows[1];
    EXPECT_EQ(baker.method, ChargeMethod::UserDefined);
    EXPECT_EQ(baker.chargeTo + baker.companyDept, "     RESEARCH      ");
}

TEST_F(PaxGridTest, ATripChargeIsMadeOnce) {
    app.company.costOptions = "NY";
    Trip& trip = open(scheduled()).trip;
    updCostPax(*sheet);  // on leaving the legs, before any cost is known
    trip.extension.set(TripXHdr::chargeBasis, ChargeBasis::FlatRate);
    trip.extension.set(TripXHdr::includeFlags, "YNNNNNY");
    using Cost = std::pair<CostItem, float>;
    for (const Cost& cost : {Cost{CostItem::FuelOil, 100},
                             {CostItem::Catering, 7},
                             {CostItem::Miscellaneous, 9},
                             {CostItem::WaitTime, 20},
                             {CostItem::TaxPercent, 8},
                             {CostItem::Tax, 4},
                             {CostItem::TripCharge, 5000}}) {
        trip.header.set(TripHdr::cost(cost.first), cost.second);
    }
    updPaxChg(*sheet);
    // Both shares make 5124: the trip charge of 5000 and 124 of the other costs. All of it falls
    // on the first leg.
    EXPECT_THAT(charges(1), ElementsAre(2562, 2562));
    EXPECT_THAT(charges(2), ElementsAre(0, 0));
    EXPECT_THAT(charges(3), ElementsAre(0, 0));

    const TripLeg inFront = scheduled().leg(1).record;
    // The release comes before the insert, so that the new first leg can take the trip charge over
    // and the old one, now leg 2, drops to 0.
    releaseTripCharge(*sheet);
    sheet->legInsert(1);
    trip.leg(1).record = inFront;
    updPaxChg(*sheet);
    EXPECT_THAT(charges(1), ElementsAre(2562, 2562));
    EXPECT_THAT(charges(2), ElementsAre(0, 0));
}

TEST_F(PaxGridTest, AChangedTripChargeReachesTheLegsThatHaveNoRateOfTheirOwn) {
    app.company.costOptions = "NY";
    Trip& trip = open(scheduled()).trip;
    // Sets the trip's rate in the extension and the trip charge in the header alike, recalculates,
    // and returns the first passenger's charge on each leg.
    const auto chargesAt = [&](ChargeBasis basis, float rate) {
        trip.extension.set(TripXHdr::chargeBasis, basis);
        trip.extension.set(TripXHdr::rate, rate);
        trip.header.set(TripHdr::cost(CostItem::TripCharge), rate);
        updPaxChg(*sheet);
        return std::array{charges(1).at(0), charges(2).at(0), charges(3).at(0)};
    };
    EXPECT_THAT(chargesAt(ChargeBasis::FlightHour, 1000), ElementsAre(500, 1000, 1500));
    // A flat rate is charged once for the trip: 5000 shared by two on leg 1, and nothing on the
    // others.
    EXPECT_THAT(chargesAt(ChargeBasis::FlatRate, 5000), ElementsAre(2500, 0, 0));
    EXPECT_THAT(chargesAt(ChargeBasis::NauticalMile, 2), ElementsAre(100, 200, 300));
    // Leg 3 now has its own rate: 300 miles at 5 are 1500, or 750 each. Legs 1 and 2 still follow
    // the trip's new rate of 3.
    edit(3, [](ChargedLeg& leg) { leg.settings.rate = "       5"; });
    EXPECT_THAT(chargesAt(ChargeBasis::NauticalMile, 3), ElementsAre(150, 300, 750));
}

TEST_F(PaxGridTest, FuelAndOtherCostsAreChargedOnTheirOwnLeg) {
    app.company.costOptions = "YY";
    Trip& trip = open(scheduled()).trip;
    // The N keeps the 1000 of cost item 2 out. Leg 1 costs 1000 + 300.50 + 20 = 1320.50, or 660.25
    // each.
    trip.extension.set(TripXHdr::includeFlags, "YNY");
    trip.leg(1).record.set(TripLeg::fuelCost, 300.5F);
    trip.leg(3).record.set(TripLeg::fuelCost, 100);
    trip.leg(1).extension.set(TripXLeg::costItem(2), 1000);
    trip.leg(1).extension.set(TripXLeg::costItem(3), 20);
    updCostPax(*sheet);
    // The header holds the fuel of both legs, yet leg 3 bears just its own 100: 3100 shared by two
    // is 1550.
    EXPECT_EQ(trip.header.amount(TripHdr::cost(CostItem::FuelOil)), 400.5);
    EXPECT_THAT(charges(1), ElementsAre(660.25, 660.25));
    EXPECT_THAT(charges(2), ElementsAre(1000, 1000));
    EXPECT_THAT(charges(3), ElementsAre(1550, 1550));
}

TEST_F(PaxGridTest, OnlyChargeableLegsCostTheAuthorizerAndOnlyPassengerLegsCount) {
    plane.set(AircraftRec::chargeToMode, "A");
    plane.set(AircraftRec::chargeBasis, "H");
    plane.set(AircraftRec::seats, " 1");
    Trip& trip = open(scheduled()).trip;
    // Leg 2 costs the authorizer two hours at 1000 although its passengers are not counted. Leg 3,
    // of type 6, costs him nothing.
    trip.leg(2).record.set(TripLeg::legType, 2);
    trip.leg(3).record.set(TripLeg::legType, 6);
    updPaxChg(*sheet);
    EXPECT_THAT((std::array{partyAmount(1), partyAmount(2), partyAmount(3)}), ElementsAre(1000, 2000, 0));
    EXPECT_EQ(trip.leg(1).record.paxCount(), 2);  // although a seat has been taken out since
    EXPECT_EQ(trip.leg(2).record.paxCount(), 0);
}

TEST_F(PaxGridTest, ADepartmentTextIsStoredOnceAndStaysWithItsPassenger) {
    open(scheduled());
    edit(1,
         [](ChargedLeg& leg) { leg.grid.rows[0].companyDept = leg.grid.rows[1].companyDept = "RESEARCH"; });
    // Baker's usual department is SALES, so he needs no text on this leg, while Adams, usually
    // EXECUTIVE, does.
    edit(2, [](ChargedLeg& leg) { leg.grid.rows[0].companyDept = "SALES"; });
    // Texts are padded to 14 characters and numbered from 1 by their place. Both RESEARCH rows
    // share number 1.
    EXPECT_EQ(data.read("N100KVD.DAT"), "RESEARCH      SALES         ");
    EXPECT_THAT((std::array{textNumber(1, 1), textNumber(1, 2), textNumber(2, 1), textNumber(2, 2)}),
                ElementsAre(1, 1, 2, 0));

    edit(1, [](ChargedLeg& leg) { leg.grid.rows[1] = PaxRow(); });
    EXPECT_EQ(textNumber(1, 2), 0);
}

TEST_F(PaxGridTest, NoTextGetsANumberThatALegCannotStore) {
    // After 8223 texts the next number would be 8224, but its two bytes are 32 and 32, the same as
    // a field of two blanks. The new text therefore gets 8225.
    data.write("N100KVD.DAT", repeated('X', 8223 * 14));
    open(scheduled());
    EXPECT_EQ(deptTextNumber(*sheet, "RESEARCH"), 8225);
    EXPECT_EQ(deptTextNumber(*sheet, "LEGAL"), 8226);
    EXPECT_EQ(deptTextNumber(*sheet, "RESEARCH"), 8225);

    close();
    // 32767 is the largest number a signed field of two bytes can hold, so a new text gets 0 and
    // the file does not grow.
    data.write("N100KVD.DAT", repeated('X', 32767 * 14));
    open(scheduled());
    // The call waits at its message, and its result is checked once Enter lets it return.
    start([&] { EXPECT_EQ(deptTextNumber(*sheet, "RESEARCH"), 0); });
    EXPECT_THAT(screen.row(25), HasSubstr("is full"));
    user.presses(Key::Enter);
    EXPECT_EQ(data.read("N100KVD.DAT").size(), 32767 * 14);
}

}  // namespace
}  // namespace kova::test
