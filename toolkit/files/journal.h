#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/files/undo_log.h"
#include "toolkit/platform/disk.h"

namespace kova {

/// Longer than eight characters and without a point, so that no data file or output can have this name.
inline constexpr std::string_view journalName = "KOVA-JOURNAL";

/// A lock that is held while this object lives. Without a file there is nothing to lock.
class [[nodiscard]] HeldLock {
public:
    HeldLock(DiskFile* file, ByteRange range, Lock kind);
    HeldLock(HeldLock&& other) noexcept : file_(std::exchange(other.file_, nullptr)), range_(other.range_) {}
    HeldLock& operator=(HeldLock&&) = delete;
    ~HeldLock();

private:
    DiskFile* file_;
    ByteRange range_;
};

/// The file through which the stations of a data directory keep in step. It carries their locks, a table of
/// change counts and, only while a commit is under way, the undo log. See data_directory.h for the rules.
class Journal {
public:
    explicit Journal(Disk& disk) : disk_(disk) {}

    /// Creates the file if this directory has none yet.
    void establish();
    /// Waits for this station's turn to change the data files.
    HeldLock takeTurn();
    /// Holds off every commit, after undoing one that was left unfinished. These do not nest.
    HeldLock holdStill();
    /// A number that moves with every commit to the file, and now and then with one to another file.
    std::uint64_t changeCount(std::string_view name) const;

    /// Runs `write` on the data files with the readers shut out. `prepare` says beforehand what it will
    /// overwrite, and that is put back if `write` throws or the station dies.
    void commit(const std::function<std::vector<EndangeredFile>()>& prepare,
                const std::function<void(bool durable)>& write);

private:
    bool unfinished() const;
    void countChange(std::string_view name);
    void rollBack();

    Disk& disk_;
    std::unique_ptr<DiskFile> file_;
    bool nameSynced_ = false;
};

}  // namespace kova
