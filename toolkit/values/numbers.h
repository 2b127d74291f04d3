#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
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

/// The two digits of each number from 0 to 99, one pair after another.
inline constexpr auto digitPairs = [] {
    std::array<char, 200> pairs{};
    for (int n = 0; n < 100; ++n) {
        pairs[2 * n] = static_cast<char>('0' + n / 10);
        pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
    }
    return pairs;
}();

/// Writes the digits of a whole number in place, so that they end at `end`, and returns where they begin.
/// Reports write figures on every line, and so make no string for them. At most 20 are written.
inline char* placeDigits(char* end, std::uint64_t number) {
    char* first = end;
    for (; number >= 100; number /= 100) {
        first -= 2;
        std::memcpy(first, &digitPairs[2 * (number % 100)], 2);
    }
    if (number >= 10) {
        first -= 2;
        std::memcpy(first, &digitPairs[2 * number], 2);
    } else {
        *--first = static_cast<char>('0' + number);
    }
    return first;
}

/// The same for a count of units of the last decimal, with the point before the decimals, and a 0 in front of
/// it when there is no whole part: 5 with two decimals is "0.05".
inline char* placeDigits(char* end, std::uint64_t units, int decimals, char point = '.') {
    char* first = end;
    for (int decimal = 0; decimal < decimals; ++decimal, units /= 10) {
        *--first = static_cast<char>('0' + units % 10);
    }
    if (decimals > 0) *--first = point;
    return placeDigits(first, units);
}

/// The same for a whole number of either sign, with a minus in front of a negative one.
inline char* placeSignedDigits(char* end, std::int64_t value) {
    const auto magnitude = static_cast<std::uint64_t>(value);
    char* first = placeDigits(end, value < 0 ? 0 - magnitude : magnitude);
    if (value < 0) *--first = '-';
    return first;
}

/// A short text, such as a figure, written in place from the end of its room, as placeDigits writes.
template <std::size_t room>
class PlacedText {
public:
    std::string_view text() const { return {chars_.data() + first_, room - first_}; }
    /// The end of the room, where the text ends.
    char* roomEnd() { return chars_.data() + room; }
    /// Makes what stands from `first` to the end of the room the text.
    void startAt(const char* first) { first_ = static_cast<std::size_t>(first - chars_.data()); }
    /// Blanks in front of the text up to a width that the room holds. A longer text stays whole.
    void padTo(std::size_t width) {
        assert(width <= room);
        for (; room - first_ < width; --first_) chars_[first_ - 1] = ' ';
    }

private:
    std::array<char, room> chars_;
    std::size_t first_ = room;
};

/// `part / whole`, or 0 when the whole is not above 0.
constexpr double ratio(double part, double whole) {
    return whole > 0 ? part / whole : 0;
}

}  // namespace kova
