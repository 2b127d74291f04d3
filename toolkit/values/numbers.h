#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kova {

/// The number that a text begins with, blanks ignored; 0 when it begins with none. Always finite.
double valueOf(std::string_view text);

/// The nearest integer, a half going to the even neighbour. What an int cannot hold gives its nearest limit.
int roundToInt(double value);
/// The largest integer not above the value, limited in the same way.
int floorToInt(double value);

/// A number's decimal text: "12", "-3", ".5", "348.6". A float has up to 7 digits, a double up to 16.
std::string decimalText(int value);
std::string decimalText(std::int64_t value);
std::string decimalText(float value);
std::string decimalText(double value);

/// The decimal text with its sign position: a blank in front unless the number is negative.
template <class Number>
std::string numberText(Number value) {
    std::string text = decimalText(value);
    return text.starts_with('-') ? text : ' ' + text;
}

/// The last two digits, with a leading zero: "07".
std::string twoDigits(int value);

/// The double that a float's decimal text stands for: 12.34F gives 12.34, not 12.340000152.
double throughText(float value);

/// `part / whole`, or 0 when the whole is not above 0.
constexpr double ratio(double part, double whole) {
    return whole > 0 ? part / whole : 0;
}

}  // namespace kova
