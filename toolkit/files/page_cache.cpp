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

bool PageCache::write(std::int64_t offset, std::string_view bytes) {
    bool changed = false;
    while (!bytes.empty()) {
        const std::int64_t start = offset % pageSize;
        const std::int64_t count = std::min<std::int64_t>(std::ssize(bytes), pageSize - start);
        Page& target = page(offset / pageSize);
        if (offset + count > size_ || std::memcmp(&target.bytes[start], bytes.data(), count) != 0) {
            std::memmove(&target.bytes[start], bytes.data(), count);
            if (target.dirtyTo == 0) dirtyPages_.insert(offset / pageSize);
            target.dirtyFrom = std::min(target.dirtyFrom, start);
            target.dirtyTo = std::max(target.dirtyTo, start + count);
            size_ = std::max(size_, offset + count);
            changed = true;
        }
        offset += count;
        bytes.remove_prefix(count);
    }
    return changed;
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
    auto loaded = std::make_unique<Page>();
    if (const std::int64_t stored = std::min(keptSize_ - index * pageSize, pageSize); stored > 0) {
        file_->read(index * pageSize, std::span(loaded->bytes).first(stored));
    }
    pages_.resize(std::max<std::size_t>(pages_.size(), index + 1));
    pages_[index] = std::move(loaded);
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
