#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/files/record_file.h"

namespace kova {

/// Reads a text file line by line. A line ends with CR LF, or with either alone.
class TextReader {
public:
    explicit TextReader(RecordFile file);

    /// The next line without its end; the view lasts until the next call.
    std::optional<std::string_view> nextLine();

private:
    RecordFile file_;
};

/// Writes a text file from its start, in large pieces. Call close(): only then is a failure sure to show.
class TextWriter {
public:
    explicit TextWriter(RecordFile file);

    void write(std::string_view text);
    /// The text and CR LF.
    void writeLine(std::string_view text = {});
    void close();

private:
    RecordFile file_;
};

}  // namespace kova
