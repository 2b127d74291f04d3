/*
 * Turns hours and plain numbers into the figures of a report's columns, and time texts back into
 * minutes. Times are rounded to whole minutes before they are formatted, whichever format the
 * company's option picks. Fixed fields show stars for what does not fit, while times and the
 * figures of a row stay whole.
 */
#include "reports/common/figures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "toolkit/values/times.h"

namespace kova {

std::string timeText(double hours, int width, const Company& company) {
    constexpr int usualWidth = 5;
    const ShortFigure figure = timeFigure(hours, company);
    std::string text(std::max((width < 1 ? usualWidth : width) - lengthOf(figure.text()), 0), ' ');
    return text.append(figure.text());
}

ShortFigure timeFigure(double hours, const Company& company) {
    const int total = roundToInt(std::abs(hours) * 60);
    const int minutes = total % 60;
    const bool asClock = company.reportOptions[ReportOptions::rptTimeFmt] == '1';
    // The hundredths follow the rounded minutes, so that both formats state the same time.
    const int parts = asClock ? minutes : minutes * 100 / 60;
    ShortFigure figure;
    // Both formats go through one number with two places: 725 minutes make 1205 for 12:05, or 1208
    // for 12.08, as 5 * 100 / 60 is 8.
    const std::uint64_t hundredths = static_cast<std::uint64_t>(total / 60) * 100 + parts;
    char* first = placeDigits(figure.roomEnd(), hundredths, 2, asClock ? ':' : '.');
    // A time that rounds to no minutes gets no sign: -0.004 hours is only 0.24 of a minute.
    if (hours < 0 && total > 0) *--first = '-';
    figure.startAt(first);
    return figure;
}

namespace {

/// The minutes of a time written as blanks, hours and a colon before two digits, as work records hold it.
std::optional<int> clockMinutes(std::string_view time) {
    constexpr std::size_t mostDigits = 6;
    const std::size_t first = time.find_first_not_of(' ');
    const std::size_t colon = time.find(':');
    // A blank text gives npos for both positions, so the first test refuses it, as it does a colon
    // without hours. At most six digits keep hours * 60 within an int.
    if (first >= colon || colon == std::string_view::npos || colon - first > mostDigits ||
        time.size() != colon + 3) {
        return std::nullopt;
    }
    int hours = 0;
    for (const char character : time.substr(first, colon - first)) {
        if (!isDigit(character)) return std::nullopt;
        hours = hours * 10 + (character - '0');
    }
    if (!isDigit(time[colon + 1]) || !isDigit(time[colon + 2])) return std::nullopt;
    return hours * 60 + (time[colon + 1] - '0') * 10 + (time[colon + 2] - '0');
}

}  // namespace

int minutesOf(std::string_view time) {
    // The stored form is read directly; whatever clockMinutes refuses goes to the more general
    // addLTime.
    if (const std::optional<int> minutes = clockMinutes(time)) return *minutes;
    return addLTime(time).value_or(ParsedDuration()).minutes;
}

std::string fitted(std::string_view text, int width) {
    return lengthOf(text) > width ? repeated('*', width) : padLeft(text, width);
}

std::string numFmt(double value, int width, int decimals) {
    if (!std::isfinite(value)) return repeated('*', width);
    // Adding a half and taking the floor moves halves upwards: 2.5 units become 3, but -2.5 become
    // -2.
    const double units = std::floor(shiftPoint(value, decimals) + 0.5);
    std::string text = fixedText(units, decimals);
    // The zero goes before the sign is put in front, as "-0." would not match: -0.25 ends as
    // "-.25".
    if (text.starts_with("0.")) text.erase(0, 1);
    if (units < 0) text.insert(0, 1, '-');
    return fitted(text, width);
}

FigureRow& FigureRow::add(int end, std::string_view figure) {
    const std::string digits = trim(figure);
    const int leastGap = text_.empty() ? 0 : 1;
    // With 10 characters in the line, "123" for column 20 gets 7 blanks. With 18 the difference is
    // -1, so one blank still parts them and the figure ends in column 22.
    if (end <= width_) text_ += blanks(std::max(end - lengthOf(text_) - lengthOf(digits), leastGap)) + digits;
    return *this;
}

}  // namespace kova
