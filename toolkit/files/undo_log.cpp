#include "toolkit/files/undo_log.h"

// A log is its files and then their checksum. A file is its name, whether it existed, its size, the number of
// its extents, and each one's offset and bytes. A number takes eight bytes; a text has its length in front.

#include <algorithm>
#include <array>
#include <bit>

#include "toolkit/files/file_names.h"
#include "toolkit/files/page_cache.h"

namespace kova {
namespace {

constexpr std::size_t numberSize = sizeof(std::uint64_t);

/// Puts a log together, and holds no more than a piece or two of it in memory.
class LogWriter {
public:
    LogWriter(DiskFile& journal, std::int64_t offset) : journal_(journal), offset_(offset) {}

    void file(const EndangeredFile& file) {
        text(file.name);
        const bool exists = file.onDisk != nullptr;
        number(exists ? 1 : 0);
        number(exists ? file.onDisk->size() : 0);
        number(file.ranges.size());
        if (!exists) return;
        for (const ByteRange range : file.ranges) {
            number(range.offset);
            text(file.onDisk->bytesAt(range));
        }
    }

    void finish() {
        number(checksum(pending_, checksum_));
        journal_.write(offset_, pending_);
    }

private:
    void number(std::uint64_t value) {
        pending_.append(std::bit_cast<std::array<char, numberSize>>(value).data(), numberSize);
    }

    void text(std::string_view bytes) {
        number(bytes.size());
        pending_ += bytes;
        while (std::ssize(pending_) >= longestPiece) {
            const std::string_view piece(pending_.data(), longestPiece);
            journal_.write(offset_, piece);
            checksum_ = checksum(piece, checksum_);
            offset_ += longestPiece;
            pending_.erase(0, longestPiece);
        }
    }

    DiskFile& journal_;
    std::int64_t offset_;  ///< where the pending bytes go
    std::string pending_;
    std::uint64_t checksum_ = checksumOfNothing;  ///< of what has been written
};

/// The number that the bytes begin with; those that are missing count as 0.
std::uint64_t leadingNumber(std::string_view bytes) {
    std::array<char, numberSize> stored{};
    bytes.copy(stored.data(), numberSize);
    return std::bit_cast<std::uint64_t>(stored);
}

/// Takes a log apart without ever leaving its bytes.
class LogReader {
public:
    explicit LogReader(std::string_view bytes) : rest_(bytes) {}

    bool atEnd() const { return rest_.empty(); }

    FormerFile file() {
        FormerFile former{.name = text(), .existed = number() != 0, .size = number()};
        for (std::int64_t count = number(); count > 0 && !atEnd(); --count) {
            former.extents.push_back({.offset = number(), .bytes = text()});
        }
        return former;
    }

private:
    std::string_view take(std::size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }
    std::int64_t number() { return std::min<std::uint64_t>(leadingNumber(take(numberSize)), largestFile); }
    std::string text() { return std::string(take(number())); }

    std::string_view rest_;
};

}  // namespace

void writeUndoLog(DiskFile& journal, std::int64_t offset, const std::vector<EndangeredFile>& files) {
    LogWriter writer(journal, offset);
    for (const EndangeredFile& file : files) writer.file(file);
    writer.finish();
}

UndoLog decodeUndoLog(std::string_view bytes) {
    const std::string_view files = bytes.substr(0, bytes.size() - std::min(bytes.size(), numberSize));
    if (leadingNumber(bytes.substr(files.size())) != checksum(files)) return {};
    UndoLog log;
    for (LogReader reader(files); !reader.atEnd();) {
        log.push_back(reader.file());
        if (!plainFileName(log.back().name)) return {};
    }
    return log;
}

std::uint64_t checksum(std::string_view bytes, std::uint64_t before) {
    constexpr std::uint64_t goldenRatio = 0x9E3779B97F4A7C15;
    std::uint64_t hash = before;
    for (std::size_t offset = 0; offset < bytes.size(); offset += numberSize) {
        hash = (hash ^ leadingNumber(bytes.substr(offset))) * goldenRatio;
        hash ^= hash >> 32;
    }
    return hash;
}

}  // namespace kova
