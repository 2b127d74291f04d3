/*
 * Adds up distance and minutes by passenger as the lines arrive, tallying by the bytes of the code
 * held as a number, which is turned back into text when the totals are read.
 */
#include "reports/passengers/pax_work.h"

#include <cmath>
#include <cstring>

namespace kova {
namespace {

constexpr TextField legFigures = stretch(PaxWorkRec::time, PaxWorkRec::distance);

/// A passenger code as a number, to tally by.
std::uint64_t codeNumber(std::string_view code) {
    static_assert(PaxWorkRec::passenger.width <= sizeof(std::uint64_t));
    // Starting from zero fixes the three bytes beyond the five of the code, so equal codes give
    // equal numbers.
    std::uint64_t number = 0;
    std::memcpy(&number, code.data(), code.size());
    return number;
}

std::string codeText(std::uint64_t number) {
    std::string code(PaxWorkRec::passenger.width, ' ');
    std::memcpy(code.data(), &number, code.size());
    return code;
}

}  // namespace

void PaxTravels::add(const PaxWorkRec& line) {
    // A following leg with the same time and distance bytes can reuse the figures, since they
    // would read the same. The count test covers the first line, when leg_ holds none yet.
    if (lineCount_++ == 0 || line.raw(legFigures) != leg_.raw(legFigures)) {
        leg_ = line;
        legDistance_ = line.amount(PaxWorkRec::distance);
        legMinutes_ = line.minutes();
    }
    Travel& travel = travels_[codeNumber(line[PaxWorkRec::passenger])];
    travel.distance = std::rint(travel.distance + legDistance_);
    travel.minutes += legMinutes_;
}

std::map<std::string, PaxTravels::Travel> PaxTravels::byCode() const {
    std::map<std::string, Travel> travels;
    travels_.inOrder(
        [&](std::uint64_t code, const Travel& travel) { travels.emplace(codeText(code), travel); });
    return travels;
}

}  // namespace kova
