#pragma once

// "Other Reports": a list, kept by the users, of further report programs and of built-in reports.

#include <optional>
#include <string>

#include "reports/ops_tally.h"

namespace kova {

/// Lets the user keep the list and choose from it. A program is handed over to; for a built-in report the
/// result is its name, in the case in which it is stored.
std::optional<std::string> otherRpts(OpsTally& app);

}  // namespace kova
