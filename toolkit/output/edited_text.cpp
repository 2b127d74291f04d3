#include "toolkit/output/edited_text.h"

#include <algorithm>
#include <set>

namespace kova {
namespace {

constexpr int linesPerWrite = 4096;

}  // namespace

EditedText::EditedText(const RecordFile& file) {
    int last = file.recordCount();
    while (last > 0 && !inUse(file.get(last))) --last;
    lines_.reserve(last);
    for (int number = 1; number <= last; ++number) {
        const std::string record = file.get(number);
        lines_.push_back(inUse(record) ? trimRight(record) : "");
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
    std::multiset<std::string_view> known(before.lines_.begin(), before.lines_.end());
    for (const std::string& line : after.lines_) {
        if (!line.empty() && known.extract(line).empty()) lines_.push_back(line);
    }
    return count() > oldCount;
}

void EditedText::saveTo(RecordFile& file) const {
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
