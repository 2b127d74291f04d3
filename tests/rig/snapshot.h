#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace kova::test {

/// The bytes of each file, by its name.
using Snapshot = std::map<std::string, std::string>;

/// The files of a data directory as they lie on the disk, without the journal.
Snapshot dataFiles(const std::filesystem::path& directory);

}  // namespace kova::test
