#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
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

    /// A report is written a few bytes at a time, so the usual case is a copy and no more.
    void write(std::string_view text) {
        if (std::ssize(text) > pieceSize - used_) return writeAcross(text);
        if (text.empty()) return;  // an empty view may have no bytes to point at
        std::memcpy(buffer_.get() + used_, text.data(), text.size());
        used_ += std::ssize(text);
    }
    /// So many blanks.
    void writeBlanks(std::int64_t count) {
        if (count > pieceSize - used_) return writeAcross(std::string(count, ' '));
        std::memset(buffer_.get() + used_, ' ', count);
        used_ += count;
    }
    /// The text and CR LF.
    void writeLine(std::string_view text = {}) {
        write(text);
        write("\r\n");
    }
    void close();

private:
    static constexpr std::int64_t pieceSize = 256 << 10;

    /// Fills the buffer, writes it and goes on with the rest.
    void writeAcross(std::string_view text);
    void writeBuffer();

    RecordFile file_;
    std::int64_t offset_ = 0;  ///< where the buffer goes
    std::unique_ptr<char[]> buffer_ = std::make_unique_for_overwrite<char[]>(pieceSize);
    std::int64_t used_ = 0;
};

}  // namespace kova
