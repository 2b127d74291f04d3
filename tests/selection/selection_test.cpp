/*
 * Walks through the screens that reptSelect puts up, key by key, and checks both what they show
 * and the Selection that comes out. A test calls select or selectMay to start the dialog, answers
 * it with the rig's helpers, and may read the result once the last screen is done. Quitting with
 * F10 gives an empty result, so that is told apart from a choice. Dates, periods and leg types
 * follow rules of their own, and some answers are offered again to the next report, which is why
 * several tests run two dialogs in a row.
 */
#include "reports/selection/selection.h"

#include "reports/selection/period_entry.h"
#include "tests/rig/report_test.h"
#include "toolkit/values/numbers.h"

namespace kova::test {
namespace {

class SelectionScreens : public ReportTest {
protected:
    // The numbers matter to the tests: three aircraft plus the eight that one test adds make
    // eleven, one more than a report takes. KTEB is the one airport, so it is also the first in a
    // list of airports.
    SelectionScreens() {
        keepBooks([](TripKeep& books) {
            for (const char* registration : {"N1", "N2", "N3"}) {
                sample::addAircraft(books, {.registration = registration});
            }
            sample::addAirport(books, {"KTEB", "TETERBORO, NJ", "N4051.0", "W7403.6"});
            sample::addPassenger(books, {"ADAMS", "ADAMS, JUNE", "SALES"});
            sample::addPassenger(books, {"BAKER", "BAKER, TOM", "LEGAL"});
        });
    }

    void select(ReptKind kind) {
        // kind is captured by value because the dialog goes on reading keys after select has
        // returned.
        start([this, kind] { selection = reptSelect(app, kind, "Fuel Purchase"); });
    }

    /// Takes every aircraft and May 1990.
    void selectMay(ReptKind kind) {
        select(kind);
        choosesAll();
        entersRange("5/1/90", "5/31/90");
    }

    // value() throws when the dialog was quit or is still open, so such a test fails here and does
    // not read an empty result.
    std::vector<std::string> registrations() const {
        std::vector<std::string> found;
        for (const AircraftRec& aircraft : selection.value().aircraft) {
            found.push_back(trim(aircraft[AircraftRec::registration]));
        }
        return found;
    }

    bool shows(std::string_view text) const { return contains(screen.text(), text); }

    // Assigned when reptSelect returns. While a second dialog is open it still holds the result of
    // the first.
    std::optional<Selection> selection;
};

TEST_F(SelectionScreens, ReportsTheAircraftInTheOrderChosenWithoutTheOneRemoved) {
    select(ReptKind::FuelPurchase);
    EXPECT_EQ(screen.at(1, 3, 23), "\xB5 Operational Reports \xC6");
    EXPECT_EQ(screen.at(1, 54, 24), "\xB5 Fuel Purchase Report \xC6");

    // Picks N3, N2 and N1 from the bottom up, N2 with F2. F4 then goes to the chosen list, where
    // Down and Enter take out the second one, N2. N1 moves up to row 10 and row 11 becomes blank.
    user.presses(Key::End, Key::Enter, Key::Up, Key::F2, Key::Up, Key::Enter);
    user.presses(Key::F4, Key::Down, Key::Enter);
    EXPECT_EQ(screen.at(10, 44, 24), "N1       CITATION II    ");
    EXPECT_EQ(screen.at(11, 44, 24), blanks(24));
    user.presses(Key::F1);
    entersRange("050190", "5-31-90");

    EXPECT_THAT(registrations(), ElementsAre("N3", "N1"));
    // Both ways of typing a date, 050190 and 5-31-90, end in the same forms: a text padded with
    // blanks and a key in the order year, month, day.
    EXPECT_EQ(selection->range.first.rangeText, " 5/ 1/90");
    EXPECT_EQ(selection->range.last.rangeKey, "900531");
}

TEST_F(SelectionScreens, RefusesNoAircraftADuplicateAndAnEleventh) {
    keepBooks([](TripKeep& books) {
        for (char letter = 'A'; letter <= 'H'; ++letter) {
            sample::addAircraft(books, {.registration = join("N9", letter)});
        }
    });
    select(ReptKind::FuelPurchase);
    // With nothing chosen there is nothing to remove, go back to or continue with, so the three
    // keys give three beeps. Reading beeps() also sets the count back to zero.
    user.presses(Key::F4, Key::F5, Key::F1);
    EXPECT_EQ(screen.row(24), "YOU MUST SELECT AIRCRAFT FIRST!");
    EXPECT_EQ(beeps(), 3);

    // Space takes the message away. The first Enter chooses N1, the second is refused as a
    // duplicate with the one beep.
    user.presses(Key::Space, Key::Enter, Key::Enter);
    EXPECT_EQ(beeps(), 1);
    // Ten more aircraft are tried after N1. Nine fit, which makes ten, and the last is refused
    // with the single beep counted below.
    for (int more = 1; more <= 10; ++more) user.presses(Key::Down, Key::Enter);
    EXPECT_EQ(beeps(), 1);
    user.presses(Key::F1);
    entersRange("5/1/90", "5/31/90");
    EXPECT_EQ(registrations().size(), 10U);
}

TEST_F(SelectionScreens, GoingBackKeepsTheAnswersAndAllOverridesTheChoice) {
    select(ReptKind::FuelPurchase);
    chooses({"N2"});
    user.fills("5/1/90").presses(Key::F5);
    EXPECT_EQ(screen.at(9, 44, 2), "N2");

    choosesAll();
    // The empty text is just Enter on the field, which still holds the 5/1/90 typed before F5.
    // Likewise N2 was still in the chosen list, until choosing all replaced it.
    entersRange("", "5/31/90");
    EXPECT_THAT(registrations(), ElementsAre("N1", "N2", "N3"));
    EXPECT_EQ(selection->range.first.rangeKey, "900501");
}

// The cursor must land on the field to correct: row 14 is the starting date, row 15 the ending
// date. A wrong order is blamed on the ending date.
TEST_F(SelectionScreens, RefusesARangeAtTheFieldThatSpoilsIt) {
    struct Case {
        std::string_view first, last, message;
        int row;
    };
    for (const Case& bad : {Case{"", "5/31/90", " YOU MUST ENTER A DATE HERE", 14},
                            {"5/1/90", "", " YOU MUST ENTER A DATE HERE", 15},
                            {"5/2/90", "5/1/90", " ENDING DATE MUST NOT BE BEFORE STARTING DATE", 15},
                            {"1/1/05", "1/1/04", " ENDING DATE MUST NOT BE BEFORE STARTING DATE", 15},
                            {"5/1/90", "2/30/91", "INVALID DATE", 15}}) {
        select(ReptKind::FuelPurchase);
        choosesAll();
        entersRange(bad.first, bad.last);
        EXPECT_THAT(screen.row(25), HasSubstr(bad.message));
        EXPECT_EQ(screen.cursor().row, bad.row);
        // The refused range keeps the dialog open, so F10 has to end it before the next case can
        // start one.
        user.presses(Key::F10);
        EXPECT_TRUE(finished() && !selection);
    }

    select(ReptKind::FuelPurchase);
    choosesAll();
    // Years after 1999 sort behind it: January of 00 follows December of 99, though 000131 as
    // plain text would come before 991201.
    entersRange("12/1/99", "1/31/00");
    EXPECT_TRUE(finished() && selection);
}

// The five months are last month, January of last month's year, last month again, the month eleven
// before it, and last month. On 15 May 1990 that gives 4/90, 1/90, 4/90, 5/89 and 4/90. The code
// is the two-digit year times 100 plus the month, so December 1989 is 8912 and February 2000 is
// just 2.
TEST(DefaultPeriods, AreLastMonthItsYearAndTheLastTwelveMonths) {
    const std::pair<Date, std::string_view> cases[] = {
        {{1, 20, 1990}, "12/89=8912  1/89=8901 12/89=8912  1/89=8901 12/89=8912 "},
        {{5, 15, 1990}, " 4/90=9004  1/90=9001  4/90=9004  5/89=8905  4/90=9004 "},
        {{1, 10, 2000}, "12/99=9912  1/99=9901 12/99=9912  1/99=9901 12/99=9912 "},
        {{3, 10, 2000}, " 2/ 0=2  1/ 0=1  2/ 0=2  3/99=9903  2/ 0=2 "},
    };
    for (const auto& [today, expected] : cases) {
        std::string found;
        for (const Month& month : periodDefault(today)) {
            found += join(month.periodText, '=', decimalText(month.periodCode), ' ');
        }
        EXPECT_EQ(found, expected);
    }
}

TEST_F(SelectionScreens, ChecksThePeriodsAndOffersThemToTheNextReport) {
    select(ReptKind::Utilization);
    choosesAll();
    EXPECT_EQ(screen.at(15, 28, 14), "Time Period 2:");
    entersPeriods({"13/89"});
    EXPECT_EQ(screen.row(25), "INVALID DATE = 13/89");
    // 6/90 starts the second period, whose end still is the default 4/90, hence the refusal.
    // Entering 7/90 as its end repairs it, and the last two months keep their defaults 5/89 and
    // 4/90.
    entersPeriods({"0389", "6/90"});
    EXPECT_EQ(screen.row(25), " ENDING MONTH MUST NOT BE BEFORE STARTING MONTH");
    entersPeriods({"7/90"});
    ASSERT_TRUE(finished());

    select(ReptKind::Operations);
    choosesAll();
    // No month is typed here, so the codes read below are those the first report left behind.
    entersPeriods();
    std::vector<int> codes;
    for (const Month& month : selection.value().periods) codes.push_back(month.periodCode);
    EXPECT_THAT(codes, ElementsAre(8903, 9006, 9007, 8905, 9004));
}

TEST_F(SelectionScreens, QuittingKeepsThePeriodsThatAreMonths) {
    select(ReptKind::Utilization);
    choosesAll();
    // 2/00 is finished with Enter, 13/89 is only typed when F10 quits. The next dialog offers the
    // first as code 2 and falls back to January 1990 for the second, since 13 is no month.
    user.fills("2/00").types("13/89").presses(Key::F10);
    ASSERT_TRUE(finished());

    select(ReptKind::Utilization);
    choosesAll();
    entersPeriods();
    EXPECT_EQ(selection.value().periods[0].periodCode, 2);
    EXPECT_EQ(selection.value().periods[1].periodCode, 9001);
}

TEST_F(SelectionScreens, LegTypesStartAsTheChargeableOnesAndAreKept) {
    selectMay(ReptKind::DepartmentUtilization);
    EXPECT_EQ(screen.at(13, 31, 14), " 2 - PAX FERRY");
    EXPECT_EQ(screen.row(25), "F1=Continue  F5=Previous Screen  F10=Quit");
    // 2 switches its leg type off and 6 switches one on. 8 lies beyond the seven types and F3 is
    // not among the keys of this screen, which makes the two beeps.
    user.presses("2", "6", "8", Key::F3);
    EXPECT_EQ(beeps(), 2);
    EXPECT_EQ(screen.attr(13, 32), settings.colours[Clr::Menu]);
    EXPECT_EQ(screen.attr(17, 32), settings.colours[Clr::MenuHi]);
    user.presses(Key::F10);
    EXPECT_TRUE(finished() && !selection);

    selectMay(ReptKind::DepartmentUtilization);
    user.presses(Key::F1);
    // One character per leg type, from 1 to 7: types 1, 3 and 6 are on. The choice outlived the
    // F10 that quit the first dialog.
    EXPECT_EQ(selection.value().legMask, "1010010");
    EXPECT_EQ(selection->grouping, Grouping::WholeText);
}

TEST_F(SelectionScreens, PassengerSummaryAsksForFiltersPassengersAndFormat) {
    setCompanyWidth(4);
    select(ReptKind::PassengerSummary);
    choosesAll();
    EXPECT_EQ(screen.at(16, 20, 8), "Company:");
    EXPECT_EQ(screen.at(16, 38, 11), "Department:");
    entersRange("5/1/90", "5/31/90", {"east", "sales"});
    EXPECT_EQ(screen.at(2, 65, 8), " 5/31/90");
    chooses({"BAKER"});
    user.presses(Key::F5);
    EXPECT_EQ(screen.at(11, 43, 16), "BAKER BAKER, TOM");
    user.presses(Key::F1, "4", "2");

    // The filters are stored in capitals and at full width: four characters for the company, as
    // set above, and ten for the department.
    EXPECT_EQ(selection.value().compFilter, "EAST");
    EXPECT_EQ(selection->deptFilter, "SALES     ");
    EXPECT_THAT(selection->passengers.value(), ElementsAre("BAKER"));
    EXPECT_EQ(selection->grouping, Grouping::Department);
}

// ZOE is last by code but first by name, because ABLE sorts before ADAMS. The search goes by name,
// while the result holds the code, padded to five characters.
TEST_F(SelectionScreens, PassengersAreLookedForByTheNameThatOrdersTheirList) {
    keepBooks([](TripKeep& books) { sample::addPassenger(books, {"ZOE", "ABLE, ZOE", "SALES"}); });
    selectMay(ReptKind::PassengerSurvey);
    user.types("ABLE");
    EXPECT_THAT(screen.row(24), StartsWith("TO LOCATE PASSENGER, ENTER NAME: ABLE"));
    user.presses(Key::Enter, Key::F1);

    EXPECT_THAT(selection.value().passengers.value(), ElementsAre("ZOE  "));
}

TEST_F(SelectionScreens, TheFormatScreenFollowsTheCompanysSettings) {
    selectMay(ReptKind::PassengerSummary);
    choosesAll();
    // No company width is set yet, so no format screen follows. An empty passengers means that all
    // were taken.
    EXPECT_TRUE(finished() && !selection.value().passengers);

    setCompanyWidth(4);
    selectMay(ReptKind::DepartmentUtilization);
    user.presses(Key::F10, Key::F3);
    EXPECT_EQ(selection.value().grouping, Grouping::CompanyAndDepartment);

    setCompany<ReportOptions>(ReportOptions::rptOldPax, 'Y');
    selectMay(ReptKind::PassengerSummary);
    user.presses(Key::F3, Key::F5);
    EXPECT_TRUE(shows("Enter Search Dates:"));

    // The dialog is still open at its dates and has to end before another can start.
    terminal.hangUp();
    setCompany<CompanyInstallation>(CompanyInstallation::customerCode, "QZV");
    selectMay(ReptKind::PassengerSummary);
    choosesAll();
    EXPECT_TRUE(finished());
}

TEST_F(SelectionScreens, CityCodesAreAirportsOrInternational) {
    selectMay(ReptKind::TripSummary);
    user.fills("XXXX");
    EXPECT_THAT(screen.row(25), HasSubstr("Cannot find AIRPORT CODE = XXXX"));
    // TEB is accepted and stored as KTEB. INTL passes although there is no airport with that code.
    user.presses(Key::Esc).fills("TEB", "INTL");
    EXPECT_EQ(selection.value().departureCity, "KTEB");
    EXPECT_EQ(selection->destinationCity, "INTL");

    selectMay(ReptKind::TripSummary);
    // Enter leaves the departure open, which is stored as four blanks. F2 lists the airports for
    // the destination, and the next Enter takes the first one.
    user.presses(Key::Enter, Key::F2);
    EXPECT_EQ(screen.row(25), " Highlight Airport and Press ENTER to Select.");
    user.presses(Key::Enter);
    EXPECT_EQ(selection.value().departureCity, "    ");
    EXPECT_EQ(selection->destinationCity, "KTEB");
}

}  // namespace
}  // namespace kova::test
