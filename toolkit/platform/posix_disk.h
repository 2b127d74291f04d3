#pragma once

#include <filesystem>

#include "toolkit/platform/disk.h"

namespace kova {

/// The host's file system. The work directory is made when it is first needed, and goes with this object.
class PosixDisk : public Disk {
public:
    PosixDisk(std::filesystem::path dataDirectory, std::filesystem::path programDirectory);
    PosixDisk(const PosixDisk&) = delete;
    PosixDisk& operator=(const PosixDisk&) = delete;
    ~PosixDisk() override;

    std::unique_ptr<DiskFile> open(Place place, std::string_view name, OpenMode mode) override;
    void remove(Place place, std::string_view name) override;
    void syncNames() override;
    DiskSpace space(Place place) const override;

private:
    std::filesystem::path locate(Place place, std::string_view name);
    const std::filesystem::path& workDirectory();

    std::filesystem::path dataDirectory_;
    std::filesystem::path programDirectory_;
    std::filesystem::path workDirectory_;
};

}  // namespace kova
