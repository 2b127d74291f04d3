#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kova {

/// File errors by their DOS numbers, which the user gets to see.
enum class DosError {
    AccessDenied = 5,  ///< the host's permissions, or a disk that can only be read
    FileNotFound = 53,
    DeviceIo = 57,
    DiskFull = 61,
    BadRecordNumber = 63,
    BadFileName = 64,
    TooManyFiles = 67,
    DeviceUnavailable = 68,
    PermissionDenied = 70,  ///< in use by another station
    DiskNotReady = 71,
    DiskMedia = 72,
    Rename = 74,
    PathFileAccess = 75,
    PathNotFound = 76,
};

class DiskError : public std::runtime_error {
public:
    DiskError(DosError code, const std::string& fileName) : std::runtime_error(fileName), code_(code) {}

    DosError code() const { return code_; }
    std::string fileName() const { return what(); }

private:
    DosError code_;
};

/// The size of a directory's disk, in bytes.
struct DiskSpace {
    std::int64_t total = 0;
    std::int64_t free = 0;
};

/// What the host notes about a file. Any program's write changes it, though only when the clock has ticked.
struct FileStamp {
    std::uint64_t identity = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0;

    bool operator==(const FileStamp&) const = default;
};

struct ByteRange {
    std::int64_t offset = 0;
    std::int64_t length = 0;
};

enum class Lock { Shared, Exclusive };

/// An open file. Its locks are its own, even within one process, and go when it is closed or the process
/// dies. Failures are thrown as DiskError.
class DiskFile {
public:
    virtual ~DiskFile() = default;

    /// The name as the directory spells it.
    virtual const std::string& name() const = 0;
    virtual FileStamp stamp() const = 0;
    /// Whether the name has come to mean another file, or none.
    virtual bool displaced() const = 0;

    /// Fills `bytes`, with zero bytes beyond the end of the file.
    virtual void read(std::int64_t offset, std::span<char> bytes) const = 0;
    virtual void write(std::int64_t offset, std::string_view bytes) = 0;
    virtual void resize(std::int64_t size) = 0;
    /// Returns once all that was written would survive a power cut.
    virtual void sync() = 0;

    /// Takes a lock, or changes its kind, waiting for as long as another holder is in the way.
    virtual void lock(ByteRange range, Lock kind) = 0;
    /// The same without the wait.
    virtual bool tryLock(ByteRange range, Lock kind) = 0;
    virtual void unlock(ByteRange range) noexcept = 0;
    /// Whether another holder has an exclusive lock on any of the range.
    virtual bool lockedElsewhere(ByteRange range) const = 0;

    std::int64_t size() const { return stamp().size; }
    std::string bytesAt(ByteRange range) const {
        std::string bytes(range.length, '\0');
        read(range.offset, bytes);
        return bytes;
    }
};

/// Where a name is looked up.
enum class Place {
    Data,
    Work,      ///< the running program's private directory
    Programs,  ///< beside the programs
    UserPath,  ///< anywhere: the name is a path, which starts from the data directory unless it is absolute
};

enum class OpenMode {
    Read,
    Update,
    Create,  ///< as Update, but a missing file is created
};

/// The data directory, the station's work directory and the directory of the programs. Names match in any
/// case, and only a UserPath may have a directory in it. Failures are thrown as DiskError.
class Disk {
public:
    virtual ~Disk() = default;

    /// Null for a file that is missing and is not to be created.
    virtual std::unique_ptr<DiskFile> open(Place place, std::string_view name, OpenMode mode) = 0;
    /// A missing file is no error.
    virtual void remove(Place place, std::string_view name) = 0;
    /// Returns once the names that were added to the data directory, or removed, would survive a power cut.
    virtual void syncNames() = 0;
    /// The disk that holds the place's directory.
    virtual DiskSpace space(Place place) const = 0;
};

}  // namespace kova
