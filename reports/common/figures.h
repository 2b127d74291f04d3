#pragma once

// How the reports work out and write their figures.

#include <cstdint>
#include <string>
#include <string_view>

#include "records/company.h"
#include "toolkit/values/numbers.h"

namespace kova {

/// A part as a percentage of its whole; 0 when there is no whole.
template <class Number>
constexpr double percent(Number part, Number whole) {
    return ratio(static_cast<double>(part) * 100, static_cast<double>(whole));
}

/// Times are added up in minutes, so that a sum is exact.
constexpr double hoursOf(std::int64_t minutes) {
    return static_cast<double>(minutes) / 60;
}

/// A short figure written in place.
using ShortFigure = PlacedText<16>;

/// Hours as "12:05" or as "12.08", right-justified. A text that is wider stays whole.
std::string timeText(double hours, int width, const Company& company);
/// The same figure without the blanks in front.
ShortFigure timeFigure(double hours, const Company& company);
/// The minutes that such a text stands for; 0 for a blank one.
int minutesOf(std::string_view time);

/// A text right-justified in a field that cannot grow; stars when it does not fit.
std::string fitted(std::string_view text, int width);
/// A number with a fixed count of decimals, fitted to a width.
std::string numFmt(double value, int width, int decimals);

/// A line of right-justified figures after a label. The viewer cuts a line at the report's width, which must
/// never leave part of a figure: so one that is too long for its column uses up the blanks around it, and a
/// column beyond the width is left out.
class FigureRow {
public:
    FigureRow(std::string_view label, int width) : text_(trimRight(label)), width_(width) {}

    /// Adds a figure that is to end in a column.
    FigureRow& add(int end, std::string_view figure);
    const std::string& text() const { return text_; }

private:
    std::string text_;
    int width_;
};

}  // namespace kova
