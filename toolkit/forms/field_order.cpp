#include "toolkit/forms/field_order.h"

#include <algorithm>

namespace kova {
namespace {

using Fields = std::span<const Field>;

/// On the nearest row above, the leftmost field that reaches the column of `from`, else that row's last.
int above(Fields fields, int from) {
    const Field& origin = fields[from - 1];
    const Field* best = nullptr;
    int target = from - 1;
    for (int number = from - 1; number >= 1; --number) {
        const Field& field = fields[number - 1];
        const bool better = best == nullptr ? field.row < origin.row
                                            : field.row == best->row && field.col < best->col &&
                                                  field.col + field.length >= origin.col;
        if (!better || !field.inUse()) continue;
        best = &field;
        target = number;
    }
    return target;
}

/// On the nearest row below, the first field that reaches the column of `from`, else that row's last.
int below(Fields fields, int from) {
    const Field& origin = fields[from - 1];
    const Field* best = nullptr;
    int target = from + 1;
    for (int number = from + 1; number <= std::ssize(fields); ++number) {
        const Field& field = fields[number - 1];
        const bool better = best == nullptr ? field.row > origin.row
                                            : field.row == best->row && field.col > best->col &&
                                                  best->col + best->length < origin.col;
        if (!better || !field.inUse()) continue;
        best = &field;
        target = number;
    }
    return target;
}

/// One step, which may lead off either end of the form.
int step(Fields fields, int from, Move move) {
    switch (move) {
    case Move::Next: return from + 1;
    case Move::Previous: return from - 1;
    case Move::Up: return above(fields, from);
    case Move::Down: return below(fields, from);
    case Move::First: return 0;
    case Move::Last: break;
    }
    return static_cast<int>(fields.size()) + 1;
}

}  // namespace

std::optional<int> destination(Fields fields, int from, Move move,
                               const std::function<bool(const Field&)>& canEnter) {
    const int count = static_cast<int>(fields.size());
    if (count == 0) return std::nullopt;
    const auto onForm = [count](int number) { return number >= 1 && number <= count; };

    int number = step(fields, std::clamp(from, 1, count), move);
    while (onForm(number) && !canEnter(fields[number - 1])) number = step(fields, number, move);
    if (onForm(number)) return number;

    const int back = number < 1 ? 1 : -1;
    for (number += back; onForm(number); number += back) {
        if (canEnter(fields[number - 1])) return number;
    }
    return std::nullopt;
}

}  // namespace kova
