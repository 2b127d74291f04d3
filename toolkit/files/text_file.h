#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/files/record_file.h"

namespace kova {

/// Reads a text file line by line. A line ends with CR LF, or with either alone. One that begins with
/// byte 26 ends the text.
class TextReader {
public:
    explicit TextReader(RecordFile file);

    /// The next line without its end; the view lasts until the next call.
    std::optional<std::string_view> nextLine();

private:
    bool readMore();

    RecordFile file_;
    std::int64_t offset_ = 0;  ///< of the first byte that is not yet in the buffer
    std::string buffer_;
    std::size_t next_ = 0;  ///< where the next line begins in the buffer
};

/// Writes a text file from its start, in large pieces. Call close(): only then is a failure sure to show.
class TextWriter {
public:
    explicit TextWriter(RecordFile file);

    void write(std::string_view text) {
        buffer_ += text;
        if (std::ssize(buffer_) >= pieceSize) writeBuffer();
    }
    /// The text and CR LF.
    void writeLine(std::string_view text = {}) {
        buffer_ += text;
        write("\r\n");
    }
    void close();

private:
    static constexpr std::int64_t pieceSize = 256 << 10;

    void writeBuffer();

    RecordFile file_;
    std::int64_t offset_ = 0;  ///< where the buffer goes
    std::string buffer_;
};

}  // namespace kova
