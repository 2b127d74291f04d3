#pragma once

#include "tests/rig/console_test.h"
#include "tests/rig/faulty_disk.h"
#include "tests/rig/paths.h"
#include "tests/rig/snapshot.h"
#include "toolkit/files/files.h"

namespace kova::test {

/// A test with an empty data directory of its own.
class FilesTest : public ConsoleTest {
protected:
    ScratchDirectory data;
    FaultyDisk disk{data.path(), binDirectory()};
    Files files{disk, console};
};

}  // namespace kova::test
