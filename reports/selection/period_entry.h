#pragma once

// The screen that asks which months or which days a report covers.

#include <array>
#include <string_view>

#include "reports/selection/selection.h"

namespace kova {

/// The keys of this screen, which the cost screens after it keep.
inline constexpr std::string_view periodKeyMask = "00XX0XXXX22";

/// Two fields that hold the ends of a span of time.
struct Span {
    int start = 0;
    int end = 0;
};

/// The three reporting periods among the five months of the screen.
inline constexpr std::array<Span, 3> periodSpans{{{1, 1}, {2, 3}, {4, 5}}};

/// Last month; its year up to it; and the twelve months that end with it.
Periods periodDefault(const Date& today);

/// Whether a span of months, as YYMM, includes a month. One that starts above its end runs into the next
/// century.
constexpr bool covers(int start, int end, int month) {
    if (start <= end) return month >= start && month <= end;
    return month >= start || (month > 0 && month <= end);
}

/// Asks for the periods, or for the date range and the filters, as the kind of report needs. Returns F1, F5
/// or F10; after F1 every span has both its ends, in order.
Key periodEntry(OpsTally& program, std::string_view title, Selection& selection);

}  // namespace kova
