#pragma once

#include <optional>
#include <string_view>

namespace kova {

/// Distances are stored in nautical miles, and charged and shown in any of these.
enum class DistUnit : char { NauticalMiles = 'N', StatuteMiles = 'S', Kilometres = 'K' };

constexpr std::optional<DistUnit> distUnitOf(char letter) {
    if (letter != 'N' && letter != 'S' && letter != 'K') return std::nullopt;
    return static_cast<DistUnit>(letter);
}

/// What one nautical mile is in the unit.
constexpr float distFactor(DistUnit unit) {
    if (unit == DistUnit::StatuteMiles) return 1.1508F;
    return unit == DistUnit::Kilometres ? 1.852F : 1.0F;
}

constexpr std::string_view distAbbr(DistUnit unit) {
    if (unit == DistUnit::StatuteMiles) return "SM";
    return unit == DistUnit::Kilometres ? "KM" : "NM";
}

/// The unit over a column of distances, 4 characters.
constexpr std::string_view distHeading(DistUnit unit) {
    if (unit == DistUnit::StatuteMiles) return "S.M.";
    return unit == DistUnit::Kilometres ? " KM " : "N.M.";
}

/// The unit as a report's line names it, 13 characters.
constexpr std::string_view distCaption(DistUnit unit) {
    if (unit == DistUnit::StatuteMiles) return "MILE (S.M.)  ";
    return unit == DistUnit::Kilometres ? "KILOMETER    " : "MILE (N.M.)  ";
}

constexpr std::string_view distName(DistUnit unit) {
    if (unit == DistUnit::StatuteMiles) return "Statute Miles";
    return unit == DistUnit::Kilometres ? "Kilometers" : "Nautical Miles";
}

}  // namespace kova
