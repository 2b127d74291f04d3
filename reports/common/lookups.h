#pragma once

// What the reports print in place of a code.

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/tables/table.h"

namespace kova {

/// A passenger's name, or `otherwise` for a code that is not on file.
std::string paxNameOr(Table& passengers, std::string_view code, std::string_view otherwise);
/// A passenger's own company and department; nothing for a code that is not on file.
std::optional<std::string> ownDepartment(Table& passengers, std::string_view code);
/// An airport's city, or the code itself when it is not on file.
std::string cityOf(Table& airports, std::string_view code);

}  // namespace kova
