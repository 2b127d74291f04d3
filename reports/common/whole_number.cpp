#include "reports/common/whole_number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "toolkit/values/numbers.h"

namespace kova {
namespace {

// Below this a double holds every whole number, and numFmt's rounding leaves it as it is.
constexpr double exactBelow = 1e15;

}  // namespace

void placeFitted(std::span<char> field, std::string_view text) {
    if (text.size() > field.size()) {
        std::ranges::fill(field, '*');
        return;
    }
    const auto blanks = static_cast<std::ptrdiff_t>(field.size() - text.size());
    std::ranges::fill(field.first(blanks), ' ');
    std::ranges::copy(text, field.begin() + blanks);
}

bool placeWholeNumber(std::span<char> field, double value) {
    if (!(value >= 0 && value < exactBelow)) return false;
    const auto number = static_cast<std::uint64_t>(value);
    if (static_cast<double>(number) != value) return false;
    if (field.empty() || value >= powerOfTen(std::ssize(field))) {  // more digits than the field has room for
        std::ranges::fill(field, '*');
    } else {
        std::fill(field.data(), placeDigits(field.data() + field.size(), number), ' ');
    }
    return true;
}

bool placeFixedNumber(std::span<char> field, double value, int decimals) {
    constexpr int mostDecimals = 9;
    if (!(value >= 0) || decimals < 1 || decimals > mostDecimals) return false;
    const double units = std::floor(shiftPoint(value, decimals) + 0.5);
    if (!(units < exactBelow)) return false;
    std::array<char, 24> room;
    char* const end = room.data() + room.size();
    const char* first = placeDigits(end, static_cast<std::uint64_t>(units), decimals);
    if (*first == '0') ++first;  // numFmt writes the whole part only when it is not 0
    placeFitted(field, std::string_view(first, end));
    return true;
}

}  // namespace kova
