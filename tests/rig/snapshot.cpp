/*
 * Reads the regular files directly inside a directory into a map from name to bytes;
 * subdirectories and the journal are left out.
 */
#include "tests/rig/snapshot.h"

#include "tests/rig/paths.h"
#include "toolkit/files/journal.h"

namespace kova::test {

Snapshot dataFiles(const std::filesystem::path& directory) {
    Snapshot snapshot;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && name != journalName) snapshot[name] = readFile(entry.path());
    }
    return snapshot;
}

}  // namespace kova::test
