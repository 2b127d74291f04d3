#include "reports/common/whole_number.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "toolkit/values/numbers.h"

namespace kova {

bool placeWholeNumber(std::span<char> field, double value) {
    // Below this a double holds every whole number, and numFmt's rounding leaves it as it is.
    constexpr double exactBelow = 1e15;
    if (!(value >= 0 && value < exactBelow)) return false;
    auto number = static_cast<std::uint64_t>(value);
    if (static_cast<double>(number) != value) return false;
    // The digits go in from the right; one too many turns the whole field into stars.
    char* const begin = field.data();
    char* place = begin + field.size();
    do {
        if (place == begin) {
            std::memset(begin, '*', field.size());
            return true;
        }
        *--place = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number != 0);
    std::memset(begin, ' ', static_cast<std::size_t>(place - begin));
    return true;
}

bool placeFixedNumber(std::span<char> field, double value, int decimals) {
    constexpr double exactBelow = 1e15;
    constexpr int mostDecimals = 9;
    if (!(value >= 0) || decimals < 1 || decimals > mostDecimals) return false;
    const double units = std::floor(shiftPoint(value, decimals) + 0.5);
    if (!(units < exactBelow)) return false;
    // numFmt writes the decimals after a point, and the whole part before it only when it is not 0.
    auto number = static_cast<std::uint64_t>(units);
    std::array<char, 32> text;
    char* const end = text.data() + text.size();
    char* start = end;
    for (int decimal = 0; decimal < decimals; ++decimal) {
        *--start = static_cast<char>('0' + number % 10);
        number /= 10;
    }
    *--start = '.';
    for (; number != 0; number /= 10) *--start = static_cast<char>('0' + number % 10);
    const auto length = static_cast<std::size_t>(end - start);
    if (length > field.size()) {
        std::memset(field.data(), '*', field.size());
        return true;
    }
    std::memset(field.data(), ' ', field.size() - length);
    std::memcpy(field.data() + field.size() - length, start, length);
    return true;
}

}  // namespace kova
