#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/files/page_cache.h"
#include "toolkit/platform/disk.h"
#include "toolkit/platform/large_block.h"

namespace kova {

/// The byte that stands for a whole file in the locks of its sharing. It lies beyond every record.
inline constexpr ByteRange sharingByte{std::int64_t{1} << 62, 1};

/// The bytes behind a RecordFile. Each kind of file has its own way to the disk.
class OpenFile {
public:
    explicit OpenFile(std::string name) : name_(std::move(name)) {}
    virtual ~OpenFile() = default;

    const std::string& name() const { return name_; }

    virtual std::int64_t size() = 0;
    /// Fills `bytes`, with zero bytes beyond the end of the file.
    virtual void read(std::int64_t offset, std::span<char> bytes) = 0;
    virtual void write(std::int64_t offset, std::string_view bytes) = 0;
    virtual void resize(std::int64_t size) = 0;
    virtual std::uint64_t version() = 0;
    /// Where record locks are taken; null for a file that is not on the disk.
    virtual DiskFile* diskFile() = 0;

    /// Runs several reads and writes as one change, if the file takes part in changes.
    virtual void asOneChange(const std::function<void()>& work) { work(); }
    /// Brings to light a failure that would otherwise come later, or never.
    virtual void flush() {}

private:
    std::string name_;
};

/// A file of which nothing is kept in memory: the list of users, or output for the user.
class DirectFile : public OpenFile {
public:
    explicit DirectFile(std::unique_ptr<DiskFile> file) : OpenFile(file->name()), file_(std::move(file)) {}

    std::int64_t size() override { return file_->size(); }
    void read(std::int64_t offset, std::span<char> bytes) override { file_->read(offset, bytes); }
    void write(std::int64_t offset, std::string_view bytes) override { file_->write(offset, bytes); }
    void resize(std::int64_t size) override { file_->resize(size); }
    std::uint64_t version() override { return ++version_; }
    DiskFile* diskFile() override { return file_.get(); }
    void flush() override { file_->sync(); }

private:
    std::unique_ptr<DiskFile> file_;
    std::uint64_t version_ = 0;
};

/// Memory for the copies of data files that snapshots take. A report takes one snapshot after another, of
/// files about as large as the last ones, so what a copy gives up is kept for the next: the system need not
/// find and clear fresh pages for it again.
class SnapshotMemory {
public:
    struct Block {
        std::unique_ptr<LargeBlock> memory;
        std::int64_t capacity = 0;

        char* data() const { return memory ? memory->as<char>().data() : nullptr; }
    };

    /// Room for at least `size` bytes, which are left as they are.
    Block take(std::int64_t size);
    void giveBack(Block block) noexcept;

private:
    std::vector<Block> kept_;  ///< the latest last
};

/// A data file's bytes as they were at one moment. It cannot be written.
class FrozenFile : public OpenFile {
public:
    /// The block goes back to `memory`, if there is one, when the copy goes.
    FrozenFile(std::string name, SnapshotMemory::Block bytes, std::int64_t size,
               std::shared_ptr<SnapshotMemory> memory = nullptr)
        : OpenFile(std::move(name)), bytes_(std::move(bytes)), size_(size), memory_(std::move(memory)) {}
    FrozenFile(const FrozenFile&) = delete;
    FrozenFile& operator=(const FrozenFile&) = delete;
    ~FrozenFile() override {
        if (memory_) memory_->giveBack(std::move(bytes_));
    }

    std::int64_t size() override { return size_; }
    void read(std::int64_t offset, std::span<char> bytes) override;
    void write(std::int64_t /*offset*/, std::string_view /*bytes*/) override { refuse(); }
    void resize(std::int64_t /*size*/) override { refuse(); }
    std::uint64_t version() override { return 1; }
    DiskFile* diskFile() override { return nullptr; }

private:
    [[noreturn]] void refuse() const { throw DiskError(DosError::AccessDenied, name()); }

    SnapshotMemory::Block bytes_;
    std::int64_t size_;
    std::shared_ptr<SnapshotMemory> memory_;
};

/// A file that nobody else writes, so that what is in memory stays true: a work file, or a supplied one.
/// Writes reach the disk only when many have gathered, and are never synced.
class PrivateFile : public OpenFile {
public:
    /// Without a `file` it is empty.
    PrivateFile(std::string name, std::unique_ptr<DiskFile> file, OpenMode mode);

    std::int64_t size() override { return cache_.size(); }
    void read(std::int64_t offset, std::span<char> bytes) override { cache_.readThrough(offset, bytes); }
    void write(std::int64_t offset, std::string_view bytes) override;
    void resize(std::int64_t size) override;
    std::uint64_t version() override { return version_; }
    DiskFile* diskFile() override { return file_.get(); }
    void flush() override;

private:
    void noteChange();

    std::unique_ptr<DiskFile> file_;
    OpenMode mode_;
    PageCache cache_;
    std::uint64_t version_ = 1;
};

}  // namespace kova
