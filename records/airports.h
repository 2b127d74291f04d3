#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/tables/table.h"
#include "toolkit/values/coordinates.h"

namespace kova {

/// One airport of AIRPORTS.DAT.
struct AirportRec : Record<80> {
    static constexpr TextField code{1, 4};
    static constexpr TextField city{5, 24};  ///< a state may follow a comma
    static constexpr TextField latitude{29, 8};
    static constexpr TextField longitude{37, 8};
    static constexpr TextField elevation{45, 5};
    static constexpr TextField runway{50, 5};
    static constexpr TextField timeZone{55, 3};
    static constexpr TextField magneticVariation{58, 4};
    static constexpr TextField spare{62, 19};

    /// Where the airport lies.
    Coordinates airCoord() const { return {coordDeg((*this)[latitude]), coordDeg((*this)[longitude])}; }
};

Table openAirports(Console& console, Files& files);

/// The airport with this code; a short code is also tried with "K" in front.
std::optional<AirportRec> findAirport(Table& airports, std::string_view code);

/// Whether two codes are equal, or one is the other with "K" in front.
bool airportMatch(std::string_view one, std::string_view other);

/// What all the codes that match each other have in common, for use as the key of a hash table.
std::string airportKey(std::string_view code);
/// The same key for a code no longer than an airport's, without a text: a report finds its pairs by it.
std::array<char, AirportRec::code.width> shortAirportKey(std::string_view code);

}  // namespace kova
