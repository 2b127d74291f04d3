/*
 * Holds a text as strings of any length between reading it from fixed-length records and writing
 * it back. Blanks at the ends are trimmed on the way in and after an overwrite, which lets
 * appendNewLines compare whole lines, and saveTo pads them again.
 */
#include "toolkit/output/edited_text.h"

#include <algorithm>
#include <set>

namespace kova {
namespace {

constexpr int linesPerWrite = 4096;

}  // namespace

// A last record that was cut short is a line too, so that saving does not drop what it holds.
EditedText::EditedText(const RecordFile& file) {
    const int whole = file.recordCount();
    // With records of 80 bytes, a file of 170 has 2 whole ones and 10 bytes of a third.
    const std::int64_t cutShort = file.size() - std::int64_t{whole} * file.recordLength();
    const auto record = [&](int number) {
        return number <= whole ? file.get(number)
                               : leftJustify(file.get(number).substr(0, cutShort), file.recordLength());
    };
    int last = whole + (cutShort > 0 ? 1 : 0);
    while (last > 0 && !inUse(record(last))) --last;
    lines_.reserve(last);
    for (int number = 1; number <= last; ++number) {
        const std::string line = record(number);
        lines_.push_back(inUse(line) ? trimRight(line) : "");
    }
}

std::string_view EditedText::line(int number) const {
    return number <= count() ? lines_[number - 1] : std::string_view();
}

void EditedText::overwrite(int number, int column, std::string_view part) {
    if (number > count()) {
        if (isBlank(part)) return;
        lines_.resize(number);
    }
    std::string& line = lines_[number - 1];
    // The start of a replace must not lie beyond the end of the string. Writing "x " at column 5
    // of "ab" first pads it to "ab  " and ends as "ab  x".
    line += blanks(column - 1 - lengthOf(line));
    line = trimRight(line.replace(column - 1, part.size(), part));
}

void EditedText::insert(int number) {
    if (number <= count()) lines_.emplace(lines_.begin() + number - 1);
}

void EditedText::erase(int number) {
    if (number <= count()) lines_.erase(lines_.begin() + number - 1);
}

bool EditedText::appendNewLines(const EditedText& before, const EditedText& after) {
    const int oldCount = count();
    // Duplicates are counted, because extract takes out one match at a time: a line found once
    // before and twice after is appended once. The views point into `before`, which must stay
    // unchanged meanwhile.
    std::multiset<std::string_view> known(before.lines_.begin(), before.lines_.end());
    for (const std::string& line : after.lines_) {
        if (!line.empty() && known.extract(line).empty()) lines_.push_back(line);
    }
    return count() > oldCount;
}

void EditedText::saveTo(RecordFile& file) const {
    // Emptied first, so that a shorter text leaves no old records behind it.
    file.replaceAll("");
    for (int first = 1; first <= count(); first += linesPerWrite) {
        const int last = std::min(first + linesPerWrite - 1, count());
        std::string records;
        for (int number = first; number <= last; ++number) {
            records += leftJustify(line(number), file.recordLength());
        }
        file.write(first, records);
    }
}

}  // namespace kova
