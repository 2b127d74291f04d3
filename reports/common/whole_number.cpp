#include "reports/common/whole_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kova {

bool placeWholeNumber(std::span<char> field, double value) {
    // Below this a double holds every whole number, and numFmt's rounding leaves it as it is.
    constexpr double exactBelow = 1e15;
    if (!(value >= 0 && value < exactBelow) || std::floor(value) != value) return false;
    std::array<char, 24> digits;
    const char* const end = std::to_chars(digits.begin(), digits.end(), static_cast<std::int64_t>(value)).ptr;
    const auto length = static_cast<std::size_t>(end - digits.data());
    if (length > field.size()) {
        std::memset(field.data(), '*', field.size());
        return true;
    }
    std::memset(field.data(), ' ', field.size() - length);
    std::memcpy(field.data() + field.size() - length, digits.data(), length);
    return true;
}

}  // namespace kova
