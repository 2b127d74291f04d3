#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kova {

/// A place on the earth in degrees; north and west are positive.
struct Coordinates {
    float latitude = 0;
    float longitude = 0;
};

/// A typed latitude in its stored form "N 3950.1", or nothing when it is refused.
std::optional<std::string> latCheck(std::string_view typed);
/// A typed longitude in its stored form "W 8852.1", or nothing when it is refused.
std::optional<std::string> lonCheck(std::string_view typed);

/// The signed degrees of a stored coordinate; 0 when it has no hemisphere letter.
float coordDeg(std::string_view text);

}  // namespace kova
