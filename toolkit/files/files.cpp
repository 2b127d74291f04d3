/*
 * Opens and removes files by name for the rest of the program, and runs changes over the data
 * files. Data files go through DataDirectory, work files through a map of open ones, and supplied
 * files fall back from the data directory to Place::Programs. Where withRetry wraps a step, an
 * error outside a change is put to the user and the step tried again; inside a change the error
 * passes on, so that the whole change is given up before a message waits for a key.
 */
#include "toolkit/files/files.h"

#include <algorithm>
#include <utility>

#include "toolkit/files/data_directory.h"
#include "toolkit/values/numbers.h"

namespace kova {
namespace {

// The trace gives each open a code: the tens say what becomes of an existing file, the units who shares it.
constexpr int asItIs = 0;
constexpr int mustExist = 10;
constexpr int emptied = 20;
constexpr int deleted = 30;
constexpr int askedFirst = 40;

int sharingDigit(Sharing sharing) {
    return sharing == Sharing::Unshared ? 0 : sharing == Sharing::InNetwork ? 3 : 4;
}

std::string requirePlain(std::string_view name) {
    auto plain = plainFileName(name);
    if (!plain) throw DiskError(DosError::PathFileAccess, std::string(name));
    return std::move(*plain);
}

std::shared_ptr<OpenFile> frozenCopy(Disk& disk, std::string_view name,
                                     const std::shared_ptr<SnapshotMemory>& memory) {
    const auto plain = plainFileName(name);
    const auto file = plain ? disk.open(Place::Data, *plain, OpenMode::Read) : nullptr;
    // A missing file or a name that is not plain counts as empty, so file is not null where it is
    // read below.
    const std::int64_t size = file ? std::min(file->size(), largestFile) : 0;
    // Each report takes several of these copies, some of megabytes, one after another.
    SnapshotMemory::Block bytes = memory->take(size);
    if (size > 0) file->read(0, std::span(bytes.data(), size));
    return std::make_shared<FrozenFile>(shortName(name), std::move(bytes), size, memory);
}

}  // namespace

Files::Files(Disk& disk, Console& console, OpenWording wording)
    : disk_(disk),
      console_(console),
      wording_(wording),
      data_(std::make_unique<DataDirectory>(disk, console)),
      snapshotMemory_(std::make_shared<SnapshotMemory>()) {}

Files::~Files() = default;

RecordFile Files::opener(std::string_view name, int recordLength, Sharing sharing) {
    trace(name, asItIs + sharingDigit(sharing));
    return {openData(name, sharing, true), recordLength};
}

std::optional<RecordFile> Files::openExisting(std::string_view name, int recordLength, Sharing sharing) {
    trace(name, asItIs + sharingDigit(sharing));
    // A name that is not plain means no file here, without a question to the user.
    auto file = plainFileName(name) ? openData(name, sharing, false) : nullptr;
    // An empty file counts as missing too, and its lock goes with the handle.
    if (!file || file->size() == 0) return std::nullopt;
    return RecordFile(std::move(file), recordLength);
}

RecordFile Files::openRequired(std::string_view name, int recordLength, Sharing sharing) {
    trace(name, mustExist + sharingDigit(sharing));
    for (;;) {
        // The handle of an empty file ends with this if statement, so it holds no lock while the
        // question below waits.
        if (auto file = openData(name, sharing, false); file && file->size() > 0) {
            return {std::move(file), recordLength};
        }
        // Inside a change the turn is held, and a wait for the user would hold up the other
        // stations.
        if (data_->inChange()) throw DiskError(DosError::FileNotFound, shortName(name));
        askForMissingFile(console_, shortName(name));
    }
}

std::vector<RecordFile> Files::snapshot(const std::vector<WantedFile>& wanted) {
    std::vector<RecordFile> copies;
    // An empty list makes at(0) throw. A disk error over any of the files is reported under the
    // first name.
    withRetry(wanted.at(0).name, [&] {
        // A second attempt starts over, so that the copies come from one hold of the lock.
        copies.clear();
        const HeldLock still = data_->journal().holdStill();
        for (const auto& [name, recordLength] : wanted) {
            // Read from the disk and not from the caches: writes of a change not yet committed are
            // missing from the copies.
            copies.emplace_back(frozenCopy(disk_, name, snapshotMemory_), recordLength);
        }
    });
    return copies;
}

std::optional<std::string> Files::loadSupplied(std::string_view name) {
    auto file = findSupplied(name);
    return file ? std::optional(RecordFile(std::move(file), 1).contents()) : std::nullopt;
}

RecordFile Files::openSupplied(std::string_view name, int recordLength) {
    auto file = findSupplied(name);
    // Unlike loadSupplied, a missing file still gives a RecordFile, over a PrivateFile with
    // nothing on the disk.
    return {file ? file : std::make_shared<PrivateFile>(shortName(name), nullptr, OpenMode::Read),
            recordLength};
}

bool Files::exists(std::string_view name) {
    const auto plain = plainFileName(name);
    bool found = false;
    if (plain) {
        withRetry(name, [&] {
            // An open file is asked through its DataFile, since the change in hand may have
            // created or removed it in memory alone. A closed one has no such writes, so the disk
            // can answer.
            found = data_->isOpen(*plain) ? data_->open(*plain, Lock::Shared, false) != nullptr
                                          : data_->openDirect(*plain, OpenMode::Read) != nullptr;
        });
    }
    return found;
}

void Files::remove(std::string_view name) {
    trace(name, deleted);
    // The check also keeps a name that is not plain from reaching requirePlain, which would throw.
    if (exists(name)) withRetry(name, [&] { data_->remove(requirePlain(name)); });
}

RecordFile Files::createWork(std::string_view name, int recordLength) {
    RecordFile file = openWork(name, recordLength);
    file.replaceAll("");
    return file;
}

RecordFile Files::openWork(std::string_view name, int recordLength) {
    trace(name, asItIs);
    // Outside withRetry, so a bad name goes to the caller as an exception and not to the user as a
    // question.
    const std::string plain = requirePlain(name);
    if (!workFiles_.contains(plain)) {
        withRetry(name, [&] {
            auto file = disk_.open(Place::Work, plain, OpenMode::Create);
            // Entered after the open has succeeded, so a failed attempt leaves no entry behind.
            workFiles_.emplace(plain,
                               std::make_shared<PrivateFile>(plain, std::move(file), OpenMode::Create));
        });
    }
    return {workFiles_.at(plain), recordLength};
}

void Files::removeWork(std::string_view name) noexcept {
    const auto entry = workFiles_.find(shortName(name));
    if (entry == workFiles_.end()) return;
    try {
        // The disk comes first: if it refuses, the entry stays and openWork goes on using the same
        // file.
        disk_.remove(Place::Work, entry->first);
        workFiles_.erase(entry);
    } catch (const DiskError&) {
        // It goes with the work directory.
    }
}

std::optional<TextWriter> Files::createOutput(std::string_view path, bool askFirst) {
    trace(path, askFirst ? askedFirst : emptied, 'O');
    const std::string name = shortName(path);
    auto file = disk_.open(Place::UserPath, name, OpenMode::Create);
    // The lock also keeps the user from writing over a data file that is in use.
    if (!file->tryLock(sharingByte, Lock::Exclusive)) throw DiskError(DosError::PermissionDenied, name);
    if (file->size() > 0) {
        if (askFirst && !askToOverwrite(console_, name)) return std::nullopt;
        // Emptied under the lock and after any question; until here the old content is untouched.
        file->resize(0);
    }
    file->unlock(sharingByte);
    return TextWriter(RecordFile(std::make_shared<DirectFile>(std::move(file)), 1));
}

void Files::transact(const std::function<void()>& work) {
    data_->transact(work);
}

bool Files::change(const std::function<void()>& work) {
    try {
        transact(work);
        return true;
    } catch (const DiskError& error) {
        // An outermost transact has already cleared the flag when its error arrives here, so a set
        // flag means a change around this one.
        if (data_->inChange()) {
            throw;  // The outermost change tells the user, once the other stations can go on.
        }
        report(error);
        return false;
    }
}

void Files::report(const DiskError& error) {
    showFailure(console_, error);
}

void Files::fatal(const DiskError& error) {
    endWithError(console_, wording_, error, bufferNumber());
}

NetStatus Files::netGet(const RecordFile& file, int number, std::span<char> record) {
    return unlessLocked(file, number, [&] { file.read(number, record); });
}

NetStatus Files::netPut(RecordFile& file, int number, std::string_view record) {
    return unlessLocked(file, number, [&] { file.write(number, record); });
}

void Files::traceOpens(std::function<void(std::string_view line)> trace) {
    trace_ = std::move(trace);
}

DiskSpace Files::diskFree(Place place) const {
    return disk_.space(place);
}

/// A failure is put down to the file that was asked for, even when it is the journal's.
void Files::withRetry(std::string_view name, const std::function<void()>& attempt) {
    for (;;) {
        try {
            attempt();
            return;
        } catch (const DiskError& error) {
            if (data_->inChange()) throw;
            openErr(console_, wording_, DiskError(error.code(), shortName(name)), bufferNumber());
        }
    }
}

std::shared_ptr<OpenFile> Files::openData(std::string_view name, Sharing sharing, bool create) {
    // Without network mode InNetwork takes the exclusive lock, as Unshared does. Live makes no use
    // of this value.
    const bool shared =
        sharing == Sharing::Always || (sharing == Sharing::InNetwork && console_.settings().netMode);
    std::shared_ptr<OpenFile> file;
    withRetry(name, [&] {
        const std::string plain = requirePlain(name);
        if (sharing != Sharing::Live) {
            file = data_->open(plain, shared ? Lock::Shared : Lock::Exclusive, create);
        } else if (auto direct = data_->openDirect(plain, create ? OpenMode::Create : OpenMode::Update)) {
            file = std::make_shared<DirectFile>(std::move(direct));
        }
    });
    return file;
}

/// An empty file in the data directory does not hide the supplied one.
std::shared_ptr<OpenFile> Files::findSupplied(std::string_view name) {
    trace(name, asItIs + sharingDigit(Sharing::Always));
    const auto plain = plainFileName(name);
    std::shared_ptr<OpenFile> found;
    if (plain) {
        withRetry(name, [&] {
            auto file = data_->openDirect(*plain, OpenMode::Read);
            if (!file || file->size() == 0) file = disk_.open(Place::Programs, *plain, OpenMode::Read);
            found = file ? std::make_shared<PrivateFile>(*plain, std::move(file), OpenMode::Read) : nullptr;
        });
    }
    return found;
}

NetStatus Files::unlessLocked(const RecordFile& file, int number, const std::function<void()>& access) {
    try {
        if (file.lockedElsewhere(number)) return NetStatus::Locked;
        access();
        return NetStatus::Done;
    } catch (const DiskError& error) {
        if (data_->inChange()) throw;
        endWithNetworkError(console_, error);
    }
}

void Files::trace(std::string_view name, int option, char mode) const {
    if (trace_) {
        // Units come before tens: openRequired with Sharing::InNetwork has option 13 and shows 3,
        // then 1.
        trace_(join(shortName(name), numberText(option % 10), ' ', numberText(option / 10), "  ", mode, ' ',
                    numberText(bufferNumber()), ' '));
    }
}

/// Open files have no numbers; the messages that show one count the data files that are open.
int Files::bufferNumber() const {
    // With two data files open it gives 3.
    return data_->openCount() + 1;
}

void copyFile(const RecordFile& source, RecordFile& destination) {
    // The source is read in full before the destination is touched, so a failed read leaves the
    // destination as it was.
    destination.replaceAll(source.contents());
}

}  // namespace kova
