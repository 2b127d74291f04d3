#include "reports/common/whole_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace kova {

bool placeWholeNumber(std::span<char> field, double value) {
    // Below this a double holds every whole number, and numFmt's rounding leaves it as it is.
    constexpr double exactBelow = 1e15;
    if (!(value >= 0 && value < exactBelow) || std::floor(value) != value) return false;
    std::array<char, 24> digits;
    const char* const end = std::to_chars(digits.begin(), digits.end(), static_cast<std::int64_t>(value)).ptr;
    const auto length = static_cast<std::size_t>(end - digits.data());
    if (length > field.size()) {
        std::ranges::fill(field, '*');
        return true;
    }
    std::ranges::fill(field.first(field.size() - length), ' ');
    std::ranges::copy(digits.data(), end, field.end() - static_cast<std::ptrdiff_t>(length));
    return true;
}

}  // namespace kova
