#include "reports/common/whole_number.h"

#include <cstdint>
#include <cstring>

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

}  // namespace kova
