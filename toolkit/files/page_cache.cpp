#include "toolkit/files/page_cache.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace kova {

void PageCache::reset(const DiskFile* file) {
    *this = PageCache(mostCleanPages_ * pageSize);
    file_ = file;
    size_ = diskSize_ = keptSize_ = file != nullptr ? std::min(file->size(), largestFile) : 0;
}

void PageCache::readAhead() {
    if (keptSize_ <= mostCleanPages_ * pageSize) {
        for (std::int64_t index = 0; index * pageSize < keptSize_; ++index) page(index);
    }
}

bool PageCache::holds(ByteRange range) const {
    const std::int64_t end = std::min(range.offset + range.length, keptSize_);
    for (std::int64_t index = range.offset / pageSize; index * pageSize < end; ++index) {
        if (!has(index)) return false;
    }
    return true;
}

void PageCache::read(std::int64_t offset, std::span<char> bytes) {
    while (!bytes.empty() && offset < size_) {
        const std::int64_t start = offset % pageSize;
        const std::int64_t count = std::min<std::int64_t>(std::ssize(bytes), pageSize - start);
        std::memmove(bytes.data(), &page(offset / pageSize).bytes[start], count);
        offset += count;
        bytes = bytes.subspan(count);
    }
    std::ranges::fill(bytes, '\0');
}

void PageCache::readThrough(std::int64_t offset, std::span<char> bytes) {
    // A short read is one of many nearby, which the page serves better than the disk would.
    if (std::ssize(bytes) < pageSize) return read(offset, bytes);
    while (!bytes.empty()) {
        const std::int64_t count = pieceAt(offset, std::ssize(bytes));
        if (has(offset / pageSize)) {
            read(offset, bytes.first(count));
        } else {
            // Pages that are not held have nothing written in them: they are as on the disk, with zero bytes
            // beyond what the disk still has.
            const std::int64_t stored = std::clamp<std::int64_t>(keptSize_ - offset, 0, count);
            if (stored > 0) file_->read(offset, bytes.first(stored));
            std::ranges::fill(bytes.subspan(stored, count - stored), '\0');
        }
        offset += count;
        bytes = bytes.subspan(count);
    }
}

bool PageCache::write(std::int64_t offset, std::string_view bytes) {
    bool changed = false;
    while (!bytes.empty()) {
        const std::int64_t start = offset % pageSize;
        const std::int64_t count = std::min<std::int64_t>(std::ssize(bytes), pageSize - start);
        Page& target = page(offset / pageSize);
        if (offset + count > size_ || std::memcmp(&target.bytes[start], bytes.data(), count) != 0) {
            std::memmove(&target.bytes[start], bytes.data(), count);
            noteWritten(target, offset, count);
            changed = true;
        }
        offset += count;
        bytes.remove_prefix(count);
    }
    return changed;
}

void PageCache::overwrite(std::int64_t offset, std::string_view bytes) {
    while (!bytes.empty()) {
        const std::int64_t start = offset % pageSize;
        const std::int64_t count = std::min<std::int64_t>(std::ssize(bytes), pageSize - start);
        const std::int64_t index = offset / pageSize;
        Page& target = count == pageSize && !has(index) ? fresh(index) : page(index);
        std::memmove(&target.bytes[start], bytes.data(), count);
        noteWritten(target, offset, count);
        offset += count;
        bytes.remove_prefix(count);
    }
}

void PageCache::overwriteThrough(DiskFile& file, std::int64_t offset, std::string_view bytes) {
    // A short write is one of many nearby, which are better gathered in the page.
    if (std::ssize(bytes) < pageSize) return overwrite(offset, bytes);
    while (!bytes.empty()) {
        const std::int64_t count = pieceAt(offset, std::ssize(bytes));
        if (has(offset / pageSize)) {
            overwrite(offset, bytes.substr(0, count));
        } else {
            writeDirect(file, offset, bytes.substr(0, count));
        }
        offset += count;
        bytes.remove_prefix(count);
    }
}

/// A page that is held serves the rest of itself; pages that are not are taken together up to the next one
/// that is.
std::int64_t PageCache::pieceAt(std::int64_t offset, std::int64_t most) const {
    std::int64_t end = (offset / pageSize + 1) * pageSize;
    while (!has(offset / pageSize) && end < offset + most && !has(end / pageSize)) end += pageSize;
    return std::min(end, offset + most) - offset;
}

/// Pages that are not held read from the disk up to what it keeps, so what was cut off is cut off there
/// first; any gap that the write leaves reads as zero bytes, as it did.
void PageCache::writeDirect(DiskFile& file, std::int64_t offset, std::string_view bytes) {
    file_ = &file;
    if (keptSize_ < diskSize_) {
        file.resize(keptSize_);
        diskSize_ = keptSize_;
    }
    file.write(offset, bytes);
    const std::int64_t end = offset + std::ssize(bytes);
    diskSize_ = keptSize_ = std::max(diskSize_, end);
    size_ = std::max(size_, end);
}

void PageCache::noteWritten(Page& page, std::int64_t offset, std::int64_t count) {
    const std::int64_t start = offset % pageSize;
    if (page.dirtyTo == 0) dirtyPages_.insert(offset / pageSize);
    page.dirtyFrom = std::min(page.dirtyFrom, start);
    page.dirtyTo = std::max(page.dirtyTo, start + count);
    size_ = std::max(size_, offset + count);
}

bool PageCache::resize(std::int64_t size) {
    if (size == size_) return false;
    size_ = size;
    keptSize_ = std::min(keptSize_, size);
    for (std::int64_t index = (size + pageSize - 1) / pageSize; index < std::ssize(pages_); ++index) {
        drop(index);
    }
    if (has(size / pageSize)) {
        std::ranges::fill(std::span(page(size / pageSize).bytes).subspan(size % pageSize), '\0');
    }
    return true;
}

std::vector<ByteRange> PageCache::endangered() const {
    std::vector<ByteRange> ranges = dirtyRanges(keptSize_);
    for (std::int64_t offset = keptSize_; offset < diskSize_; offset += longestPiece) {
        ranges.push_back({offset, std::min(longestPiece, diskSize_ - offset)});
    }
    return ranges;
}

void PageCache::writeTo(DiskFile& file) {
    if (keptSize_ < diskSize_) {
        file.resize(keptSize_);
        diskSize_ = keptSize_;
    }
    std::string bytes;
    for (const ByteRange range : dirtyRanges(size_)) {
        bytes.resize(range.length);
        read(range.offset, bytes);
        diskSize_ = std::max(diskSize_, range.offset + range.length);
        file.write(range.offset, bytes);
    }
    if (diskSize_ < size_) file.resize(size_);
    for (const std::int64_t index : dirtyPages_) {
        pages_[index]->dirtyFrom = pageSize;
        pages_[index]->dirtyTo = 0;
    }
    dirtyPages_.clear();
    file_ = &file;
    diskSize_ = keptSize_ = size_;
}

PageCache::Page& PageCache::load(std::int64_t index) {
    if (pageCount_ - std::ssize(dirtyPages_) > mostCleanPages_) {
        for (std::int64_t other = 0; other < std::ssize(pages_); ++other) {
            if (has(other) && pages_[other]->dirtyTo == 0) drop(other);
        }
    }
    // The disk's read fills what it does not have with zero bytes, so the page need not be cleared first.
    auto loaded = std::make_unique_for_overwrite<Page>();
    const std::int64_t stored = std::clamp<std::int64_t>(keptSize_ - index * pageSize, 0, pageSize);
    if (stored > 0) file_->read(index * pageSize, std::span(loaded->bytes).first(stored));
    std::ranges::fill(std::span(loaded->bytes).subspan(stored), '\0');
    return placed(index, std::move(loaded));
}

PageCache::Page& PageCache::fresh(std::int64_t index) {
    return placed(index, std::make_unique_for_overwrite<Page>());
}

PageCache::Page& PageCache::placed(std::int64_t index, std::unique_ptr<Page> page) {
    pages_.resize(std::max<std::size_t>(pages_.size(), index + 1));
    pages_[index] = std::move(page);
    ++pageCount_;
    return *pages_[index];
}

void PageCache::drop(std::int64_t index) {
    if (has(index)) {
        pages_[index].reset();
        dirtyPages_.erase(index);
        --pageCount_;
    }
}

/// What has been written below `limit`, in order, with neighbours joined up to the length of a piece.
std::vector<ByteRange> PageCache::dirtyRanges(std::int64_t limit) const {
    std::vector<ByteRange> ranges;
    for (const std::int64_t index : dirtyPages_) {
        const std::int64_t from = index * pageSize + pages_[index]->dirtyFrom;
        const std::int64_t to = std::min(index * pageSize + pages_[index]->dirtyTo, limit);
        if (from >= to) break;
        const bool adjoins = !ranges.empty() && ranges.back().offset + ranges.back().length == from;
        if (adjoins && to - ranges.back().offset <= longestPiece) {
            ranges.back().length += to - from;
        } else {
            ranges.push_back({from, to - from});
        }
    }
    return ranges;
}

}  // namespace kova
