#pragma once

#include <string_view>

#include "reports/ops_tally.h"

namespace kova {

/// "Setup Reports": the company's name and the options of the reports, which hold as soon as they are saved.
void reptSetup(OpsTally& program, std::string_view reptTitle);

}  // namespace kova
