/*
 * Checks typed latitudes and longitudes, brings them to a stored form of a hemisphere letter and
 * seven characters, and turns stored text into signed degrees. Degrees and minutes are written
 * together as one number, with tenths of a minute after the point.
 */
#include "toolkit/values/coordinates.h"

#include <algorithm>

#include "toolkit/values/numbers.h"
#include "toolkit/values/text.h"

namespace kova {
namespace {

struct Axis {
    std::string_view hemispheres;
    int wholeDigits;  ///< of degrees and minutes together
    // Compared with degrees and minutes read as one number, not with degrees.
    double largest;
};

constexpr Axis latitude{"NS", 4, 9999};
constexpr Axis longitude{"EW", 5, 18999};
constexpr int numberLength = 7;

std::optional<std::string> checkCoordinate(std::string_view typed, const Axis& axis) {
    if (typed.empty() || !contains(axis.hemispheres, typed.front())) return std::nullopt;
    std::string number = trim(typed.substr(1));
    if (!contains(number, '.')) {
        // Without a point, the digits after wholeDigits are tenths: N39501 becomes 3950.1. A
        // longitude below 100 degrees then needs its leading zero, as in W088521 for 08852.1.
        number = mid(number, 1, axis.wholeDigits) + '.' + mid(number, axis.wholeDigits + 1, 1);
    }
    if (number.ends_with('.')) number += '0';
    const double value = valueOf(number);
    if (lengthOf(number) > numberLength || value < 1 || value > axis.largest) return std::nullopt;
    return typed.front() + rightJustify(number, numberLength);
}

/// The degrees of a number written as DDMM.t or DDMM.
double unsignedDegrees(std::string digits) {
    constexpr double most = 1e6;  // keeps a garbled text within a float
    if (const std::size_t point = digits.find('.'); point != std::string::npos && point > 0) {
        digits.erase(point, 1);
    } else {
        digits += '0';
    }
    // The digits are split from the right: 3950.1 becomes 39501, which is 39 + 50/60 + 1/600, or
    // 39.835 degrees.
    const int length = lengthOf(digits);
    return std::clamp(valueOf(mid(digits, 1, length - 3)), -most, most) +
           valueOf(mid(digits, length - 2, 2)) / 60 + valueOf(mid(digits, length, 1)) / 600;
}

}  // namespace

std::optional<std::string> latCheck(std::string_view typed) {
    return checkCoordinate(typed, latitude);
}

std::optional<std::string> lonCheck(std::string_view typed) {
    return checkCoordinate(typed, longitude);
}

float coordDeg(std::string_view text) {
    for (const char hemisphere : {'N', 'S', 'E', 'W'}) {
        const std::size_t at = text.find(hemisphere);
        if (at == std::string_view::npos) continue;
        const double degrees = unsignedDegrees(trim(join(text.substr(0, at), text.substr(at + 1))));
        // South and east count as negative, so E 1030.0 gives -10.5.
        return static_cast<float>(contains("SE", hemisphere) ? -degrees : degrees);
    }
    return 0;
}

}  // namespace kova
