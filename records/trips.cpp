#include "records/trips.h"

namespace kova {
namespace {

bool isDigitOrBlank(char character) {
    return character == ' ' || (character >= '0' && character <= '9');
}

/// Before crew grids a leg had two pilots: the first flew it and took the instrument time.
LegCrew crewOfOldLeg(const TripLeg& leg, LegCrew crew) {
    for (const int position : {1, 5, 6, 7}) crew[position - 1] = leg[TripLeg::oldCrewCode(1)];
    crew[1] = leg[TripLeg::oldCrewCode(2)];
    return crew;
}

}  // namespace

std::optional<int> TripLeg::chargeRecordNumber() const {
    const int number = count(chargeRecord);
    return number > 0 ? std::optional(number) : std::nullopt;
}

bool isTripHeader(std::string_view record) {
    // The slashes alone will not do: a leg's distance and crew grid can hold the same two bytes.
    constexpr std::string_view shape =
        "999999"
        "99/99/99";
    return record.size() >= shape.size() &&
           std::equal(shape.begin(), shape.end(), record.begin(), [](char wanted, char found) {
               return wanted == '/' ? found == '/' : isDigitOrBlank(found);
           });
}

LegCrew crewOf(const TripHdr& header, const TripLeg& leg) {
    LegCrew crew;
    crew.fill(blanks(TripHdr::crewCode.first.width));
    if (!header.hasCrewGrid()) return crewOfOldLeg(leg, crew);
    if (leg.isBlank(TripLeg::crewGrid)) return crew;

    int digits = leg[TripLeg::crewGrid];
    for (int position = crewPositions; position >= 1; --position, digits /= 10) {
        const int slot = digits % 10;
        if (slot >= 1 && slot <= crewSlots) crew[position - 1] = header[TripHdr::crewCode(slot)];
    }
    return crew;
}

}  // namespace kova
