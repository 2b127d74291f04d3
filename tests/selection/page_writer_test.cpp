/*
 * Checks the building blocks of the printed reports: the texts of times and numbers, the numbers
 * that stand for short codes, the page writer and the questions asked before a report. The
 * conversions are plain functions and are tested on tables of values without a fixture. The page
 * writer runs as work in the report rig, and its finished text is compared whole. The prompts get
 * their keys from the test user.
 */
#include "reports/common/page_writer.h"

#include <limits>
#include <random>
#include <set>
#include <vector>

#include "reports/common/lookups.h"
#include "reports/common/whole_number.h"
#include "reports/selection/prompts.h"
#include "tests/rig/report_test.h"

namespace kova::test {
namespace {

// Both formats come from the same whole minutes. So 1.99 hours are 119.4 minutes, rounded to 119,
// which give 1:59 and, divided by 60 again, 1.98 and not 1.99.
TEST(TimeText, RoundsToTheMinuteInEitherFormat) {
    struct Case {
        float hours;
        std::string_view asClock, asDecimal;
    };
    Company clock;
    // The option 1 chooses the clock format; a Company left as it is made gives decimals.
    clock.reportOptions.set(ReportOptions::rptTimeFmt, '1');
    for (const Case& each : {Case{0, "  0:00", "  0.00"},
                             {1.5F, "  1:30", "  1.50"},
                             {1.99F, "  1:59", "  1.98"},
                             {1.995F, "  2:00", "  2.00"},
                             {12.0833F, " 12:05", " 12.08"},
                             {1234.25F, "1234:15", "1234.25"}}) {
        EXPECT_EQ(timeText(each.hours, 6, clock), each.asClock);
        EXPECT_EQ(timeText(each.hours, 6, Company()), each.asDecimal);
    }
}

/// A time that rounds to nothing has no sign, a width below 1 is the usual 5, and a wider text stays whole.
TEST(TimeText, SignsAndWidths) {
    struct Case {
        double hours;
        int width;
        std::string_view asClock, asDecimal;
    };
    Company clock;
    clock.reportOptions.set(ReportOptions::rptTimeFmt, '1');
    // The 0.999 hours are 59.94 minutes, which round to 60 and so carry into the hour as 1:00,
    // four characters for a width of 3.
    for (const Case& each : {Case{-0.5, 6, " -0:30", " -0.50"},
                             {-0.004, 6, "  0:00", "  0.00"},
                             {-20.75, 3, "-20:45", "-20.75"},
                             {2.25, 0, " 2:15", " 2.25"},
                             {0.999, 3, "1:00", "1.00"},
                             {123456.5, 5, "123456:30", "123456.50"}}) {
        EXPECT_EQ(timeText(each.hours, each.width, clock), each.asClock) << each.hours;
        EXPECT_EQ(timeText(each.hours, each.width, Company()), each.asDecimal) << each.hours;
    }
}

/// Work records hold times as clock texts; anything else is read as a typed duration would be.
TEST(MinutesOf, ReadsClockTextsAndTypedDurationsAlike) {
    struct Case {
        std::string_view time;
        int minutes;
    };
    // Minutes above 59 are simply added, so 1:75 is 60 + 75 = 135. Decimals round to the minute:
    // 12.08 hours are 724.8 minutes, hence 725. Blanks are dropped even between digits, which
    // makes 12:05 of the last text, and a negative time counts as 0.
    for (const Case& each : {Case{" 1:05", 65},
                             {"00:00", 0},
                             {"123:59", 7439},
                             {" 1:75", 135},
                             {"     ", 0},
                             {" 1:5 ", 65},
                             {" 1.50", 90},
                             {"12.08", 725},
                             {"-1:05", 0},
                             {"  :05", 5},
                             {" 1 2:05", 725}}) {
        EXPECT_EQ(minutesOf(each.time), each.minutes) << each.time;
    }
}

// The tables of codes that a report meets hold each short code by one number, which no other code shares: not
// one that differs in its length, its blanks, a zero byte or a byte above 127.
TEST(PackedCode, TellsEveryShortCodeFromEveryOther) {
    using namespace std::string_view_literals;
    // The suffix sv keeps the length of each text. Without it the codes made of zero bytes would
    // be cut to empty ones.
    const std::string_view codes[] = {""sv,      " "sv,      "  "sv,     "A"sv,       "A "sv,        " A"sv,
                                      "AB"sv,    "BA"sv,     "\0"sv,     "\0\0"sv,    "\xFF"sv,      "\x7F"sv,
                                      "SMITH"sv, "SMITH "sv, "SMITHS"sv, "ABCDEFG"sv, "ABCDEF\xFF"sv};
    std::set<std::uint64_t> numbers;
    for (const std::string_view code : codes) {
        const std::optional<std::uint64_t> packed = packedCode(code);
        ASSERT_TRUE(packed) << code;
        // The insertion fails if an earlier code already gave this number.
        EXPECT_TRUE(numbers.insert(*packed).second) << code;
    }
    // Seven characters are the most. The texts of eight bytes alone would use up all values of 64
    // bits and leave none for the shorter codes.
    EXPECT_FALSE(packedCode("ABCDEFGH"));
}

// The nearest double to 1.005 lies just below it, yet it must give 1.01. A fraction has no zero
// before its point, and 99.996 becomes 100.00, six characters for a width of 5, so stars fill the
// field. The last number has more digits than a float could hold.
TEST(NumFmt, RoundsAHalfUpAndStarsWhatDoesNotFit) {
    EXPECT_EQ(numFmt(0, 5, 0), "    0");
    EXPECT_EQ(numFmt(2.5, 5, 0), "    3");
    EXPECT_EQ(numFmt(0.05, 5, 2), "  .05");
    EXPECT_EQ(numFmt(-0.05, 5, 2), " -.05");
    EXPECT_EQ(numFmt(1.005, 5, 2), " 1.01");
    EXPECT_EQ(numFmt(99.996, 5, 2), "*****");
    EXPECT_EQ(numFmt(25'000'000.01, 12, 2), " 25000000.01");
}

// Whole numbers of every length around each width, and the values that are left to numFmt.
TEST(PlaceWholeNumber, WritesWhatNumFmtGivesOrNothing) {
    std::mt19937_64 random(3);
    std::vector<double> wholes = {0, -0.0, 1, 9, 10, 99'999, 100'000, 999'999'999'999'999};
    for (int round = 0; round < 2000; ++round) {
        // The remainder is taken before the shift. A number below 10^15, shifted right by 0 to 49
        // bits, gives wholes of many lengths, and a double holds each of them exactly.
        wholes.push_back(static_cast<double>(random() % 1'000'000'000'000'000 >> (random() % 50)));
    }
    for (const double value : wholes) {
        for (const int width : {1, 3, 6, 7, 9, 16}) {
            // Filled with question marks to show that each character is written over.
            std::string field(width, '?');
            // True also for a number too long for its field, such as 99999 in 3, where the field
            // must match numFmt's text all the same. The result tells whether the value was taken,
            // not whether it fitted.
            ASSERT_TRUE(placeWholeNumber(field, value)) << value;
            ASSERT_EQ(field, numFmt(value, width, 0)) << value << " in " << width;
        }
    }
    for (const double other : {-1.0, 0.5, 2.5, 1e300, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity()}) {
        std::string field = "?????";
        // A refused value must leave the field as it was.
        EXPECT_FALSE(placeWholeNumber(field, other)) << other;
        EXPECT_EQ(field, "?????");
    }
}

using Pages = ReportTest;

TEST_F(Pages, HaveAHeadingEachAndEndWithTheAircraft) {
    setCompany<CompanyInstallation>(CompanyInstallation::name, "FLIGHT DEPT");
    start([this] {
        const Selection selection{.reptKind = ReptKind::FuelPurchase,
                                  .aircraft = {recordOf<AircraftRec>("N1"), recordOf<AircraftRec>("N2")},
                                  .range = {{" 5/ 1/90"}, {" 5/31/90"}}};
        PageWriter out(app, selection, 65);
        out.reptPageHead();
        out.acftList();
        out.formFeed();
        // Sets the count by hand to 55 lines before the closing list. The expected text has a
        // single form feed in all.
        out.lineCount = 55;
        out.acftListPrt(3);
        out.close();
        showReport(app, 65);
    });
    // The raw text starts with a line end, so the report's first line must be empty; blanks and
    // blank lines count as well.
    EXPECT_EQ(reportText(), R"(
                          FLIGHT DEPT
                                                      PAGE 1
                     FUEL PURCHASE REPORT             05-15-90
                      5/ 1/90 -  5/31/90              10:13:45


Aircraft considered in this report: N1
                                    N2
<FF>
<NORMAL>


  Aircraft considered in this report:  N1
                                       N2
<NORMAL>
)");
}

class Prompts : public ConsoleTest {
protected:
    // A view of a caption in the fields, which must therefore outlive the prompt.
    std::string_view chosen;
};

// The x is refused and the question waits on for its key. Escape counts as a no to the SIFL
// question, while for the sort it gives no order at all, which a caller can tell from a choice.
// The two calls of sortOrder take one of the typed keys each.
TEST_F(Prompts, EscapeLeavesSiflOutAndStopsASort) {
    for (const auto& [key, included] :
         {std::pair{keyOf('y'), true}, {keyOf('N'), false}, {Key::Esc, false}}) {
        user.typesAhead(keyOf('x'), key);
        EXPECT_EQ(siflAsk(console), included);
    }
    user.typesAhead(keyOf('d'), Key::Esc);
    EXPECT_EQ(sortOrder(console), SortOrder::Descending);
    EXPECT_EQ(sortOrder(console), std::nullopt);
}

// Down puts the highlight on Miles before either key, so Escape must go back to the first field
// and not take the highlighted one.
TEST_F(Prompts, EscapeInTheSortFieldsMeansTheFirst) {
    // Static, so that the started work can use the fields without capturing them and chosen can
    // still point to a caption afterwards.
    static constexpr SortField fields[] = {{"Date", {1, 6}}, {"Miles", {7, 4}}};
    for (const auto& [key, caption] : {std::pair{Key::Enter, "Miles"}, {Key::Esc, "Date"}}) {
        start([this] { chosen = sortFieldSel(console, {14, 50}, fields).caption; });
        EXPECT_EQ(screen.at(13, 51, 17), "Select Sort Field");
        user.presses(Key::Down, key);
        EXPECT_EQ(chosen, caption);
    }
}

}  // namespace
}  // namespace kova::test
