/*
 * Opens the pop-up calendar on a date field with F2, moves about in it by keys, and compares the
 * screen and the field with what is expected. The last test draws three months side by side
 * without a form.
 */
#include "toolkit/forms/calendar.h"

#include "tests/forms/form_test.h"

namespace kova::test {
namespace {

class Calendar : public FormTest {
protected:
    void open(std::string_view text, int row = 3, int col = 10) {
        // The second field gives the cursor somewhere to go once a date has been taken.
        build({{row, col, 8, FieldKind::Date}, {2, 2, 1, FieldKind::Text}});
        field(1).setText(text);
        run();
        user.presses(Key::F2);
    }
};

TEST_F(Calendar, ShowsTheMonthOfTheField) {
    open("6/30/91");
    EXPECT_EQ(screen.at(15, 57, 22), " JUNE           1991  ");
    EXPECT_EQ(screen.at(16, 57, 22), "-SU-MO-TU-WE-TH-FR-SA-");
    EXPECT_EQ(screen.at(17, 57, 22), "                    1 ");
    EXPECT_EQ(screen.at(22, 57, 22), " 30                   ");
    EXPECT_EQ(screen.attr(22, 58), console.attrOf(Clr::Blink));
    // June 1991 begins on a Saturday and needs six rows. July begins on a Monday and needs five,
    // so the sixth must be wiped.
    user.presses(Key::Down);
    EXPECT_EQ(screen.at(22, 57, 22), "                      ");

    user.presses(Key::Esc);
    EXPECT_EQ(screen.row(15), "");
    EXPECT_EQ(screen.row(25), "KEYS");
    EXPECT_EQ(field(1).text, "6/30/91 ");
}

TEST_F(Calendar, TakesYearsBefore80ForThisCentury) {
    // February 1924 began on a Friday and February 2024 on a Thursday, so the first row shows
    // which century was used.
    open("2/15/24");
    EXPECT_EQ(screen.at(15, 57, 22), " FEBRUARY       2024  ");
    EXPECT_EQ(screen.at(17, 57, 22), "              1  2  3 ");
    EXPECT_EQ(screen.at(21, 57, 22), " 25 26 27 28 29       ");
}

TEST_F(Calendar, MovesByDaysAndMonths) {
    // Down and Up go to the first of the next or previous month, Left and Right by one day. A
    // blank or impossible date opens the calendar on 5/15/90. Values are year, month and day in
    // two digits each, so 1/1/2025 is 250101.
    const std::tuple<std::string_view, Key, std::string_view, int> cases[] = {
        {"12/15/90", Key::Down, " 1/ 1/91", 910101}, {"1/20/91", Key::Up, "12/ 1/90", 901201},
        {"3/1/92", Key::Left, " 2/29/92", 920229},   {"12/31/24", Key::Right, " 1/ 1/25", 250101},
        {"", Key::Space, " 5/15/90", 900515},        {"99/99", Key::Space, " 5/15/90", 900515},
    };
    for (const auto& [from, key, text, value] : cases) {
        open(from);
        user.presses(key, Key::Enter);
        EXPECT_EQ(field(1).text, text);
        EXPECT_EQ(field(1).value, value);
        EXPECT_EQ(current(), 2);
    }
}

TEST_F(Calendar, FollowsTheDateOrderAndKeepsClearOfTheField) {
    settings.dateOrder = DateOrder::DayFirst;
    // The field takes up columns 52 to 59 and would lie under a calendar at column 57, so the
    // calendar goes to the left side.
    open("4/3/91", 20, 52);
    EXPECT_EQ(screen.at(15, 4, 5), "MARCH");
    user.presses(Key::Right, Key::F2);
    EXPECT_EQ(field(1).text, " 5/ 3/91");
    // The value keeps its order of year, month and day however the text is written.
    EXPECT_EQ(field(1).value, 910305);
}

TEST_F(Calendar, ThreeMonthsCentreAFutureDate) {
    const auto titles = [this] { return screen.at(2, 4, 3) + screen.at(2, 31, 3) + screen.at(2, 58, 3); };
    // A date in May puts May first, while one in June puts June in the middle, so both give the
    // same three titles.
    cal3Months(console, 1, {5, 31, 1990}, DayMark::Plain);
    EXPECT_EQ(titles(), "MAYJUNJUL");
    cal3Months(console, 1, {6, 1, 1990}, DayMark::Plain);
    EXPECT_EQ(titles(), "MAYJUNJUL");
    EXPECT_EQ(screen.attr(4, 47), Attr{12});
}

}  // namespace
}  // namespace kova::test
