/*
 * Holds the station's DataFiles by name and carries a change from its first write to the disk.
 * Inside transact the work writes into the caches of those files; commit then gathers the ones
 * that differ from the disk and gives the journal the callbacks that describe, write and sync
 * them. endChange follows on success and failure alike. While caughtUpAt_ is empty, the next use
 * of a file looks at the disk again.
 */
#include "toolkit/files/data_directory.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "toolkit/files/data_file.h"

namespace kova {

std::shared_ptr<OpenFile> DataDirectory::open(const std::string& name, Lock lock, bool create) {
    std::shared_ptr<DataFile>& file = files_[name];
    if (!file) file = std::make_shared<DataFile>(name, *this);
    if (create) journal_.establish();
    // The handle is counted before catchUp, which passes over files that are not open.
    file->addHandle(lock);
    // The deleter frees nothing. It gives back the count and keeps the DataFile alive through its
    // own copy, so a null return or an exception below also takes back addHandle.
    const std::shared_ptr<OpenFile> handle(file.get(), [file, lock](OpenFile*) { file->dropHandle(lock); });
    const HeldLock still = catchUp();
    return file->open(create) ? handle : nullptr;
}

std::unique_ptr<DiskFile> DataDirectory::openDirect(const std::string& name, OpenMode mode) {
    const HeldLock still = journal_.holdStill();
    auto file = disk_.open(Place::Data, name, mode);
    if (file && mode != OpenMode::Read && !isOpen(name) && file->lockedElsewhere(sharingByte)) {
        throw DiskError(DosError::PermissionDenied, name);
    }
    return file;
}

void DataDirectory::remove(const std::string& name) {
    transact([&] {
        // The handle is gone before the commit; the file's own change flag keeps it open until
        // then.
        if (const auto handle = open(name, Lock::Shared, false)) files_.at(name)->remove();
    });
}

bool DataDirectory::isOpen(const std::string& name) const {
    const auto entry = files_.find(name);
    return entry != files_.end() && entry->second->isOpen();
}

int DataDirectory::openCount() const {
    return static_cast<int>(
        std::ranges::count_if(files_, [](const auto& entry) { return entry.second->isOpen(); }));
}

void DataDirectory::transact(const std::function<void()>& work) {
    if (inChange_) {
        runNested(work);
        return;
    }
    const HeldLock turn = journal_.takeTurn();
    // Another station may have committed while this one waited for the turn.
    caughtUpAt_.reset();
    inChange_ = true;
    try {
        work();
        commit();
    } catch (...) {
        endChange();
        throw;
    }
    endChange();
}

HeldLock DataDirectory::catchUp() {
    // Emptied first, so that a failure halfway leaves the files due for another look.
    caughtUpAt_.reset();
    HeldLock still = journal_.holdStill();
    for (const auto& [name, file] : files_) {
        if (file->isOpen()) file->catchUp();
    }
    caughtUpAt_ = console_.waitCount();
    return still;
}

/// Half of an inner change cannot be taken back alone, so its failure fails the whole, even if it is caught.
void DataDirectory::runNested(const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        nestedFailure_ = std::current_exception();
        throw;
    }
}

void DataDirectory::commit() {
    if (nestedFailure_) std::rethrow_exception(nestedFailure_);
    std::vector<DataFile*> changed;
    for (const auto& [name, file] : files_) {
        if (file->differsFromDisk()) changed.push_back(file.get());
    }
    if (changed.empty()) return;
    const auto describe = [&] {
        std::vector<EndangeredFile> files(changed.size());
        std::ranges::transform(changed, files.begin(), &DataFile::endangered);
        return files;
    };
    journal_.commit(describe, [&](bool durable) {
        std::ranges::for_each(changed, &DataFile::writeOut);
        if (durable) std::ranges::for_each(changed, &DataFile::sync);
    });
    // Without this mark endChange would take the files for half written and drop their caches.
    std::ranges::for_each(changed, &DataFile::markCommitted);
}

void DataDirectory::endChange() noexcept {
    inChange_ = false;
    nestedFailure_ = nullptr;
    caughtUpAt_.reset();
    for (const auto& [name, file] : files_) file->endChange();
}

}  // namespace kova
