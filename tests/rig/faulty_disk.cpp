/*
 * Counts the writes that reach a real disk and makes the chosen one fail. Each opened file is
 * wrapped in a File that shares the disk's countdown, so writes to different files, resizes,
 * creations and removals use up one count. strikes() moves that count and fail() ends the call.
 * The wrapper keeps a reference to the disk, so the disk must outlive its files.
 */
#include "tests/rig/faulty_disk.h"

#include <csignal>
#include <utility>

namespace kova::test {

class FaultyDisk::File : public DiskFile {
public:
    File(FaultyDisk& disk, Place place, std::unique_ptr<DiskFile> file)
        : disk_(disk), place_(place), file_(std::move(file)) {}

    const std::string& name() const override { return file_->name(); }
    FileStamp stamp() const override { return alive().stamp(); }
    bool displaced() const override { return alive().displaced(); }
    void read(std::int64_t offset, std::span<char> bytes) const override { alive().read(offset, bytes); }

    void write(std::int64_t offset, std::string_view bytes) override {
        if (disk_.strikes(place_, name())) {
            // Half the bytes reach the file before the failure: of 101, the first 50.
            file_->write(offset, bytes.substr(0, bytes.size() / 2));
            disk_.fail(name());
        }
        file_->write(offset, bytes);
    }

    void resize(std::int64_t size) override {
        if (disk_.strikes(place_, name())) disk_.fail(name());
        file_->resize(size);
    }

    void sync() override {
        disk_.requireAlive(name());
        ++disk_.syncs;
        if (disk_.realSyncs) file_->sync();
    }

    void lock(ByteRange range, Lock kind) override { alive().lock(range, kind); }
    bool tryLock(ByteRange range, Lock kind) override { return alive().tryLock(range, kind); }
    // Goes round alive(), because a throw from a noexcept function would end the process.
    void unlock(ByteRange range) noexcept override { file_->unlock(range); }
    bool lockedElsewhere(ByteRange range) const override { return alive().lockedElsewhere(range); }

private:
    DiskFile& alive() const {
        disk_.requireAlive(name());
        return *file_;
    }

    FaultyDisk& disk_;
    Place place_;
    std::unique_ptr<DiskFile> file_;
};

void FaultyDisk::failAt(int write, Fault fault) {
    writesToGo_ = write;
    fault_ = fault;
    fired_ = false;
}

std::unique_ptr<DiskFile> FaultyDisk::open(Place place, std::string_view name, OpenMode mode) {
    requireAlive(name);
    // Only a name that cannot yet be opened for update counts as a creation. The qualified call
    // keeps this probe itself from being counted.
    if (mode == OpenMode::Create && !PosixDisk::open(place, name, OpenMode::Update) && strikes(place, name)) {
        fail(name);
    }
    auto file = PosixDisk::open(place, name, mode);
    return file ? std::make_unique<File>(*this, place, std::move(file)) : nullptr;
}

void FaultyDisk::remove(Place place, std::string_view name) {
    if (strikes(place, name)) fail(name);
    PosixDisk::remove(place, name);
}

void FaultyDisk::syncNames() {
    requireAlive("");
    ++syncs;
    if (realSyncs) PosixDisk::syncNames();
}

void FaultyDisk::requireAlive(std::string_view name) const {
    if (fired_ && fault_ == Fault::Death) fail(name);
}

bool FaultyDisk::strikes(Place place, std::string_view name) {
    requireAlive(name);
    // Zero means that no fault is pending. After failAt(2) the first call leaves 1 and returns
    // false, the second leaves 0 and returns true, and later ones stop here, so fired_ stays set.
    if (writesToGo_ == 0 || (place == Place::Work && !failWorkFiles)) return false;
    fired_ = --writesToGo_ == 0;
    return fired_;
}

void FaultyDisk::fail(std::string_view name) const {
    if (fault_ == Fault::Kill) std::raise(SIGKILL);
    throw DiskError(fault_ == Fault::DiskFull ? DosError::DiskFull : DosError::DeviceIo, std::string(name));
}

}  // namespace kova::test
