#pragma once

#include <optional>

#include "toolkit/platform/posix_disk.h"

namespace kova::test {

enum class Fault {
    DiskFull,  ///< one write fails half way
    IoError,   ///< the same, with another error
    Death,     ///< so does all that follows, so nothing is rolled back; only the locks are still given up
    Kill,      ///< half way through the write the process gets SIGKILL
};

/// The real disk, with a fault where a test wants one. A "write" is a write, a resize, or the creation or
/// removal of a file; those of work files count only after failWorkFiles.
///
///     for (int write = 1;; ++write) {
///         disk.failAt(write, Fault::DiskFull);
///         save();
///         if (!disk.fired()) break;
///         EXPECT_EQ(dataFiles(data.path()), before);
///     }
class FaultyDisk : public PosixDisk {
public:
    using PosixDisk::PosixDisk;

    /// Sets the fault for the n-th write from now, counted from 1, in place of any earlier one.
    void failAt(int write, Fault fault = Fault::DiskFull);
    /// Takes the fault away, and brings a dead disk back.
    void heal() { failAt(0); }
    bool fired() const { return fired_; }

    std::unique_ptr<DiskFile> open(Place place, std::string_view name, OpenMode mode) override;
    void remove(Place place, std::string_view name) override;
    void syncNames() override;
    DiskSpace space(Place place) const override { return freeSpace.value_or(PosixDisk::space(place)); }

    /// What the disk says of its size, in place of the truth.
    std::optional<DiskSpace> freeSpace;
    bool failWorkFiles = false;
    bool realSyncs = false;  ///< otherwise they are only counted
    int syncs = 0;

private:
    class File;

    void requireAlive(std::string_view name) const;
    /// Counts a write, and tells whether it is the one to fail.
    bool strikes(Place place, std::string_view name);
    [[noreturn]] void fail(std::string_view name) const;

    int writesToGo_ = 0;
    Fault fault_ = Fault::DiskFull;
    bool fired_ = false;
};

}  // namespace kova::test
