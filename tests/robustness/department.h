#pragma once

#include <filesystem>

#include "tests/rig/paths.h"
#include "tests/rig/snapshot.h"

namespace kova::test {

/// The small sample department on 15 May 1990, with one of every other kind of file that a department can
/// have.
Snapshot everyKindOfFile();

/// Leaves nothing in the directory but these files.
void restore(const ScratchDirectory& data, const Snapshot& files);

/// Every aircraft's trips are in order and whole, its period summaries hold what they add up to, and every
/// record of the databases is found by its key.
void expectBooksToBalance(const std::filesystem::path& directory);

}  // namespace kova::test
