/*
 * Turns typed dates into packed integers, display texts and six-character keys, and converts dates
 * to consecutive day numbers and back. A typed date passes through digitGroups and dateParts,
 * which split it without deciding what the parts mean; inOrder then picks the month and the day,
 * and exists judges the result. dat2Jul and jul2Dat undo each other with the same constants, so a
 * change to one needs its match in the other. Nothing is remembered between calls.
 */
#include "toolkit/values/dates.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "toolkit/values/numbers.h"
#include "toolkit/values/text.h"

namespace kova {
namespace {

// February has 29 here so that a leap day passes the table test; exists then rejects it in other
// years.
constexpr std::array<int, 12> monthDays{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<std::string_view, 12> monthNames{"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                                      "MAY",       "JUNE",     "JULY",     "AUGUST",
                                                      "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
constexpr std::array<std::string_view, 7> weekdayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

// Day numbers are worked out in years that begin on 1 March, so that a leap day is the last of its year.
constexpr std::int64_t daysIn400Years = 146097;
constexpr std::int64_t daysIn4Years = 1461;
// March to July have 31 + 30 + 31 + 30 + 31 days, and August to December repeat the pattern, so a
// division can replace a month table.
constexpr std::int64_t daysIn5Months = 153;
// What the sum in dat2Jul gives for 30 December 1979: 693960 + 28854 + 275 + 30.
constexpr std::int64_t daysBeforeDayZero = 723119;

// Rounds down where plain division cuts toward zero: -1 by 4 gives -1, not 0. The divisor must be
// positive.
std::int64_t floorDivide(std::int64_t number, std::int64_t divisor) {
    return number / divisor - (number % divisor < 0 ? 1 : 0);
}

int fullYear(int year) {
    constexpr int firstShortYear = 80;
    if (year >= 100) return year;
    return year + (year >= firstShortYear ? 1900 : 2000);
}

/// One part of a date text: a blank stands before a single digit.
std::string partText(int number) {
    return rightJustify(decimalText(number), 2);
}

std::string dateText(int first, int second, int year) {
    return join(partText(first), '/', partText(second), '/', partText(year));
}

/// The first three runs of digits in a text.
struct DigitGroups {
    std::array<int, 3> numbers{};
    std::size_t ended = 0;  ///< how many were followed by another character
};

DigitGroups digitGroups(std::string_view text) {
    constexpr int largest = 9'999'999;  // more than any date, and safe to multiply by 100
    DigitGroups groups;
    bool inGroup = false;
    for (const char character : text) {
        // `ended` is also the index of the number being filled, so the loop must stop before it
        // passes the array.
        if (groups.ended == groups.numbers.size()) break;
        if (isDigit(character)) {
            int& number = groups.numbers[groups.ended];
            number = std::min(number * 10 + (character - '0'), largest);
        } else if (inGroup) {
            // Counted only on leaving a group, so "3//15" has one separator, and digits that end
            // the text leave their group uncounted.
            ++groups.ended;
        }
        inGroup = isDigit(character);
    }
    return groups;
}

/// The three parts of a typed date in the typed order, split where the separators were left out.
std::array<int, 3> dateParts(std::string_view typed, int thisYear) {
    std::string compact(typed);
    // Blanks do not separate here: "3 15 89" becomes 31589 and is split by its digits.
    std::erase(compact, ' ');
    const DigitGroups groups = digitGroups(compact);
    const auto [first, second, third] = groups.numbers;
    if (groups.ended >= 2) return {first, second, third % 100};
    if (groups.ended == 1) {
        // "3/1589" has its second number split into 15 and 89.
        if (second > 100) return {first, second / 100, second % 100};
        return {first, second, thisYear % 100};
    }
    // "031589" reads as 31589 and gives 3, 15 and 89; "0315" falls through and takes this year.
    if (first > 10000) return {first / 10000, first / 100 % 100, first % 100};
    return {first / 100, first % 100, thisYear % 100};
}

bool isMonth(int month) {
    return month >= 1 && month <= 12;
}

bool exists(const Date& date) {
    if (!isMonth(date.month) || date.day < 1 || date.day > monthDays[date.month - 1]) return false;
    // Two-digit years mean 1980 to 2079, where every fourth year is a leap year, 2000 included.
    return date.month != 2 || date.day != 29 || date.year % 4 == 0;
}

NumericDate numericDate(const Date& date) {
    return date.year % 100 * 10000 + date.month * 100 + date.day;
}

Date inOrder(int first, int second, int year, DateOrder order) {
    return order == DateOrder::DayFirst ? Date{second, first, year} : Date{first, second, year};
}

}  // namespace

Today today(const LocalTime& now, DateOrder order) {
    const Date date{now.month, now.day, now.year};
    const auto [first, second] =
        order == DateOrder::DayFirst ? std::pair(now.day, now.month) : std::pair(now.month, now.day);
    const std::string start = join(twoDigits(first), '-', twoDigits(second), '-');
    return {date, start + decimalText(now.year), start + twoDigits(now.year), numericDate(date)};
}

// The text keeps the typed order while the value does not: day first, "15/3/89" gives "15/ 3/89"
// and 890315.
ParsedDate dateStr(std::string_view typed, DateOrder order, int thisYear) {
    const auto [first, second, year] = dateParts(typed, thisYear);
    const Date date = inOrder(first, second, year, order);
    return {numericDate(date), dateText(first, second, year), exists(date)};
}

std::string invalidDateMessage(const ParsedDate& date) {
    return "INVALID DATE = " + date.text + " (Press ESC to re-enter date or F10 to Quit)";
}

// Here blanks do separate, as they are not removed first. "0389" is split into 3 and 89; "3-1989"
// keeps 89 of its second number. A bad month gives an empty result, unlike dateStr.
ParsedMonth mmyyStr(std::string_view typed) {
    const DigitGroups groups = digitGroups(typed);
    const int first = groups.numbers[0];
    const int month = first > 99 ? first / 100 : first;
    const int year = (first > 99 ? first : groups.numbers[1]) % 100;
    if (!isMonth(month)) return {};
    return {year * 100 + month, join(partText(month), '/', partText(year)), true};
}

// With its sign blank, 890315 has seven characters and is right-justified; 50315 fills the six as
// " 50315", and 315, from the year 00, becomes " 315  ".
std::string dateKey(NumericDate date) {
    constexpr int keyLength = 6;
    const std::string text = numberText(date);
    return lengthOf(text) > keyLength ? rightJustify(text, keyLength) : leftJustify(text, keyLength);
}

// Moves the trailing blanks to the front at the same length: " 315  " becomes "   315".
std::string alignedKey(std::string_view key) {
    return rightJustify(trimRight(key), lengthOf(key));
}

std::string dat2Str(const Date& date, DateOrder order) {
    return order == DateOrder::DayFirst ? dateText(date.day, date.month, date.year)
                                        : dateText(date.month, date.day, date.year);
}

Date str2Dat(std::string_view text, DateOrder order) {
    // Positions count from 1. The year is taken from the last two characters, so a text ending in
    // four year digits also works.
    const auto partAt = [text](int position) { return roundToInt(valueOf(mid(text, position, 2))); };
    return inOrder(partAt(1), partAt(4), fullYear(partAt(lengthOf(text) - 1)), order);
}

int dat2Jul(const Date& date) {
    const bool beforeMarch = date.month <= 2;
    // March becomes month 0 and February month 11, and January and February count with the year
    // before.
    const std::int64_t month = std::int64_t{date.month} + (beforeMarch ? 9 : -3);
    const std::int64_t year = fullYear(date.year) - (beforeMarch ? 1 : 0);
    const std::int64_t days = floorDivide(daysIn400Years * floorDivide(year, 100), 4) +
                              floorDivide(daysIn4Years * (year % 100), 4) +
                              floorDivide(daysIn5Months * month + 2, 5) + date.day;
    return roundToInt(static_cast<double>(days - daysBeforeDayZero));
}

int dayNumber(NumericDate date) {
    return dat2Jul(dateOf(date));
}

Date jul2Dat(int dayNumber) {
    // Works in quarter days, as a century has 36524.25 days; the -1 keeps the last day of a period
    // from falling into the next.
    const std::int64_t quarterDays = 4 * (dayNumber + daysBeforeDayZero) - 1;
    const std::int64_t century = floorDivide(quarterDays, daysIn400Years);
    // Moves to the last quarter of the same day, so that the division by 1461 changes year exactly
    // after day 365, 730 and 1095 of each four years.
    const std::int64_t inCentury = (quarterDays - daysIn400Years * century) / 4 * 4 + 3;
    const std::int64_t inYear = 5 * (inCentury % daysIn4Years / 4) + 2;  // in fifths of a day
    const auto year = static_cast<int>(100 * century + inCentury / daysIn4Years);
    const auto month = static_cast<int>(inYear / daysIn5Months);
    const auto day = static_cast<int>(inYear % daysIn5Months / 5 + 1);
    return month < 10 ? Date{month + 3, day, year} : Date{month - 9, day, year + 1};
}

// The second remainder brings negative day numbers into range: -1 gives 6, the Saturday before day
// 0.
int dow(int dayNumber) {
    return (dayNumber % 7 + 7) % 7;
}

std::string_view weekdayName(int weekday) {
    return weekday >= 0 && weekday < std::ssize(weekdayNames) ? weekdayNames[weekday] : std::string_view();
}

std::string_view monStr(int month) {
    return isMonth(month) ? monthNames[month - 1] : std::string_view();
}

}  // namespace kova
