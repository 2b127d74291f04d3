#pragma once

// With security on, a sign-on program outside the system says who the user is and what the user may start.

#include "toolkit/files/record.h"
#include "toolkit/station/station.h"

namespace kova {

/// What the sign-on program publishes.
struct SignOnBlock : Record<41> {
    static constexpr int highestUser = 255;

    static constexpr Int16Field userNo{1};
    static constexpr TextField rights{3, 39};  ///< an "N" at position n refuses function n
};

/// The positions of the rights that guard programs.
enum class Right { None = 0, TripKeep = 13, OpsTally = 14, DutyBook = 15 };

inline constexpr std::string_view accessDeniedText = "Access Denied";

/// Takes the user and the rights from the sign-on block. Without a valid one the program ends.
void signOn(Station& station);

/// Without security everybody has every right.
bool hasRight(const Settings& settings, Right right);
/// Ends the program unless the user has the right.
void requireRight(Console& console, Right right);

}  // namespace kova
