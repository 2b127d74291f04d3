#pragma once

// The texts by which these tests know that a screen is up.

#include <string_view>

namespace kova::test {

inline constexpr std::string_view cover = "K O V A";
inline constexpr std::string_view hints = "Press ? for more help.";  ///< beneath the menu bar
inline constexpr std::string_view logsheetMenu = "Change Logsheet Date/Number";
inline constexpr std::string_view aircraftPick = "Move Cursor to Aircraft Number";
inline constexpr std::string_view modifyMenu = "Modify Option";
inline constexpr std::string_view typeWindow = "Select Type of Leg";

}  // namespace kova::test
