#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "toolkit/output/report_text.h"

namespace kova {

/// A line of a report put together in place and written whole, for the lines that come by the thousand. Its
/// pieces take the columns that ReportText gives them: a column that the line has passed begins a new line.
///
///     LineInPlace line(out);
///     line.text(code).at(12).number(legs).endLine();
///
/// A line must be ended before anything else is written to `out`.
class LineInPlace {
public:
    explicit LineInPlace(ReportText& out) : out_(out) {}

    LineInPlace& text(std::string_view piece) {
        if (std::ssize(piece) > capacity - used_) [[unlikely]] {
            return textAside(piece);
        }
        if (!piece.empty()) std::memcpy(bytes_.data() + used_, piece.data(), piece.size());
        used_ += lengthOf(piece);
        column_ += lengthOf(piece);
        return *this;
    }

    LineInPlace& at(int column) {
        // What lies beyond the bytes in use is blank already.
        if (column_ > column || column - column_ > capacity - used_) [[unlikely]] {
            return atAside(column);
        }
        used_ += column - column_;
        column_ = column;
        return *this;
    }

    /// As ReportText::number writes a whole number: its sign position, its digits and a blank.
    LineInPlace& number(std::int64_t value) {
        constexpr int longest = 22;
        if (longest > capacity - used_) [[unlikely]] {
            flush();
        }
        char* const start = bytes_.data() + used_;
        char* end = start;
        if (value >= 0) *end++ = ' ';
        end = std::to_chars(end, start + longest - 1, value).ptr;
        *end++ = ' ';
        const int length = static_cast<int>(end - start);
        used_ += length;
        column_ += length;
        return *this;
    }

    void endLine() {
        flush();
        out_.endLine();
        column_ = 1;
    }

private:
    static constexpr int capacity = 128;

    static constexpr std::array<char, capacity> blankLine() {
        std::array<char, capacity> blanks;
        blanks.fill(' ');
        return blanks;
    }

    /// A piece that does not fit after the bytes in hand.
    LineInPlace& textAside(std::string_view piece) {
        flush();
        out_.text(piece);
        column_ += lengthOf(piece);
        return *this;
    }

    LineInPlace& atAside(int column) {
        if (column_ > std::max(column, 1)) endLine();
        if (column_ >= column) return *this;
        flush();
        out_.text(blanks(column - column_));
        column_ = column;
        return *this;
    }

    void flush() {
        out_.text(std::string_view(bytes_.data(), used_));
        std::fill_n(bytes_.begin(), used_, ' ');
        used_ = 0;
    }

    ReportText& out_;
    std::array<char, capacity> bytes_ = blankLine();
    int used_ = 0;
    int column_ = 1;
};

}  // namespace kova
