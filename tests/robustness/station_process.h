#pragma once

#include <functional>
#include <optional>

#include "flightlog/trip_keep.h"
#include "tests/rig/faulty_disk.h"
#include "tests/rig/paths.h"

namespace kova::test {

/// Another station, in a process of its own. Nobody sits at it, so a prompt makes it fail.
class StationProcess {
public:
    using Job = std::function<void(TripKeep& program, FaultyDisk& disk)>;
    enum class End { Done, Failed, Killed };

    StationProcess(const std::filesystem::path& directory, const Job& job);
    StationProcess(const StationProcess&) = delete;
    StationProcess& operator=(const StationProcess&) = delete;
    ~StationProcess();

    /// For the job: stands still until the test calls resume.
    static void standStill();
    void waitUntilStill();
    void resume() const;

    bool running() { return !await(false); }
    End end() { return *await(true); }

private:
    std::optional<End> await(bool block);

    ScratchDirectory temporary_;  ///< a killed station cannot remove its work files
    int process_ = 0;
    std::optional<End> end_;
};

}  // namespace kova::test
