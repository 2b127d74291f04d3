#pragma once

#include <optional>
#include <string>

#include "toolkit/forms/form.h"

namespace kova {

/// F2: the calendar for a date, the pick list for a code, an apology for anything else. Returns the text that
/// the user chose for the field.
std::optional<std::string> fieldHelp(Form& form, const Field& field);

}  // namespace kova
