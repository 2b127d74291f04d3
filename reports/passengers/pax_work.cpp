#include "reports/passengers/pax_work.h"

#include <cmath>
#include <cstring>

namespace kova {
namespace {

constexpr TextField legFigures = stretch(PaxWorkRec::time, PaxWorkRec::distance);

/// A passenger code as a number, to tally by.
std::uint64_t codeNumber(std::string_view code) {
    static_assert(PaxWorkRec::passenger.width <= sizeof(std::uint64_t));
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
    if (lineCount_++ == 0 || line.raw(legFigures) != leg_.raw(legFigures)) {
        leg_ = line;
        legDistance_ = line.amount(PaxWorkRec::distance);
        legMinutes_ = line.minutes();
    }
    Travel& travel = travelOf(codeNumber(line[PaxWorkRec::passenger]));
    travel.distance = std::rint(travel.distance + legDistance_);
    travel.minutes += legMinutes_;
}

std::map<std::string, PaxTravels::Travel> PaxTravels::byCode() const {
    std::map<std::string, Travel> travels;
    for (const Place& place : places_) {
        if (place.taken) travels.emplace(codeText(place.code), place.travel);
    }
    return travels;
}

PaxTravels::Travel& PaxTravels::travelOf(std::uint64_t code) {
    std::size_t place = placeOf(code);
    if (places_[place].taken) return places_[place].travel;
    if (2 * (passengerCount_ + 1) > places_.size()) {
        std::vector<Place> taken(2 * places_.size());
        taken.swap(places_);
        for (const Place& old : taken) {
            if (old.taken) places_[placeOf(old.code)] = old;
        }
        place = placeOf(code);
    }
    ++passengerCount_;
    places_[place] = {.code = code, .taken = true};
    return places_[place].travel;
}

std::size_t PaxTravels::placeOf(std::uint64_t code) const {
    const std::size_t mask = places_.size() - 1;
    std::size_t place = (code * 0x9E37'79B9'7F4A'7C15) >> 32 & mask;  // Fibonacci hashing
    while (places_[place].taken && places_[place].code != code) place = (place + 1) & mask;
    return place;
}

}  // namespace kova
