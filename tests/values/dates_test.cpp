/*
 * Checks how typed dates become a fixed-width text and a number in year-month-day order, and how
 * dates map to day numbers counted from 30 December 1979. The date order governs how text is read
 * and shown but leaves the layout of the number alone. The tables pass 1990 as the year for
 * entries that have none.
 */
#include "toolkit/values/dates.h"

#include <gtest/gtest.h>

#include <chrono>

namespace kova {
namespace {

constexpr DateOrder monthFirst = DateOrder::MonthFirst;
constexpr DateOrder dayFirst = DateOrder::DayFirst;

TEST(Dates, ReadsTypedDates) {
    const struct {
        const char* typed;
        DateOrder order;
        const char* text;
        NumericDate value;
    } cases[] = {
        {"12-25-1989", monthFirst, "12/25/89", 891225}, {"122589", monthFirst, "12/25/89", 891225},
        {"12/2589", monthFirst, "12/25/89", 891225},    {"1225", monthFirst, "12/25/90", 901225},
        {"12/ 5", monthFirst, "12/ 5/90", 901205},      {"2/29/00", monthFirst, " 2/29/ 0", 229},
        {"25/12/89", dayFirst, "25/12/89", 891225},     {"1//2/88/7", monthFirst, " 1/ 2/88", 880102},
    };
    for (const auto& [typed, order, text, value] : cases) {
        const ParsedDate date = dateStr(typed, order, 1990);
        EXPECT_TRUE(date.valid) << typed;
        EXPECT_EQ(date.text, text);
        EXPECT_EQ(date.value, value);
    }
}

TEST(Dates, RefusesDaysThatDoNotExist) {
    for (const char* typed :
         {"2/29/89", "4/31/90", "13/1/90", "1/0/90", "12 25 89/", "", "99999999999/99999999999/1"}) {
        EXPECT_FALSE(dateStr(typed, monthFirst, 1990).valid) << typed;
    }
    // A refused date still carries its text, which the message shows; the second blank after the
    // equals sign belongs to " 2/29/89".
    EXPECT_EQ(invalidDateMessage(dateStr("22989", monthFirst, 1990)),
              "INVALID DATE =  2/29/89 (Press ESC to re-enter date or F10 to Quit)");
}

TEST(Dates, ReadsAMonthAndYear) {
    for (const char* typed : {"3/89", "03.89", "0389", " 3/1989", "3/89/5"}) {
        const ParsedMonth month = mmyyStr(typed);
        EXPECT_TRUE(month.valid) << typed;
        EXPECT_EQ(month.value, 8903) << typed;
        EXPECT_EQ(month.text, " 3/89") << typed;
    }
    EXPECT_FALSE(mmyyStr("13/89").valid);
    EXPECT_FALSE(mmyyStr("0/89").valid);
}

TEST(Dates, KeysOfTheFirstTenYearsOfACenturyBeginWithABlank) {
    EXPECT_EQ(dateKey(891225), "891225");
    EXPECT_EQ(dateKey(50101), " 50101");
    // The number 105 is 5 January of year 00. Its leading zeros are gone, so the key is a blank,
    // the three digits and blanks up to six places.
    EXPECT_EQ(dateKey(105), " 105  ");
}

TEST(Dates, ShortYearsRunFrom1980To2079) {
    EXPECT_EQ(str2Dat(" 1/ 2/80", monthFirst), (Date{1, 2, 1980}));
    EXPECT_EQ(str2Dat(" 1/ 2/79", dayFirst), (Date{2, 1, 2079}));
    EXPECT_EQ(dat2Str({3, 5, 2005}, dayFirst), " 5/ 3/05");
    // Day 0 is 30 December 1979, so 1 January 1980 is day 2; the two-digit year 80 is taken as
    // 1980.
    EXPECT_EQ(dat2Jul({1, 1, 80}), 2);
    EXPECT_EQ(weekdayName(dow(dat2Jul({1, 1, 0}))), "Saturday");
}

TEST(Dates, DayNumbersAgreeWithTheCivilCalendar) {
    using namespace std::chrono;
    // The range runs from 1897 to 2116 and so crosses 1900 and 2100, which have no leap day, and
    // 2000, which has one.
    for (int number = -30000; number < 50000; ++number) {
        const sys_days day = sys_days(1979y / 12 / 30) + days(number);
        const year_month_day civil(day);
        const Date date{static_cast<int>(unsigned(civil.month())), static_cast<int>(unsigned(civil.day())),
                        int(civil.year())};
        ASSERT_EQ(jul2Dat(number), date) << number;
        ASSERT_EQ(dat2Jul(date), number);
        ASSERT_EQ(dow(number), static_cast<int>(weekday(day).c_encoding()));
    }
}

TEST(Dates, TodayFollowsTheDateOrder) {
    const Today day = today({.year = 2026, .month = 3, .day = 5}, dayFirst);
    EXPECT_EQ(day.todayText, "05-03-2026");
    EXPECT_EQ(day.todayShort, "05-03-26");
    EXPECT_EQ(day.todayNum, 260305);
}

}  // namespace
}  // namespace kova
