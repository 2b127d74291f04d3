#pragma once

// An aircraft's company/department texts. The file only ever grows, so a text keeps its number for good.

#include <optional>
#include <string>
#include <string_view>

#include "flightlog/logsheet/logsheet.h"

namespace kova {

/// The text with this number, if there is one.
std::optional<std::string> deptText(const Logsheet& sheet, int number);

/// The number of a text, which is added if it is new. 0 when the file cannot take it, after telling the user.
int deptTextNumber(const Logsheet& sheet, std::string_view text);

}  // namespace kova
