/*
 * Runs work on a station with real files and measures wall time, processor time, peak memory and
 * the time that merely reading the same data files takes. For a typed job, waitKey() deals out the
 * queued keys; the request after the last one stores the figures and the screen, then throws
 * HangUp to end the job. figures() must come after the timing, since it completes what the timing
 * stored.
 */
#include "bench/trial.h"

#include <fstream>
#include <stdexcept>
#include <vector>

namespace kova::bench {
namespace {

// The kernel gives this in kB, so 20480 becomes 20. Without the label the stream has failed and
// the result is 0.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

std::string textOf(const Frame& frame) {
    std::string text;
    for (int count = 0; const Cell& cell : frame.cells) {
        text += cell.character >= ' ' && cell.character <= '~' ? cell.character : '#';
        if (++count % screenColumns == 0) text += '\n';
    }
    return text;
}

}  // namespace

std::unique_ptr<DiskFile> Trial::WatchedDisk::open(Place place, std::string_view name, OpenMode mode) {
    std::unique_ptr<DiskFile> file = PosixDisk::open(place, name, mode);
    // Being a set, it has a file opened twice read back only once.
    if (file && place == Place::Data) opened_.insert(file->name());
    return file;
}

void Trial::WatchedDisk::readAllOpened() {
    std::vector<char> buffer(64 * 1024);
    for (const std::string& name : opened_) {
        const std::unique_ptr<DiskFile> file = PosixDisk::open(Place::Data, name, OpenMode::Read);
        const std::int64_t size = file ? file->size() : 0;
        for (std::int64_t offset = 0; offset < size; offset += std::ssize(buffer)) file->read(offset, buffer);
    }
}

Figures Trial::Stopwatch::read() const {
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start_;
    return {.elapsed = elapsed.count(),
            .processor = 1000.0 * static_cast<double>(std::clock() - processorAtStart_) / CLOCKS_PER_SEC};
}

void Trial::time(const std::function<void()>& work, int repeats) {
    const Stopwatch watch;
    work();
    figures_ = watch.read();
    figures_.elapsed /= repeats;
    figures_.processor /= repeats;
}

void Trial::timeUntilShown(std::string_view expected, Keys keys, const std::function<void()>& job) {
    willType(std::move(keys));
    sinceLastKey_ = {};
    try {
        job();
    } catch (const HangUp&) {
        // A job that returns without wanting another key ends in the throw below as well.
        if (contains(lastScreen_, expected)) return;
    }
    throw std::runtime_error(join("never reached \"", expected, "\"\n", lastScreen_));
}

std::optional<Key> Trial::waitKey(std::optional<std::chrono::milliseconds> /*limit*/) {
    if (keys_.empty()) {
        figures_ = sinceLastKey_.read();
        lastScreen_ = textOf(station().console.frame());
        throw HangUp{};
    }
    const Key key = keys_.front();
    keys_.pop_front();
    // Restarted with each last key, so the work for earlier keys is not counted.
    if (keys_.empty()) sinceLastKey_ = {};
    return key;
}

Figures Trial::figures() {
    // Taken before the files are read again, to keep that buffer out of the peak.
    figures_.peakMegabytes = peakMegabytes();
    const Stopwatch watch;
    disk_.readAllOpened();
    figures_.merelyReading = watch.read().elapsed;
    return figures_;
}

}  // namespace kova::bench
