/*
 * Makes a commit to the data files all or nothing by keeping, in the journal file, a log of what
 * it overwrites. A writer calls takeTurn before commit, which needs the file open. Readers hold
 * the commit byte shared through holdStill, and commit takes it exclusively. Whether a log is
 * pending is told by the file's length alone, so the next station to call holdStill or takeTurn
 * finds a log left behind and undoes it.
 */
#include "toolkit/files/journal.h"

#include <algorithm>
#include <array>
#include <bit>

#include "toolkit/files/page_cache.h"
#include "toolkit/values/text.h"

namespace kova {
namespace {

constexpr ByteRange turnByte{0, 1};
constexpr ByteRange commitByte{1, 1};

// The file begins with the change counts. A name's hash chooses its count.
using Count = std::uint64_t;
using CountBytes = std::array<char, sizeof(Count)>;
constexpr std::int64_t countSlots = 4096;
// The table takes 4096 * 8 = 32768 bytes, so a longer journal holds a log.
constexpr std::int64_t logOffset = countSlots * sizeof(Count);

// Upper-casing gives all spellings of a name one count. A checksum of 5000 picks slot 5000 % 4096
// = 904, at byte 7232.
std::int64_t countOffset(std::string_view name) {
    return static_cast<std::int64_t>(checksum(upper(name)) % countSlots * sizeof(Count));
}

/// Writes only what differs, so that a disk which refused the change does not refuse its undoing too.
void restore(Disk& disk, const FormerFile& former) {
    if (!former.existed) {
        disk.remove(Place::Data, former.name);
        return;
    }
    const auto file = disk.open(Place::Data, former.name, OpenMode::Create);
    if (file->size() != former.size) file->resize(former.size);
    for (const Extent& extent : former.extents) {
        const std::string present = file->bytesAt({extent.offset, std::ssize(extent.bytes)});
        // Compares from the end to find the last byte that differs. With "ABCD" logged and "AXCD"
        // present, the distance to rend is 2, so only "AB" is written.
        const auto lastDifference =
            std::mismatch(present.rbegin(), present.rend(), extent.bytes.rbegin()).first;
        if (lastDifference != present.rend()) {
            file->write(extent.offset,
                        std::string_view(extent.bytes).substr(0, present.rend() - lastDifference));
        }
    }
    file->sync();
}

}  // namespace

HeldLock::HeldLock(DiskFile* file, ByteRange range, Lock kind) : file_(file), range_(range) {
    if (file_ != nullptr) file_->lock(range, kind);
}

HeldLock::~HeldLock() {
    if (file_ != nullptr) file_->unlock(range_);
}

void Journal::establish() {
    if (!file_) file_ = disk_.open(Place::Data, journalName, OpenMode::Create);
}

HeldLock Journal::takeTurn() {
    if (file_ && file_->displaced()) {
        file_.reset();
        // The new file's name has yet to be synced by a durable commit.
        nameSynced_ = false;
    }
    establish();
    HeldLock turn(file_.get(), turnByte, Lock::Exclusive);
    const HeldLock settled = holdStill();
    return turn;
}

HeldLock Journal::holdStill() {
    if (!file_) file_ = disk_.open(Place::Data, journalName, OpenMode::Update);
    if (HeldLock reading(file_.get(), commitByte, Lock::Shared); !unfinished()) return reading;
    // The shared lock ended with the if statement above. Another station may have undone the log
    // in between, so rollBack checks again.
    HeldLock settling(file_.get(), commitByte, Lock::Exclusive);
    rollBack();
    return settling;
}

std::uint64_t Journal::changeCount(std::string_view name) const {
    CountBytes bytes{};
    if (file_) file_->read(countOffset(name), bytes);
    return std::bit_cast<Count>(bytes);
}

void Journal::commit(const std::function<std::vector<EndangeredFile>()>& prepare,
                     const std::function<void(bool durable)>& write) {
    const HeldLock committing(file_.get(), commitByte, Lock::Exclusive);
    const std::vector<EndangeredFile> files = prepare();
    const bool durable = std::ranges::any_of(files, &EndangeredFile::worthSyncing);
    try {
        // A rollback does not lower these counts again.
        for (const EndangeredFile& file : files) countChange(file.name);
        writeUndoLog(*file_, logOffset, files);
        // The log must be on the disk before write touches a data file, or a power cut could leave
        // nothing to undo it with.
        if (durable) {
            file_->sync();
            if (!nameSynced_) {
                disk_.syncNames();
                nameSynced_ = true;
            }
        }
        write(durable);
        // Cutting off the log makes the change final; a failure up to here is rolled back.
        file_->resize(logOffset);
    } catch (...) {
        try {
            rollBack();
        } catch (const DiskError&) {
            // The log is still there, and nobody reads a data file before having undone it.
        }
        throw;
    }
    try {
        if (durable) file_->sync();
    } catch (const DiskError&) {
        // The change is on the disk and every station sees it, so it must not be reported as failed.
    }
}

bool Journal::unfinished() const {
    return file_ && file_->size() > logOffset;
}

void Journal::countChange(std::string_view name) {
    const auto bytes = std::bit_cast<CountBytes>(changeCount(name) + 1);
    file_->write(countOffset(name), {bytes.data(), bytes.size()});
}

void Journal::rollBack() {
    if (!unfinished()) return;
    const std::int64_t length = std::min(file_->size() - logOffset, largestFile);
    UndoLog log = decodeUndoLog(file_->bytesAt({logOffset, length}));
    // On a full disk the files that give room back go first.
    std::ranges::stable_sort(log, {}, [](const FormerFile& former) { return !former.extents.empty(); });
    for (const FormerFile& former : log) restore(disk_, former);
    disk_.syncNames();
    // The log goes last, so a rollback that is interrupted can be repeated from the start.
    file_->resize(logOffset);
    file_->sync();
}

}  // namespace kova
