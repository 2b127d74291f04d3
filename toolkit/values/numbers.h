#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kova {

/// The number that a text begins with, blanks ignored; 0 when it begins with none. Always finite.
/// An exponent counts only with its sign, as in "1E+07".
double valueOf(std::string_view text);

/// The nearest integer, a half going to the even neighbour. What an int cannot hold gives its nearest limit.
int roundToInt(double value);
/// The largest integer not above the value, limited in the same way.
int floorToInt(double value);

/// A number's decimal text: "12", "-3", ".5", "348.6". A float has up to 7 digits, a double up to 16.
/// There is never an exponent, and what is not finite is "0".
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

/// 10 to the powers from 0 to 63, as a double holds them.
inline constexpr auto powersOfTen = [] {
    std::array<double, 64> powers{};
    long double power = 1;
    for (double& entry : powers) {
        entry = static_cast<double>(power);
        power *= 10;
    }
    return powers;
}();

/// 10 to a power from 0 to 63.
inline double powerOfTen(int exponent) {
    return powersOfTen[std::clamp<int>(exponent, 0, powersOfTen.size() - 1)];
}

/// `value` x 10^`decimals`, ready to be rounded. Where only binary error, a float's or a double's, keeps the
/// result from being a whole number or a half, it is exactly that: 1.005 and 1.005F both give 100.5.
double shiftPoint(double value, int decimals);

/// A count of tenths, hundredths and so on as a text: 5 with two decimals is "0.05". No sign is written.
std::string fixedText(double units, int decimals, char point = '.');

/// `part / whole`, or 0 when the whole is not above 0.
constexpr double ratio(double part, double whole) {
    return whole > 0 ? part / whole : 0;
}

}  // namespace kova
