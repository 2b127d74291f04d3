#include "toolkit/files/open_file.h"

#include <algorithm>
#include <limits>
#include <new>

namespace kova {
namespace {

constexpr std::int64_t mostUnwrittenBytes = 512 << 10;
/// Work files are gone through from end to end, so their pages are better used again than kept.
constexpr std::int64_t mostCleanBytes = 512 << 10;
/// Snapshot memory is taken in multiples of this.
constexpr std::int64_t snapshotRounding = 64 << 10;
/// What snapshots have given up and is kept for the next ones, at most: the copies of an aircraft's files
/// and some to spare.
constexpr std::int64_t mostKeptSnapshotBytes = 32 << 20;

}  // namespace

SnapshotMemory::Block SnapshotMemory::take(std::int64_t size) {
    // A block much larger than the file would be wasted on it.
    const auto fits = [&](const Block& block) {
        return block.capacity >= size && block.capacity <= 2 * size + snapshotRounding;
    };
    const auto best = std::ranges::min_element(kept_, {}, [&](const Block& block) {
        return fits(block) ? block.capacity : std::numeric_limits<std::int64_t>::max();
    });
    if (best != kept_.end() && fits(*best)) {
        Block found = std::move(*best);
        kept_.erase(best);
        return found;
    }
    if (size == 0) return {};
    // The files of different aircraft differ by a few records: a little room to spare lets each fit the
    // block of the last. A large file takes whole large pages, which the system finds and clears faster.
    const auto largePage = static_cast<std::int64_t>(LargeBlock::pageSize);
    const std::int64_t rounding = size >= largePage / 2 ? largePage : snapshotRounding;
    const std::int64_t capacity = (size + size / 16 + rounding - 1) / rounding * rounding;
    return {std::make_unique<LargeBlock>(capacity), capacity};
}

void SnapshotMemory::giveBack(Block block) noexcept {
    if (block.capacity == 0) return;
    try {
        kept_.push_back(std::move(block));
    } catch (const std::bad_alloc&) {
        return;  // It goes back to the system.
    }
    std::int64_t total = 0;
    for (const Block& kept : kept_) total += kept.capacity;
    while (total > mostKeptSnapshotBytes) {
        total -= kept_.front().capacity;
        kept_.erase(kept_.begin());
    }
}

void FrozenFile::read(std::int64_t offset, std::span<char> bytes) {
    if (offset < 0 || offset >= size_) {
        std::ranges::fill(bytes, '\0');
        return;
    }
    const std::int64_t copied = std::min(size_ - offset, std::ssize(bytes));
    std::copy_n(bytes_.data() + offset, copied, bytes.data());
    std::ranges::fill(bytes.subspan(copied), '\0');
}

PrivateFile::PrivateFile(std::string name, std::unique_ptr<DiskFile> file, OpenMode mode)
    : OpenFile(std::move(name)), file_(std::move(file)), mode_(mode), cache_(mostCleanBytes) {
    cache_.reset(file_.get());
}

void PrivateFile::write(std::int64_t offset, std::string_view bytes) {
    noteChange();
    cache_.overwriteThrough(*file_, offset, bytes);
    if (cache_.unwrittenBytes() > mostUnwrittenBytes) flush();
}

void PrivateFile::resize(std::int64_t size) {
    noteChange();
    cache_.resize(size);
}

void PrivateFile::flush() {
    if (cache_.dirty()) cache_.writeTo(*file_);
}

void PrivateFile::noteChange() {
    if (mode_ == OpenMode::Read) throw DiskError(DosError::AccessDenied, name());
    ++version_;
}

}  // namespace kova
