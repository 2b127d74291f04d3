#pragma once

// The tables that charging reads. Their numbers are stored as right-justified text.

#include <string_view>

#include "toolkit/tables/table.h"

namespace kova {

inline constexpr std::string_view siflFile = "SIFL.DAT";

/// The Standard Industry Fare Level from one date on. The file is in date order.
struct SiflRec : Record<60> {
    static constexpr TextField effectiveDate{1, 8};
    static constexpr TextField rateTo500{9, 8};  ///< per statute mile
    static constexpr TextField rateTo1500{17, 8};
    static constexpr TextField rateBeyond{25, 8};
    static constexpr TextField terminalCharge{33, 8};
    static constexpr TextField spare{41, 14};
    static constexpr TextField dateKey{55, 6};
};

inline constexpr std::string_view cityPairFile = "STDCHARG.DAT";

/// The fixed charge for one passenger from one airport to another.
struct CityPairRec : Record<40> {
    static constexpr TextField from{1, 4};
    static constexpr TextField to{5, 4};
    static constexpr TextField comment{9, 20};
    static constexpr TextField charge{29, 6};
    static constexpr TextField spare{35, 6};
};

inline constexpr std::string_view radiusFile = "CHGRATES.DAT";
inline constexpr int radiusBands = 17;

/// The rate for one band of distances, in the company's unit.
struct RadiusRec : Record<16> {
    static constexpr TextField from{1, 4};
    static constexpr TextField to{5, 4};
    static constexpr TextField rate{9, 8};
};

/// A reason for a passenger's flight, in REASONCD.DAT.
struct ReasonRec : Record<32> {
    static constexpr TextField code{1, 2};
    static constexpr TextField comment{3, 30};
};

Table reasonOpen(Console& console, Files& files);

}  // namespace kova
