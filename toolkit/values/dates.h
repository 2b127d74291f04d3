#pragma once

#include <string>
#include <string_view>

#include "toolkit/platform/clock.h"

namespace kova {

enum class DateOrder { MonthFirst, DayFirst };

/// A day of the calendar. A year below 100 is short for 1980 to 2079.
struct Date {
    int month = 1;
    int day = 1;
    int year = 1980;

    bool operator==(const Date&) const = default;
};

/// YY x 10000 + MM x 100 + DD.
using NumericDate = int;

/// The date that a numeric date stands for, with a two-digit year.
constexpr Date dateOf(NumericDate date) {
    return {.month = date / 100 % 100, .day = date % 100, .year = date / 10000 % 100};
}

/// Today's date in the forms that screens and files use.
struct Today {
    Date date;
    std::string todayText;   ///< MM-DD-YYYY, or day first
    std::string todayShort;  ///< MM-DD-YY, or day first
    NumericDate todayNum = 0;
};

Today today(const LocalTime& now, DateOrder order);

/// A typed date. Value and text are filled in even when the date is not valid.
struct ParsedDate {
    NumericDate value = 0;
    std::string text;  ///< "MM/DD/YY" in the typed order, a blank before single digits
    bool valid = false;
};

/// Reads a date typed with or without separators; a missing year is `thisYear`.
ParsedDate dateStr(std::string_view typed, DateOrder order, int thisYear);
/// What line 25 says about a date that is not valid.
std::string invalidDateMessage(const ParsedDate& date);

/// A typed month and year as YY x 100 + MM and as "MM/YY".
struct ParsedMonth {
    int value = 0;
    std::string text;
    bool valid = false;
};

/// Reads a month and year typed as 3/89, 3-1989 or 0389.
ParsedMonth mmyyStr(std::string_view typed);

/// The six characters by which records are kept in date order. Years 00 to 09 begin with a blank.
std::string dateKey(NumericDate date);
/// A key with year, month and day in their places. Only those of the year 00, which end in blanks, need it.
std::string alignedKey(std::string_view key);

/// The date text "MM/DD/YY", or day first.
std::string dat2Str(const Date& date, DateOrder order);
/// The date that a date text stands for, with a four-digit year.
Date str2Dat(std::string_view text, DateOrder order);

/// The day number: days since Sunday, 30 December 1979.
int dat2Jul(const Date& date);
/// The day number of a numeric date. Unlike numeric dates, day numbers put 2000 after 1999.
int dayNumber(NumericDate date);
/// The date of a day number, with a four-digit year.
Date jul2Dat(int dayNumber);
/// The weekday of a day number, 0 for Sunday to 6 for Saturday.
int dow(int dayNumber);
/// "Sunday" to "Saturday" for a weekday as dow gives it; empty for any other number.
std::string_view weekdayName(int weekday);
/// "JANUARY" to "DECEMBER"; empty for any other month.
std::string_view monStr(int month);

}  // namespace kova
