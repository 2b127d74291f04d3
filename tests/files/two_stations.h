#pragma once

#include "tests/rig/files_test.h"

namespace kova::test {

/// Another station at work in the same data directory.
struct OtherStation {
    explicit OtherStation(const std::filesystem::path& directory) : disk(directory, binDirectory()) {}

    /// What is in memory is checked against the disk after this.
    void waitsForKey() {
        terminal.typeAhead(Key::Enter);
        console.rawKey();
    }
    std::string reads(std::string_view name) { return files.opener(name, 1, Sharing::Always).contents(); }

    FixedClock clock;
    ScriptedTerminal terminal;
    Settings settings;
    Console console{terminal, clock, settings};
    FaultyDisk disk;
    Files files{disk, console};
};

class TwoStations : public FilesTest {
protected:
    RecordFile shared(std::string_view name, int recordLength = 1) {
        return files.opener(name, recordLength, Sharing::Always);
    }

    OtherStation other{data.path()};
};

/// The error with which `work` fails.
inline std::optional<DosError> errorOf(const std::function<void()>& work) {
    try {
        work();
        return std::nullopt;
    } catch (const DiskError& error) {
        return error.code();
    }
}

}  // namespace kova::test
