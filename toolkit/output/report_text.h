#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "toolkit/files/files.h"
#include "toolkit/values/numbers.h"
#include "toolkit/values/print_pattern.h"
#include "toolkit/values/text.h"

namespace kova {

/// The text of a report or a sheet, written into a work file one piece of a line after another:
///
///     out.text("TOTALS").at(35).pattern("####.#", {hours}).endLine();
class ReportText {
public:
    ReportText(Files& files, std::string_view workFile);

    ReportText& text(std::string_view piece) {
        file_.write(piece);
        column_ += lengthOf(piece);
        return *this;
    }
    /// A printer control string, which takes up no column.
    ReportText& control(std::string_view code);
    /// Blanks up to a column, counted from 1; on a new line if this one is past it already.
    ReportText& at(int column) {
        if (column_ < column) {
            file_.writeBlanks(column - column_);
            column_ = column;
        } else if (column_ > std::max(column, 1)) {
            atOnANewLine(column);
        }
        return *this;
    }
    /// Values laid out by a print pattern.
    ReportText& pattern(std::string_view pattern, std::initializer_list<PatternValue> values);
    /// Blanks in front of the text up to the width. A longer text stays whole.
    ReportText& padded(std::string_view piece, int width) {
        if (lengthOf(piece) < width) at(column_ + width - lengthOf(piece));
        return text(piece);
    }
    /// A whole number in plain form: its sign position, which a minus takes, its digits and a blank.
    ReportText& number(std::int64_t value) {
        std::array<char, 24> room;
        char* const end = room.data() + room.size();
        end[-1] = ' ';
        char* first = placeSignedDigits(end - 1, value);
        if (value >= 0) *--first = ' ';
        return text(std::string_view(first, end));
    }
    /// A whole number padded to the width, without the blanks around it.
    ReportText& number(std::int64_t value, int width) {
        std::array<char, 24> room;
        char* const end = room.data() + room.size();
        return padded(std::string_view(placeSignedDigits(end, value), end), width);
    }
    ReportText& endLine() {
        file_.writeLine();
        column_ = 1;
        return *this;
    }
    /// The text and the end of the line.
    ReportText& line(std::string_view piece = {}) { return text(piece).endLine(); }

    /// Completes the file. A last line that was not ended stays so.
    void close();

private:
    void atOnANewLine(int column);

    TextWriter file_;
    int column_ = 1;
};

}  // namespace kova
