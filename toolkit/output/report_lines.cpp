/*
 * Finds the lines of a text by the bytes at which they end. has reads on through searchOn until
 * the asked line is known or the file is used up, and count drives that search to the end.
 * rptLineGet then cuts a line out between two neighbouring entries of ends_.
 */
#include "toolkit/output/report_lines.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "toolkit/output/control_strings.h"

namespace kova {
namespace {

constexpr int searchStep = 64 * 1024;
constexpr int noLimit = std::numeric_limits<int>::max();

}  // namespace

ReportLines::ReportLines(RecordFile text, int width, PrinterCodes codes)
    : text_(std::move(text)), size_(text_.recordCount()), width_(width), savedPrtCode_(std::move(codes)) {}

bool ReportLines::has(int number) {
    while (std::ssize(ends_) <= number && searched_ < size_) searchOn();
    return number < std::ssize(ends_);
}

int ReportLines::count() {
    has(noLimit);
    return static_cast<int>(ends_.size()) - 1;
}

std::string ReportLines::rptLineGet(int number) {
    if (!has(number)) return blanks(width_);
    std::string line(ends_[number] - ends_[number - 1], ' ');
    text_.read(ends_[number - 1] + 1, line);
    if (line.ends_with('\n')) line.pop_back();
    if (line.ends_with('\r')) line.pop_back();
    return lengthOf(line) > width_ ? cutToWidth(line, width_, savedPrtCode_) : leftJustify(line, width_);
}

void ReportLines::searchOn() {
    std::string bytes(std::min(searchStep, size_ - searched_), ' ');
    text_.read(searched_ + 1, bytes);
    for (std::size_t end = bytes.find('\n'); end != std::string::npos; end = bytes.find('\n', end + 1)) {
        // searched_ still holds the start of this block here, so it may advance only after the
        // loop.
        ends_.push_back(searched_ + static_cast<int>(end) + 1);
    }
    searched_ += lengthOf(bytes);
    const bool lastLineHasNoEnd = searched_ == size_ && ends_.back() < size_;
    if (lastLineHasNoEnd) ends_.push_back(size_);
}

}  // namespace kova
