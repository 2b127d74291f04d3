#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace kova {

/// File errors by their DOS numbers, which the user gets to see.
enum class DosError {
    FileNotFound = 53,
    AlreadyOpen = 55,
    DeviceIo = 57,
    DiskFull = 61,
    BadRecordNumber = 63,
    BadFileName = 64,
    TooManyFiles = 67,
    DeviceUnavailable = 68,
    PermissionDenied = 70,  ///< also: in use by another station
    DiskNotReady = 71,
    DiskMedia = 72,
    NoSharing = 73,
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

/// The size of the data directory's disk, in bytes.
struct DiskSpace {
    std::int64_t total = 0;
    std::int64_t free = 0;
};

/// The data directory, the station's work directory and the directory of the programs.
class Disk {
public:
    virtual ~Disk() = default;

    virtual DiskSpace space() const = 0;
};

}  // namespace kova
