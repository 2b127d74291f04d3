#include "toolkit/files/open_file.h"

#include <algorithm>

namespace kova {
namespace {

constexpr std::int64_t mostUnwrittenBytes = 512 << 10;
/// Work files are gone through from end to end, so their pages are better used again than kept.
constexpr std::int64_t mostCleanBytes = 512 << 10;

}  // namespace

void FrozenFile::read(std::int64_t offset, std::span<char> bytes) {
    const std::int64_t copied =
        offset >= 0 && offset < size_ ? std::min(size_ - offset, std::ssize(bytes)) : 0;
    std::copy_n(bytes_.get() + offset, copied, bytes.data());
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
