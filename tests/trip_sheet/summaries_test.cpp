/*
 * Checks that the charges on each leg agree with the summaries at the end of the trip sheet: by
 * passenger, by department, by SIFL charge and in total. A table of cases covers the ways to
 * charge a leg, and each case is entered, shown and read back both from the text and from the
 * stored trip. A last test follows one passenger over several legs. The helpers turn parts of the
 * sheet into short strings, so a case can state its result in one line each.
 */
#include <vector>

#include "flightlog/charging/leg_charge.h"
#include "tests/trip_sheet/sheet_test.h"

namespace kova::test {
namespace {

using sample::Seat;

class SheetSummaries : public SheetTest {
protected:
    /// The lines from a heading to the next empty one, joined by "|".
    static std::string linesUnder(const std::string& text, const std::string& heading) {
        // The heading may be just the end of a longer line, since the search ties it to the line
        // end but not to the line start.
        const std::size_t found = text.find(heading + '\n');
        if (found == std::string::npos) return "";
        // Points at the line break after the heading, not past it, so a heading followed at once
        // by an empty line gives an empty result. For "H", "A", "B" and an empty line, the piece
        // is "\nA\nB", which becomes "|A|B" and then "A|B".
        const std::size_t first = found + heading.size();
        std::string lines = text.substr(first, text.find("\n\n", first) - first);
        std::ranges::replace(lines, '\n', '|');
        return lines.erase(0, 1);
    }

    /// The charge of each line of the passenger list, "-" where there is none.
    static std::string legCharges(const std::string& text) {
        std::string charges;
        for (auto at = text.find("Business"); at != std::string::npos; at = text.find("Business", at + 1)) {
            // The amount is the ten columns that start 25 after the word Business. This needs the
            // sheet as printed, because reducing the blanks would shift the columns, and it needs
            // passengers who all travel on business.
            const std::string charge = trim(text.substr(at + 25, 10));
            charges += (charge.empty() ? "-" : charge) + ' ';
        }
        return trim(charges);
    }

    /// The charge stored for each seat of leg 1, in the form of legCharges.
    std::string storedCharges(int seats) const {
        std::string charges;
        for (int slot = 1; slot <= seats; ++slot) {
            const double charge = sheet->trip.leg(1).extension.amount(TripXLeg::charge(slot));
            // The default money format keeps the stored amounts comparable with the text, and zero
            // becomes "-" just as an empty column does in legCharges.
            charges += (charge > 0 ? trim(dolDec(charge, 10, MoneyFormat()).text) : "-") + ' ';
        }
        return trim(charges);
    }
};

// A charge entered by hand for one seat, which the sheet shows as it is and does not share out.
Seat typed(const char* code, float charge, const char* chargeTo = "") {
    return {.code = code, .method = ChargeMethod::UserDefined, .chargeTo = chargeTo, .charge = charge};
}

Seat sifl(const char* code, const char* chargeTo) {
    return {.code = code, .method = ChargeMethod::Sifl, .chargeTo = chargeTo};
}

// The leg costs 1000. Its 115 statute miles have a SIFL value of 99.00 for Adams and 37.20 for the others.
TEST_F(SheetSummaries, AgreeWithTheLegInEveryMode) {
    using enum ChargeTo;
    // The leg lasts one hour at 1000. SIFL values come from 115 miles at 0.20, which is 23: times
    // 3 plus 30 is 99.00, and times 0.313 plus 30 is 37.20.
    struct Case {
        const char* name;
        ChargeTo mode;
        const char* party;
        std::vector<Seat> seats;
        // One entry for each seat in boarding order. Split leaves a cent over, and the first seat
        // takes it: 333.34 + 333.33 + 333.33 = 1000. An authorizer on board carries the leg and
        // the charges of others, so 1000 + 200 stands at that seat.
        const char* onTheLeg;
        // Empty for the modes without a paying party. Otherwise it holds the cost of the leg plus
        // typed charges that fall to the party: 1000 + 200 for ADAMS at home, while the 50 that
        // BAKER pays stays out.
        const char* paidBy;
        // Rows are in order of name, not of boarding, and a passenger entered twice gets one row
        // with both charges but the distance and time of one flight.
        const char* byPassenger;
        // The department amounts add up to the total of the trip in every case. SIFL values are in
        // neither, so 99.00 under SIFL leaves the 1000 as it is.
        const char* byDepartment;
        const char* total;
        // Stays empty for cases without SIFL seats, where linesUnder finds no such heading.
        const char* bySifl = "";
    };
    // clang-format off
    const Case cases[] = {
        {"split", Split, "", {{"CLARK"}, {"ADAMS"}, {"BAKER"}}, "333.34 333.33 333.33", "",
         "Adams, John EXECUTIVE 1.00 100 333.33|Baker, Mary SALES 1.00 100 333.33|Clark, Paul GUEST 1.00 100 333.34",
         "EXECUTIVE 333.33|GUEST 333.34|SALES 333.33", "1000.00"},
        {"group", Group, "", {{"ADAMS"}, {.code = "CLARK", .chargeTo = "ADAMS"}, {"BAKER"}}, "500.00 - 500.00", "",
         "Adams, John EXECUTIVE 1.00 100 500.00|Baker, Mary SALES 1.00 100 500.00|Clark, Paul EXECUTIVE 1.00 100",
         "EXECUTIVE 500.00|SALES 500.00", "1000.00"},
        {"each in full, one exempt", EachInFull, "", {{"ADAMS"}, {"BAKER", ChargeMethod::Exempt}, {"CLARK"}},
         "1000.00 - 1000.00", "",
         "Adams, John EXECUTIVE 1.00 100 1000.00|Baker, Mary EXEMPT 1.00 100|Clark, Paul GUEST 1.00 100 1000.00",
         "EXECUTIVE 1000.00|GUEST 1000.00", "2000.00"},
        {"entered twice", Split, "", {{"BAKER"}, {"BAKER"}}, "500.00 500.00", "",
         "Baker, Mary SALES 1.00 100 1000.00", "SALES 1000.00", "1000.00"},
        {"charged to nobody", Split, "", {{.code = "BAKER", .chargeTo = " ", .companyDept = "LEGAL"}}, "1000.00", "",
         "Baker, Mary SALES 1.00 100 1000.00", "SALES 1000.00", "1000.00"},
        {"requestor", Requestor, "", {{"BAKER"}, typed("CLARK", 200)}, "1000.00 200.00",
         "Requestor Baker, Mary - Dept: SALES: 1200.00",
         "Baker, Mary SALES 1.00 100 1000.00|Clark, Paul SALES 1.00 100 200.00", "SALES 1200.00", "1200.00"},
        {"authorizer at home", Authorizer, "ADAMS", {typed("BAKER", 50, "BAKER"), typed("CLARK", 200)}, "50.00 200.00",
         "Authorizer Adams, John - Dept: EXECUTIVE: 1200.00",
         "Baker, Mary SALES 1.00 100 50.00|Clark, Paul EXECUTIVE 1.00 100 200.00",
         "EXECUTIVE 1200.00|SALES 50.00", "1250.00"},
        {"authorizer on board", Authorizer, "ADAMS", {{"BAKER"}, {"ADAMS"}, typed("CLARK", 200)}, "- 1200.00 200.00",
         "Authorizer Adams, John - Dept: EXECUTIVE: 1200.00",
         "Adams, John EXECUTIVE 1.00 100 1000.00|Baker, Mary EXECUTIVE 1.00 100|Clark, Paul EXECUTIVE 1.00 100 200.00",
         "EXECUTIVE 1200.00", "1200.00"},
        {"authorizer on board with a typed charge", Authorizer, "ADAMS", {typed("ADAMS", 70)}, "70.00",
         "Authorizer Adams, John - Dept: EXECUTIVE: 1070.00",
         "Adams, John EXECUTIVE 1.00 100 70.00", "EXECUTIVE 1070.00", "1070.00"},
        {"authorizer on board under SIFL", Authorizer, "ADAMS", {sifl("ADAMS", "ADAMS")}, "99.00",
         "Authorizer Adams, John - Dept: EXECUTIVE: 1000.00",
         "Adams, John SIFL 1.00 100 99.00", "EXECUTIVE 1000.00", "1000.00", "Adams, John 99.00 Adams, John"},
        {"unknown authorizer", Authorizer, "NOONE", {{"BAKER"}}, "-", "Authorizer NOONE: 1000.00",
         "Baker, Mary 1.00 100", " 1000.00", "1000.00"},
        {"client", Client, "ACME", {{"BAKER"}, typed("CLARK", 200)}, "- 200.00",
         "Client Acme Holdings International: 1200.00",
         "Baker, Mary Acme Holdings 1.00 100|Clark, Paul Acme Holdings 1.00 100 200.00",
         "Acme Holdings 1200.00", "1200.00"},
        {"SIFL beside a normal charge", Split, "", {{"ADAMS"}, sifl("BAKER", "NOONE"), sifl("CLARK", "ADAMS")},
         "1000.00 37.20 99.00", "",
         "Adams, John EXECUTIVE 1.00 100 1000.00|Baker, Mary SIFL 1.00 100 37.20|Clark, Paul SIFL 1.00 100 99.00",
         "EXECUTIVE 1000.00", "1000.00", "Baker, Mary 37.20 NOT SPECIFIED|Clark, Paul 99.00 Adams, John"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sample::TripBuilder trip = newTrip();
        trip.leg("KTEB", "KBED", 100).times(900, 910, 1010, 1020);
        trip.charged(ChargeBasis::FlightHour, "1000", c.mode, c.party);
        for (const Seat& seat : c.seats) trip.passenger(seat);
        const std::string whole = sheetOf(trip);
        const std::string text = words(whole);

        EXPECT_EQ(legCharges(whole), c.onTheLeg);
        // The sheet must show the same charges that the trip now holds.
        EXPECT_EQ(storedCharges(static_cast<int>(std::ssize(c.seats))), c.onTheLeg);
        // Where the mode has no party, the line must be missing altogether; otherwise it must
        // appear exactly once.
        EXPECT_EQ(count(text, join("to be Paid by ", c.paidBy)), hasParty(c.mode) ? 1 : 0) << text;
        EXPECT_EQ(linesUnder(text, "DIST TOTAL CHARGES"), c.byPassenger);
        EXPECT_EQ(linesUnder(text, "DEPT TOTAL CHARGES"), c.byDepartment);
        EXPECT_THAT(text, HasSubstr(join("TOTAL CHARGE FOR THIS TRIP = ", c.total, '\n')));
        EXPECT_EQ(linesUnder(text, "SIFL CHARGE CHARGE TO"), c.bySifl);
    }
}

TEST_F(SheetSummaries, FollowOnePassengerOverSeveralLegs) {
    sample::TripBuilder trip = newTrip();
    // The first three seats are charged to BAKER, the middle two of the legs under SIFL, and the
    // fourth is charged to ADAMS.
    for (const Seat& seat : {Seat{"BAKER"}, sifl("BAKER", "BAKER"), sifl("BAKER", "BAKER"),
                             Seat{.code = "BAKER", .chargeTo = "ADAMS"}}) {
        trip.leg("KTEB", "KBED", 100).times(900, 910, 1010, 1020).passenger(seat);
    }
    // These legs carry nobody, but the client still owes the flat rate of 300 for each.
    for (int empty = 1; empty <= 2; ++empty) {
        trip.leg("KTEB", "KBED", 100).charged(ChargeBasis::FlatRate, "300", ChargeTo::Client, "ACME");
    }
    // A training leg is not charged, so this 300 must not appear: the client's total stays at 600.
    trip.leg("KTEB", "KBED", 100).type(6).charged(ChargeBasis::FlatRate, "300", ChargeTo::Client, "ACME");

    const std::string text = words(sheetOf(trip));
    // Rows are kept by who is charged, so the leg for ADAMS stands alone. The other three legs
    // share a row of 3 hours and 300 miles, with 1000 + 2 x 37.20 = 1074.40.
    EXPECT_EQ(linesUnder(text, "DIST TOTAL CHARGES"),
              "Baker, Mary EXECUTIVE 1.00 100 1000.00|Baker, Mary SIFL 3.00 300 1074.40");
    // SALES gets only the normal 1000 of the first leg; the 74.40 under SIFL appears in the SIFL
    // table instead.
    EXPECT_EQ(linesUnder(text, "DEPT TOTAL CHARGES"), "EXECUTIVE 1000.00|SALES 1000.00|Acme Holdings 600.00");
    EXPECT_EQ(linesUnder(text, "SIFL CHARGE CHARGE TO"), "Baker, Mary 74.40 Baker, Mary");
}

}  // namespace
}  // namespace kova::test
