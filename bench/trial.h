#pragma once

#include <chrono>
#include <ctime>
#include <deque>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "sample/bare_station.h"
#include "toolkit/platform/posix_disk.h"
#include "toolkit/platform/unattended_terminal.h"

namespace kova::bench {

/// What one trial has cost. Times are in milliseconds.
struct Figures {
    double elapsed = 0;
    double processor = 0;
    double merelyReading = 0;  ///< every data file that the station has opened, from end to end
    double peakMegabytes = 0;  ///< of the whole process
};

using Keys = std::deque<Key>;

/// A station on real files, with a stopwatch, and a typist who answers at once.
class Trial : private UnattendedTerminal {
public:
    explicit Trial(const std::filesystem::path& directory) : disk_(directory) {}

    /// It is not yet set up.
    Station& station() { return desk_.station(); }

    /// Times some work, of which `repeats` make the figure's unit.
    void time(const std::function<void()>& work, int repeats = 1);
    /// Types keys into a job, and times it from the last of them, or else from its start, until it wants
    /// another. Throws unless the screen shows `expected` by then.
    void timeUntilShown(std::string_view expected, Keys keys, const std::function<void()>& job);
    /// Has keys ready for whatever waits for one.
    void willType(Keys keys) { keys_ = std::move(keys); }

    Figures figures();

private:
    /// Remembers which data files have been opened.
    class WatchedDisk : public PosixDisk {
    public:
        explicit WatchedDisk(const std::filesystem::path& directory)
            : PosixDisk(directory, programDirectory()) {}

        std::unique_ptr<DiskFile> open(Place place, std::string_view name, OpenMode mode) override;
        void readAllOpened();

    private:
        std::set<std::string> opened_;
    };

    class Stopwatch {
    public:
        Figures read() const;

    private:
        std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
        std::clock_t processorAtStart_ = std::clock();
    };

    std::optional<Key> waitKey(std::optional<std::chrono::milliseconds> limit) override;

    Keys keys_;
    Stopwatch sinceLastKey_;
    Figures figures_;
    std::string lastScreen_;
    WatchedDisk disk_;
    sample::BareStation desk_{*this, disk_};
};

}  // namespace kova::bench
