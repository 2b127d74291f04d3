#include "reports/common/figures.h"

#include <algorithm>
#include <cmath>

#include "toolkit/values/times.h"

namespace kova {

std::string timeText(double hours, int width, const Company& company) {
    constexpr int usualWidth = 5;
    const int total = roundToInt(std::abs(hours) * 60);
    const int minutes = total % 60;
    const bool asClock = company.reportOptions[ReportOptions::rptTimeFmt] == '1';
    // The hundredths follow the rounded minutes, so that both formats state the same time.
    return padLeft(join(hours < 0 && total > 0 ? "-" : "", decimalText(total / 60), asClock ? ':' : '.',
                        twoDigits(asClock ? minutes : minutes * 100 / 60)),
                   width < 1 ? usualWidth : width);
}

int minutesOf(std::string_view time) {
    return addLTime(time).value_or(ParsedDuration()).minutes;
}

std::string fitted(std::string_view text, int width) {
    return lengthOf(text) > width ? repeated('*', width) : padLeft(text, width);
}

std::string numFmt(double value, int width, int decimals) {
    if (!std::isfinite(value)) return repeated('*', width);
    const double units = std::floor(shiftPoint(value, decimals) + 0.5);
    std::string text = fixedText(units, decimals);
    if (text.starts_with("0.")) text.erase(0, 1);
    if (units < 0) text.insert(0, 1, '-');
    return fitted(text, width);
}

FigureRow& FigureRow::add(int end, std::string_view figure) {
    const std::string digits = trim(figure);
    const int leastGap = text_.empty() ? 0 : 1;
    if (end <= width_) text_ += blanks(std::max(end - lengthOf(text_) - lengthOf(digits), leastGap)) + digits;
    return *this;
}

}  // namespace kova
