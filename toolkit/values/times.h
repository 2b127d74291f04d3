#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/platform/clock.h"

namespace kova {

/// A time of day, rounded to the minute.
struct ClockTime {
    float hours = 0;   ///< 8:30 is 8.5
    std::string text;  ///< " 8:30"
};

/// Rounds decimal hours to the minute; a negative time is brought into the day.
ClockTime timeDec(float hours);

enum class TimeFault { None, InvalidTime, InvalidCharacter };

struct ParsedTime {
    ClockTime time;
    TimeFault fault = TimeFault::None;
};

/// Reads a time of day typed as 830, 8:30, 8.5 or 8P.
ParsedTime timeStr(std::string_view typed);
/// What line 25 says about a time that was refused.
std::string invalidTimeMessage(std::string_view typed, TimeFault fault);

/// A length of time in all its forms.
struct Duration {
    int minutes = 0;
    double hours = 0;
    std::string text;    ///< "3:45"
    std::string tenths;  ///< "3.7", cut and not rounded
};

/// A duration given in hours.
Duration timeSing(float hours);
/// A duration given in minutes.
Duration timeLong(int minutes);

struct ParsedDuration {
    int minutes = 0;
    double hours = 0;
    std::string text;  ///< hours and minutes, as long as the typed text unless the hours need more
};

/// Reads a duration typed as 1:30, 1.5 or 130; 60 to 99 minutes carry an hour. A negative one gives nothing.
std::optional<ParsedDuration> addTime(std::string_view typed);
/// Reads a long duration: minutes stay as typed, and the hours are rounded to hundredths.
std::optional<ParsedDuration> addLTime(std::string_view typed);
/// Reads a long duration in decimal hours, as a Hobbs meter counts: a plain number is whole hours.
std::optional<ParsedDuration> hobbsHoursIn(std::string_view typed);

/// "HH:MM:SS".
std::string timeOfDay(const LocalTime& now);
/// "HHMMSS", of which work files are named.
std::string timeStamp(const LocalTime& now);

}  // namespace kova
