#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/files/page_cache.h"

namespace kova {

/// What it takes to make a file again what it was before a commit.
struct FormerFile {
    std::string name;
    bool existed = false;
    std::int64_t size = 0;
    std::vector<Extent> extents;
    /// False when the commit only creates the file, empty. This is not stored.
    bool worthSyncing = true;
};

using UndoLog = std::vector<FormerFile>;

std::string encode(const UndoLog& log);
/// Empty unless the bytes are a whole log. One that was cut short was never acted upon.
UndoLog decodeUndoLog(std::string_view bytes);

/// A hash that is the same in every build.
std::uint64_t checksum(std::string_view bytes);

}  // namespace kova
