/*
 * Turns record numbers into byte offsets and passes the bytes to and from a shared OpenFile, which
 * does the reading and writing. Reads go straight there, while writes and moves are first checked
 * against largestFile, so a range that does not fit throws before a byte changes. The end of the
 * data is found by looking at the first byte of records. Locks go past OpenFile to its DiskFile
 * and cover the same byte ranges.
 */
#include "toolkit/files/record_file.h"

#include <algorithm>
#include <utility>

#include "toolkit/files/open_file.h"
#include "toolkit/values/numbers.h"

namespace kova {
namespace {

/// DOS pads a file to a multiple of this with whatever bytes are at hand.
constexpr int paddedTail = 128;

void requireWithinLimits(const OpenFile& file, ByteRange range) {
    if (range.offset < 0 || range.offset + range.length > largestFile) {
        throw DiskError(DosError::BadRecordNumber, file.name());
    }
}

/// Copies the bytes at `source` to a place that they may overlap, beginning at the end that moves ahead.
void recShift(OpenFile& file, std::int64_t source, ByteRange target) {
    // Moving 150000 bytes up copies the pieces at 84464, 18928 and 0 in that order, so no piece is
    // overwritten before it has been read.
    std::string piece;
    for (std::int64_t done = 0; done < target.length; done += longestPiece) {
        piece.resize(std::min(longestPiece, target.length - done));
        const std::int64_t start = target.offset > source ? target.length - done - std::ssize(piece) : done;
        file.read(source + start, piece);
        file.write(target.offset + start, piece);
    }
}

}  // namespace

// A length below 1 becomes 1, as recordCount and lastRec divide by it.
RecordFile::RecordFile(std::shared_ptr<OpenFile> file, int recordLength)
    : file_(std::move(file)), recordLength_(std::max(recordLength, 1)) {}

const std::string& RecordFile::name() const {
    return file_->name();
}

std::int64_t RecordFile::size() const {
    return file_->size();
}

int RecordFile::recordCount() const {
    // The cap leaves room in an int for the number after the last record, even when records are
    // one byte long.
    return static_cast<int>(std::min(size(), largestFile - 1) / recordLength_);
}

// The search starts just short of the file's end: padding is not taken for data, and one damaged record
// further up does not hide all that follow it.
int RecordFile::lastRec() const {
    const int count = recordCount();
    // With 1024 bytes and records of 100, the search starts at about record 8 of 10. In an empty
    // file it starts at 1 and falls to 0.
    int last = std::max(roundToInt(static_cast<double>(size() - paddedTail) / recordLength_ - 1), 1);
    while (last > 0 && !recordInUse(last)) --last;
    while (last < count && recordInUse(last + 1)) ++last;
    // A cut-off record at the end can look in use, but is not counted.
    return std::min(last, count);
}

std::string RecordFile::get(int number) const {
    std::string record(recordLength_, '\0');
    read(number, record);
    return record;
}

void RecordFile::read(int number, std::span<char> bytes) const {
    if (number < 1) {
        std::ranges::fill(bytes, '\0');
    } else {
        file_->read(offsetOf(number), bytes);
    }
}

std::string RecordFile::contents() const {
    std::string bytes(size(), '\0');
    read(1, bytes);
    return bytes;
}

void RecordFile::write(int number, std::string_view bytes) {
    requireWithinLimits(*file_, {offsetOf(number), std::ssize(bytes)});
    file_->write(offsetOf(number), bytes);
}

void RecordFile::replaceAll(std::string_view bytes) {
    file_->asOneChange([&] {
        write(1, bytes);
        file_->resize(std::ssize(bytes));
    });
}

void RecordFile::moveRec(int from, int delta) {
    file_->asOneChange([&] { moveRec(from, delta, lastRec()); });
}

void RecordFile::moveRec(int from, int delta, int last) {
    if (last < 1 || delta == 0) return;
    // With `from` 5, `delta` -2 and `last` 10, six records go to 3 to 8, and 9 and 10 are cleared.
    // With `delta` 2 they go to 7 to 12 and nothing is cleared.
    const std::int64_t count = std::max<std::int64_t>(std::int64_t{last} - from + 1, 0);
    const ByteRange target{offsetOf(std::int64_t{from} + delta), count * recordLength_};
    requireWithinLimits(*file_, {offsetOf(from), target.length});
    requireWithinLimits(*file_, target);
    file_->asOneChange([&] {
        recShift(*file_, offsetOf(from), target);
        clear(static_cast<int>(from + delta + count), last);
    });
}

std::uint64_t RecordFile::version() const {
    return file_->version();
}

NetStatus RecordFile::netLock(int first, int last) {
    DiskFile* file = file_->diskFile();
    return file == nullptr || file->tryLock(rangeOf(first, last), Lock::Exclusive) ? NetStatus::Done
                                                                                   : NetStatus::Locked;
}

void RecordFile::netUnlock(int first, int last) {
    if (DiskFile* file = file_->diskFile()) file->unlock(rangeOf(first, last));
}

bool RecordFile::lockedElsewhere(int number) const {
    const DiskFile* file = file_->diskFile();
    return file != nullptr && file->lockedElsewhere(rangeOf(number, number));
}

ByteRange RecordFile::rangeOf(int first, int last) const {
    // A `last` below `first` gives the range of `first` alone.
    const ByteRange range{offsetOf(first), offsetOf(std::max(first, last)) - offsetOf(first) + recordLength_};
    requireWithinLimits(*file_, range);
    return range;
}

bool RecordFile::recordInUse(int number) const {
    return get<Record<1>>(number).inUse();
}

void RecordFile::clear(int first, int last) {
    // Without the test, rangeOf would turn an empty run into one record and wipe it.
    if (first <= last) write(first, std::string(rangeOf(first, last).length, '\0'));
}

}  // namespace kova
