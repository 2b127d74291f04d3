#pragma once

#include <array>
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
    /// So many blanks. A report's are mostly a few to the next column: a fixed number of them is copied
    /// whole, past those wanted, which the next piece then overwrites.
    void writeBlanks(std::int64_t count) {
        if (count > std::ssize(someBlanks) || std::ssize(someBlanks) > pieceSize - used_) {
            return writeManyBlanks(count);
        }
        std::memcpy(buffer_.get() + used_, someBlanks.data(), someBlanks.size());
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
    static constexpr std::array<char, 32> someBlanks = [] {
        std::array<char, 32> blanks;
        blanks.fill(' ');
        return blanks;
    }();

    /// Fills the buffer, writes it and goes on with the rest.
    void writeAcross(std::string_view text);
    void writeManyBlanks(std::int64_t count);
    void writeBuffer();

    RecordFile file_;
    std::int64_t offset_ = 0;  ///< where the buffer goes
    std::unique_ptr<char[]> buffer_ = std::make_unique_for_overwrite<char[]>(pieceSize);
    std::int64_t used_ = 0;
};

}  // namespace kova
