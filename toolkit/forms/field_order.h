#pragma once

// Where the cursor goes between the fields of a form. Fields count from 1.

#include <functional>
#include <optional>
#include <span>

#include "toolkit/forms/field.h"

namespace kova {

enum class Move { Next, Previous, Up, Down, First, Last };

/// The field that a move from field `from` ends on. Fields that cannot be entered are passed by, and at
/// either end of the form the cursor turns back. Nothing when no field at all can be entered.
std::optional<int> destination(std::span<const Field> fields, int from, Move move,
                               const std::function<bool(const Field&)>& canEnter);

}  // namespace kova
