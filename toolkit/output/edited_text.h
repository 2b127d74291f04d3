#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/files/record_file.h"

namespace kova {

/// The editor's work copy of a file whose records are lines. Lines and columns count from 1, and below the
/// last line there are blank ones without end.
class EditedText {
public:
    explicit EditedText(const RecordFile& file);

    int count() const { return static_cast<int>(lines_.size()); }
    /// A line without the blanks at its end.
    std::string_view line(int number) const;

    /// Writes over part of a line. The text grows only if something is written below its end.
    void overwrite(int number, int column, std::string_view part);
    /// Puts an empty line before the given one.
    void insert(int number);
    void erase(int number);

    /// Makes the lines the whole of the file.
    void saveTo(RecordFile& file) const;

private:
    std::vector<std::string> lines_;
};

}  // namespace kova
