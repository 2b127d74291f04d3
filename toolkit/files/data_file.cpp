/*
 * Serves reads and writes from a cache and lets the directory decide when the disk is touched. A
 * write or resize changes memory and sets inChange_; the commit then runs endangered, writeOut,
 * sync and markCommitted, and endChange drops what did not get that far. catchUp keeps the cache
 * while the stamp and the journal's count match state_, and otherwise starts it afresh and raises
 * version_.
 */
#include "toolkit/files/data_file.h"

#include <utility>

namespace kova {

std::int64_t DataFile::size() {
    directory_.catchUpIfDue();
    return cache_.size();
}

void DataFile::read(std::int64_t offset, std::span<char> bytes) {
    directory_.catchUpIfDue();
    if (cache_.holds({offset, std::ssize(bytes)})) {
        cache_.read(offset, bytes);
        return;
    }
    // The lock has to live through the cache's read, which needs bytes that are still on the disk.
    const HeldLock still = directory_.catchUp();
    cache_.read(offset, bytes);
}

void DataFile::write(std::int64_t offset, std::string_view bytes) {
    asOneChange([&] {
        // Catching up comes first: once inChange_ is set, catchUp leaves the file alone.
        directory_.catchUpIfDue();
        inChange_ = exists_ = true;
        version_ += cache_.write(offset, bytes) ? 1 : 0;
    });
}

void DataFile::resize(std::int64_t size) {
    asOneChange([&] {
        directory_.catchUpIfDue();
        inChange_ = exists_ = true;
        version_ += cache_.resize(size) ? 1 : 0;
    });
}

std::uint64_t DataFile::version() {
    directory_.catchUpIfDue();
    return version_;
}

void DataFile::addHandle(Lock lock) {
    ++handles_;
    exclusiveHandles_ += lock == Lock::Exclusive ? 1 : 0;
}

void DataFile::dropHandle(Lock lock) noexcept {
    --handles_;
    exclusiveHandles_ -= lock == Lock::Exclusive ? 1 : 0;
    closeIfUnused();
    try {
        // With two handles, one of them exclusive, dropping that one leaves the counts at 1 and 0,
        // so the lock is taken again as shared.
        if (file_ && lock == Lock::Exclusive) takeLock(*file_);
    } catch (const DiskError&) {
        // The stronger lock stays until the file is closed.
    }
}

void DataFile::catchUp() {
    if (inChange_) return;
    if (!file_ || file_->displaced()) {
        // The cache lets go of the file before attach destroys it.
        cache_.reset(nullptr);
        attach(OpenMode::Update);
        cache_.reset(file_.get());
    }
    // An empty state_ equals no state, so the first look counts as new. Closing keeps state_, so a
    // reopened file that has not changed keeps its version.
    if (const State state = stateOnDisk(); state != state_) {
        cache_.reset(file_.get());
        state_ = state;
        ++version_;
    }
    exists_ = file_ != nullptr;
    cache_.readAhead();
}

bool DataFile::open(bool create) {
    if (file_) takeLock(*file_);
    if (create && !exists_) {
        if (directory_.inChange()) {
            inChange_ = exists_ = true;
        } else {
            attach(OpenMode::Create);
            catchUp();
        }
    }
    return exists_;
}

void DataFile::remove() {
    resize(0);
    // Has to follow resize, which sets exists_.
    exists_ = false;
}

EndangeredFile DataFile::endangered() {
    if (!file_) {
        // Opening needs no turn, so another station may have created the file meanwhile.
        attach(OpenMode::Update);
    }
    if (!file_) return {.name = name(), .worthSyncing = cache_.size() > 0};
    return {.name = file_->name(), .onDisk = file_.get(), .ranges = cache_.endangered()};
}

void DataFile::writeOut() {
    // Set before the first byte goes out, so that a failure midway makes endChange drop the cache.
    written_ = true;
    // An empty file was created without a sync, so its name is not safe yet either.
    namesChanged_ = !exists_ || !file_ || file_->size() == 0;
    if (exists_) {
        if (!file_) attach(OpenMode::Create);
        cache_.writeTo(*file_);
    } else {
        directory_.disk().remove(Place::Data, name());
        cache_.reset(nullptr);
        file_.reset();
    }
    state_ = stateOnDisk();
}

void DataFile::sync() {
    if (file_) file_->sync();
    if (namesChanged_) directory_.disk().syncNames();
}

void DataFile::endChange() noexcept {
    if (inChange_ && (written_ || differsFromDisk())) {
        cache_.reset(nullptr);
        // Makes the next catchUp connect the cache to the file again and raise the version, since
        // the one given out during the change stood for bytes now forgotten.
        state_.reset();
    }
    inChange_ = written_ = false;
    closeIfUnused();
}

DataFile::State DataFile::stateOnDisk() const {
    return {.stamp = file_ ? file_->stamp() : FileStamp{},
            .changeCount = directory_.journal().changeCount(name())};
}

void DataFile::attach(OpenMode mode) {
    file_.reset();
    auto file = directory_.disk().open(Place::Data, name(), mode);
    // A refused lock throws while file_ is still null, so no file is kept without its lock.
    if (file) takeLock(*file);
    file_ = std::move(file);
}

void DataFile::takeLock(DiskFile& file) const {
    if (!file.tryLock(sharingByte, exclusiveHandles_ > 0 ? Lock::Exclusive : Lock::Shared)) {
        throw DiskError(DosError::PermissionDenied, name());
    }
}

void DataFile::closeIfUnused() noexcept {
    if (!isOpen()) {
        cache_.reset(nullptr);
        file_.reset();
    }
}

}  // namespace kova
