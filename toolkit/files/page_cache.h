#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "toolkit/platform/disk.h"

namespace kova {

/// No file grows beyond this, and what lies beyond it in a foreign file is not seen.
inline constexpr std::int64_t largestFile = std::numeric_limits<std::int32_t>::max();

/// Long runs of bytes are copied in pieces of this size: fresh memory costs more than the copying does.
inline constexpr std::int64_t longestPiece = 64 << 10;

/// A file as it would be with all that was written here, held in pages. Pages that were only read are given
/// up when there are too many; the others stay until writeTo or reset.
class PageCache {
public:
    explicit PageCache(std::int64_t mostCleanBytes) : mostCleanPages_(mostCleanBytes / pageSize) {}

    /// Forgets everything and stands for `file`, which must outlive its use. Null is an empty file.
    void reset(const DiskFile* file);
    /// Reads all of a file that fits into the cache.
    void readAhead();
    /// Whether the range can be read without going to the disk.
    bool holds(ByteRange range) const;

    std::int64_t size() const { return size_; }
    void read(std::int64_t offset, std::span<char> bytes);
    /// The same, but a long read takes what is not held straight from the disk, and keeps none of it.
    void readThrough(std::int64_t offset, std::span<char> bytes);
    /// These two tell whether they made a difference.
    bool write(std::int64_t offset, std::string_view bytes);
    bool resize(std::int64_t size);
    /// Writes without telling, so that a whole page that is not held need not be read first.
    void overwrite(std::int64_t offset, std::string_view bytes);
    /// The same, but a long write puts what is not held straight on `file`, which the cache then stands for,
    /// and keeps none of it. What else is unwritten stays so.
    void overwriteThrough(DiskFile& file, std::int64_t offset, std::string_view bytes);

    bool dirty() const { return !dirtyPages_.empty() || size_ != diskSize_ || keptSize_ != diskSize_; }
    std::int64_t unwrittenBytes() const { return std::ssize(dirtyPages_) * pageSize; }
    /// What writeTo would overwrite or cut off on the disk, in pieces.
    std::vector<ByteRange> endangered() const;
    /// Brings the disk up to date. The cache stands for `file` from then on.
    void writeTo(DiskFile& file);

private:
    static constexpr std::int64_t pageSize = 16 << 10;

    struct Page {
        std::array<char, pageSize> bytes;  ///< zero bytes when loaded, and left to be written when fresh
        std::int64_t dirtyFrom = pageSize;
        std::int64_t dirtyTo = 0;
    };

    bool has(std::int64_t index) const { return index < std::ssize(pages_) && pages_[index]; }
    /// How much of a long read or write from `offset` on, at most `most`, goes one way: through the cache, or
    /// past it.
    std::int64_t pieceAt(std::int64_t offset, std::int64_t most) const;
    Page& page(std::int64_t index) { return has(index) ? *pages_[index] : load(index); }
    Page& load(std::int64_t index);
    /// A page that is about to be written whole.
    Page& fresh(std::int64_t index);
    Page& placed(std::int64_t index, std::unique_ptr<Page> page);
    void noteWritten(Page& page, std::int64_t offset, std::int64_t count);
    void writeDirect(DiskFile& file, std::int64_t offset, std::string_view bytes);
    void drop(std::int64_t index);
    std::vector<ByteRange> dirtyRanges(std::int64_t limit) const;

    std::int64_t mostCleanPages_;
    const DiskFile* file_ = nullptr;
    std::vector<std::unique_ptr<Page>> pages_;
    std::set<std::int64_t> dirtyPages_;
    std::int64_t pageCount_ = 0;
    std::int64_t size_ = 0;
    std::int64_t diskSize_ = 0;
    std::int64_t keptSize_ = 0;  ///< how much of what is on the disk has not been cut off by resize
};

}  // namespace kova
