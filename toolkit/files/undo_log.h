#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/platform/disk.h"

namespace kova {

/// A file that a commit is about to change.
struct EndangeredFile {
    std::string name;
    const DiskFile* onDisk = nullptr;  ///< null when the commit creates it
    std::vector<ByteRange> ranges;     ///< what the commit overwrites or cuts off; none in a new file
    bool worthSyncing = true;          ///< false when the commit only creates it, empty
};

/// Copies what is endangered into the journal, from `offset` onward.
void writeUndoLog(DiskFile& journal, std::int64_t offset, const std::vector<EndangeredFile>& files);

/// A run of bytes at its place in a file.
struct Extent {
    std::int64_t offset = 0;
    std::string bytes;
};

/// What it takes to make a file again what it was before a commit.
struct FormerFile {
    std::string name;
    bool existed = false;
    std::int64_t size = 0;
    std::vector<Extent> extents;
};

using UndoLog = std::vector<FormerFile>;

/// Empty unless the bytes are a whole log. One that was cut short was never acted upon.
UndoLog decodeUndoLog(std::string_view bytes);

inline constexpr std::uint64_t checksumOfNothing = 1;

/// A hash that is the same in every build. It goes on from `before`, the hash of a multiple of eight bytes.
std::uint64_t checksum(std::string_view bytes, std::uint64_t before = checksumOfNothing);

}  // namespace kova
