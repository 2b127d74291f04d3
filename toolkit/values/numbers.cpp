#include "toolkit/values/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "toolkit/values/text.h"

namespace kova {
namespace {

constexpr int floatDigits = 7;
constexpr int doubleDigits = 16;

/// Room for the digits of the largest double.
using NumberBuffer = std::array<char, 320>;

int limitedToInt(double whole) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

/// The decimal text of a number rounded to so many significant digits.
std::string significantText(double value, int significant) {
    if (value == 0 || !std::isfinite(value)) return "0";
    NumberBuffer buffer;
    const char* end = std::to_chars(buffer.begin(), buffer.end(), std::abs(value),
                                    std::chars_format::scientific, significant - 1)
                          .ptr;
    const std::string_view scientific(buffer.data(), end);  // "d.ddde+xx"
    const int wholeDigits = roundToInt(valueOf(scientific.substr(significant + 2))) + 1;
    std::string digits = join(scientific.front(), scientific.substr(2, significant - 1));
    digits.erase(digits.find_last_not_of('0') + 1);

    if (wholeDigits >= lengthOf(digits)) {
        digits.resize(wholeDigits, '0');
    } else if (wholeDigits > 0) {
        digits.insert(wholeDigits, 1, '.');
    } else {
        digits.insert(0, '.' + repeated('0', -wholeDigits));
    }
    return value < 0 ? '-' + digits : digits;
}

}  // namespace

double valueOf(std::string_view text) {
    NumberBuffer number;
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size() && length < number.size(); ++i) {
        const char character = upper(text[i]);
        if (character == ' ') continue;
        if (isDigit(character) || contains(".-+", character)) {
            number[length++] = character;
        } else if (contains("ED", character) && i + 1 < text.size() && contains("-+", text[i + 1])) {
            number[length++] = 'e';
        } else {
            break;
        }
    }
    const std::size_t first = length > 0 && number[0] == '+' ? 1 : 0;
    double value = 0;
    std::from_chars(number.data() + first, number.data() + length, value);
    return value + 0.0;  // never minus zero
}

int roundToInt(double value) {
    return limitedToInt(std::rint(value));
}

int floorToInt(double value) {
    return limitedToInt(std::floor(value));
}

std::string decimalText(int value) {
    return std::to_string(value);
}

std::string decimalText(std::int64_t value) {
    return std::to_string(value);
}

std::string decimalText(float value) {
    return significantText(value, floatDigits);
}

std::string decimalText(double value) {
    // Where fewer digits tell the number exactly, a sixteenth would only show binary error.
    std::string shorter = significantText(value, doubleDigits - 1);
    return valueOf(shorter) == value ? shorter : significantText(value, doubleDigits);
}

std::string twoDigits(int value) {
    const int lastTwo = std::abs(value % 100);
    return {static_cast<char>('0' + lastTwo / 10), static_cast<char>('0' + lastTwo % 10)};
}

double throughText(float value) {
    return valueOf(decimalText(value));
}

double shiftPoint(double value, int decimals) {
    constexpr double floatTellsHalvesBelow = 1e6;
    constexpr double doubleError = 1e-14;  // relative; enough for the error of a long sum

    const double scale = powerOfTen(decimals);
    const double shifted = value * scale;
    const double nearest = std::rint(shifted * 2) / 2;
    if (std::abs(shifted - nearest) <= std::abs(shifted) * doubleError) return nearest;
    // Only a value that a float holds can be the float nearest to the whole number or the half; the test
    // comes first, as it spares most amounts of a sum the division.
    const bool sameFloat = std::abs(shifted) < floatTellsHalvesBelow &&
                           static_cast<double>(static_cast<float>(value)) == value &&
                           static_cast<float>(nearest / scale) == value;
    return sameFloat ? nearest : shifted;
}

std::string fixedText(double units, int decimals, char point) {
    // Below this a whole number holds the units, whose digits are written in place.
    constexpr double integerLimit = 1e18;
    constexpr int mostPlacedDecimals = 19;
    const double magnitude = std::isfinite(units) ? std::abs(units) : 0;
    if (magnitude < integerLimit && decimals <= mostPlacedDecimals) {
        std::array<char, 24> room;
        char* const end = room.data() + room.size();
        return {placeDigits(end, static_cast<std::uint64_t>(magnitude), decimals, point), end};
    }
    NumberBuffer buffer;
    std::string text(buffer.data(),
                     std::to_chars(buffer.begin(), buffer.end(), magnitude, std::chars_format::fixed, 0).ptr);
    if (decimals <= 0) return text;
    if (lengthOf(text) <= decimals) text.insert(0, decimals + 1 - lengthOf(text), '0');
    text.insert(text.size() - decimals, 1, point);
    return text;
}

}  // namespace kova
