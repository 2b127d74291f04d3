#pragma once

#include <optional>

#include "toolkit/screen/console.h"
#include "toolkit/values/dates.h"

namespace kova {

/// How a month marks the date's day.
enum class DayMark { None, Plain, Blinking };

/// Draws a date's month in a box of 10 rows by 24 columns.
void calMonth(Console& console, Position corner, const Date& date, DayMark mark);

/// Draws three months side by side. The date's month comes first, or second when it lies in the future.
void cal3Months(Console& console, int row, const Date& date, DayMark mark);

/// Lets the user choose a date, which has a four-digit year. The screen is left as it was found.
std::optional<Date> calendar(Console& console, Position corner, const Date& start);

}  // namespace kova
