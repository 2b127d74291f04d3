#include "records/trips.h"

#include <tuple>

namespace kova {
namespace {

bool isDigitOrBlank(char character) {
    return character == ' ' || (character >= '0' && character <= '9');
}

/// Before crew grids a leg had two pilots: the first flew it and took the instrument time.
void crewOfOldLeg(const TripLeg& leg, CrewCodes& crew) {
    for (const int position : {1, 5, 6, 7}) crew[position - 1] = leg.raw(TripLeg::oldCrewCode(1));
    crew[1] = leg.raw(TripLeg::oldCrewCode(2));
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

CrewCodes crewCodesOf(const TripHdr& header, const TripLeg& leg) {
    // Copied whole, which is quicker than clearing the codes and filling them in.
    static constexpr CrewCodes nobodyAboard = [] {
        constexpr std::string_view nobody = "   ";
        static_assert(nobody.size() == TripHdr::crewCode.first.width);
        CrewCodes codes;
        codes.fill(nobody);
        return codes;
    }();
    CrewCodes codes = nobodyAboard;
    if (!header.hasCrewGrid()) {
        crewOfOldLeg(leg, codes);
    } else if (!leg.isBlank(TripLeg::crewGrid)) {
        int digits = leg[TripLeg::crewGrid];
        for (int position = crewPositions; position >= 1; --position, digits /= 10) {
            const int slot = digits % 10;
            if (slot >= 1 && slot <= crewSlots) codes[position - 1] = header.raw(TripHdr::crewCode(slot));
        }
    }
    return codes;
}

LegCrew crewOf(const TripHdr& header, const TripLeg& leg) {
    return std::apply([](auto... code) { return LegCrew{std::string(code)...}; }, crewCodesOf(header, leg));
}

}  // namespace kova
