#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/files/record_file.h"

namespace kova {

/// The editor's work copy of a text. Lines and columns count from 1, and below the last line there are blank
/// ones without end.
class EditedText {
public:
    /// The lines must have no blanks at their ends.
    explicit EditedText(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    /// A line to a record. One that is not in use is a blank line, or none at the end of the file.
    explicit EditedText(const RecordFile& file);

    int count() const { return static_cast<int>(lines_.size()); }
    /// A line without the blanks at its end.
    std::string_view line(int number) const;

    /// Writes over part of a line. The text grows only if something is written below its end.
    void overwrite(int number, int column, std::string_view part);
    /// Puts an empty line before the given one.
    void insert(int number);
    void erase(int number);
    /// Appends the lines that another text has gained since it was `before`, and tells whether there were
    /// any.
    bool appendNewLines(const EditedText& before, const EditedText& after);

    /// Makes the lines the records of the file.
    void saveTo(RecordFile& file) const;

private:
    std::vector<std::string> lines_;
};

}  // namespace kova
