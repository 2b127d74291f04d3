/*
 * Converts between typed text, decimal hours, and hours with minutes, using HoursMinutes as the
 * form in between. A time of day passes from timeParts through onThe24HourClock to timeDec, which
 * rounds it and writes the text. Durations go through durationParts instead, and addTime and
 * addLTime then differ in how they treat fractions and surplus minutes. No state is kept between
 * calls.
 */
#include "toolkit/values/times.h"

#include <algorithm>
#include <cmath>

#include "toolkit/values/numbers.h"
#include "toolkit/values/text.h"

namespace kova {
namespace {

/// The most hours whose minutes an int can count.
constexpr double mostHours = 30'000'000;

struct HoursMinutes {
    int hours = 0;
    int minutes = 0;

    int total() const { return hours * 60 + minutes; }
    /// The text, with blanks in front up to the width.
    std::string text(int width = 0) const {
        return padLeft(decimalText(hours) + ':' + twoDigits(minutes), width);
    }
};

HoursMinutes toTheMinute(float hours) {
    const double limited = std::isnan(hours) ? 0 : std::clamp<double>(hours, -mostHours, mostHours);
    const int whole = floorToInt(limited);
    const int minutes = roundToInt(static_cast<float>(limited - whole) * 60);
    // Rounding can reach a full hour: 1.9999 must become 2:00 and not 1:60.
    return minutes == 60 ? HoursMinutes{whole + 1, 0} : HoursMinutes{whole, minutes};
}

/// A typed time of day, taken apart.
struct TimeParts {
    std::string before;  ///< the digits before the separator
    std::string after;
    char separator = '\0';
    char halfOfDay = '\0';  ///< 'A', 'P' or none
};

std::optional<TimeParts> timeParts(std::string_view typed) {
    TimeParts parts;
    for (const char character : upper(typed)) {
        if (character == 'A' || character == 'P') {
            // Reading ends at the letter, so the M of "8PM" is never tested and refused.
            parts.halfOfDay = character;
            break;
        }
        if (isDigit(character)) {
            (parts.separator == '\0' ? parts.before : parts.after) += character;
        } else if (contains(":.", character) && parts.separator == '\0') {
            // Only the first separator is taken. A second one falls through to the refusal below,
            // as in "8:30:00".
            parts.separator = character;
        } else if (character != ' ') {
            return std::nullopt;
        }
    }
    return parts;
}

HoursMinutes onThe24HourClock(const TimeParts& parts) {
    HoursMinutes time{floorToInt(valueOf(parts.before)), floorToInt(valueOf(parts.after))};
    const bool wholeHour = parts.halfOfDay != '\0' && time.hours < 100;
    // Without a separator the last two digits are minutes, so 830 is 8:30 and a bare 8 is 0:08.
    // With A or P a number below 100 is whole hours instead: 8P is 20:00, while 830P is still
    // split and becomes 20:30.
    if (parts.separator == '\0' && !wholeHour) time = {time.hours / 100, time.hours % 100};
    // Noon and midnight are the exceptions: 12P stays 12 and 12A becomes 0.
    if (parts.halfOfDay == 'P' && time.hours < 12) time.hours += 12;
    if (parts.halfOfDay == 'A' && time.hours == 12) time.hours = 0;
    return time;
}

/// A typed duration: whole hours, and either minutes or a decimal fraction.
struct DurationParts {
    int hours = 0;
    int minutes = 0;
    double fraction = 0;
};

std::optional<DurationParts> durationParts(std::string_view typed) {
    const std::string text = trim(typed);
    const int length = lengthOf(text);
    const auto wholeOf = [](std::string_view part) { return floorToInt(std::min(valueOf(part), mostHours)); };

    DurationParts parts;
    if (const std::size_t colon = text.find(':'); colon != std::string::npos) {
        // Two places are taken from the right, so "1:5" is one hour and five minutes.
        parts = {wholeOf(text), wholeOf(rightJustify(text.substr(colon + 1), 2))};
    } else if (const std::size_t point = text.find('.'); point != std::string::npos) {
        parts = {wholeOf(text.substr(0, point)), 0, std::fmod(valueOf(text.substr(point)), 1)};
    } else {
        // The last two characters are the minutes and what precedes them the hours: 130 is 1:30,
        // and 45 is minutes alone.
        parts = {wholeOf(mid(text, 1, length - 2)), wholeOf(rightJustify(text, 2))};
    }

    // "-0:30" has no negative part once it is split, so the minus sign itself has to be looked at.
    const bool negative = valueOf(text) < 0 || parts.hours < 0 || parts.minutes < 0 ||
                          (text.starts_with('-') && parts.minutes > 0);
    return negative ? std::nullopt : std::optional(parts);
}

}  // namespace

ClockTime timeDec(float hours) {
    constexpr int textLength = 5;
    // Adds whole days until the time is no longer negative: -1.5 becomes 22.5.
    if (hours < 0) hours -= 24 * std::floor(hours / 24);
    const HoursMinutes time = toTheMinute(hours);
    // The hours are worked out again from the rounded minutes, so that number and text agree.
    return {static_cast<float>(time.hours + time.minutes / 60.0), rightJustify(time.text(), textLength)};
}

ParsedTime timeStr(std::string_view typed) {
    const std::optional<TimeParts> parts = timeParts(typed);
    if (!parts) return {.fault = TimeFault::InvalidCharacter};
    const HoursMinutes time = onThe24HourClock(*parts);
    const bool decimal = parts->separator == '.';
    // After a point the digits are a fraction and not minutes, so the limit of 59 does not apply:
    // 8.75 is accepted and becomes 8:45.
    if (time.hours > 23 || (!decimal && time.minutes > 59)) return {.fault = TimeFault::InvalidTime};
    const double fraction = decimal ? valueOf('.' + parts->after) : time.minutes / 60.0;
    return {timeDec(static_cast<float>(time.hours + fraction))};
}

std::string invalidTimeMessage(std::string_view typed, TimeFault fault) {
    if (fault == TimeFault::InvalidCharacter) {
        return join("INVALID CHARACTER IN ", typed, " PLEASE RE-ENTER.", blanks(36));
    }
    return join("INVALID TIME = ", typed, " (Press ESC to re-enter time or F10 to Quit)");
}

Duration timeSing(float hours) {
    return timeLong(toTheMinute(hours).total());
}

Duration timeLong(int minutes) {
    const std::string_view sign = minutes < 0 ? "-" : "";
    // The sign is kept apart because -30 / 60 is 0 and would lose it; the text has to be "-0:30".
    // Minutes below 60 divided by 6 give a single digit, so 225 minutes have the tenths "3.7".
    const HoursMinutes length{std::abs(minutes / 60), std::abs(minutes % 60)};
    return {minutes, minutes / 60.0, join(sign, length.text()),
            join(sign, decimalText(length.hours), '.', decimalText(length.minutes / 6))};
}

std::optional<ParsedDuration> addTime(std::string_view typed) {
    constexpr double allowance = 0.0006;  // so that 1.08333 is five minutes and not four
    const std::optional<DurationParts> parts = durationParts(typed);
    if (!parts) return std::nullopt;
    const int minutes = parts->minutes + floorToInt(parts->fraction * 60 + allowance);
    // Surplus minutes move into the hours, so 1:75 becomes 2:15. The decimal hours below keep the
    // typed fraction uncut.
    const HoursMinutes length{parts->hours + minutes / 60, minutes % 60};
    return ParsedDuration{length.total(), parts->hours + parts->minutes / 60.0 + parts->fraction,
                          length.text(lengthOf(typed))};
}

std::optional<ParsedDuration> addLTime(std::string_view typed) {
    constexpr int shortestText = 5;
    const std::optional<DurationParts> parts = durationParts(typed);
    if (!parts) return std::nullopt;
    const HoursMinutes length{parts->hours, parts->minutes + roundToInt(shiftPoint(parts->fraction * 60, 0))};
    // Minutes divided by 0.6 are hundredths of an hour: 100 minutes give 166.67, rounded to 167,
    // and so 1.67 hours.
    return ParsedDuration{length.total(), std::rint(length.total() / 0.6) / 100,
                          length.text(std::max(lengthOf(typed), shortestText))};
}

std::optional<ParsedDuration> hobbsHoursIn(std::string_view typed) {
    const bool plain = !contains(typed, ':') && !contains(typed, '.');
    // Without the added point, 1234 would be read as 12 hours and 34 minutes.
    return plain ? addLTime(trim(typed) + ".0") : addLTime(typed);
}

std::string timeOfDay(const LocalTime& now) {
    return join(twoDigits(now.hour), ':', twoDigits(now.minute), ':', twoDigits(now.second));
}

std::string timeStamp(const LocalTime& now) {
    return join(twoDigits(now.hour), twoDigits(now.minute), twoDigits(now.second));
}

}  // namespace kova
