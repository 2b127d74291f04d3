#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/files/record.h"
#include "toolkit/platform/disk.h"

namespace kova {

class OpenFile;

/// How an access to records that other stations can lock has ended.
enum class NetStatus { Done = 0, Locked = 70 };

/// An open file of fixed-length records, numbered from 1. It is closed when the last copy goes.
///
/// Reads are served from a read-ahead cache, so a loop over records is cheap. A write to a data file outside
/// Files::change is a change of its own. Failures are thrown as DiskError.
class RecordFile {
public:
    RecordFile(std::shared_ptr<OpenFile> file, int recordLength);

    const std::string& name() const;
    int recordLength() const { return recordLength_; }
    /// The length in bytes.
    std::int64_t size() const;
    /// The number of whole records, in use or not.
    int recordCount() const;
    /// The number of records in use.
    int lastRec() const;

    /// Record `number` as the given layout. Outside the file it is all zero bytes.
    template <class Layout>
    Layout get(int number) const {
        Layout record;
        read(number, record.data());
        return record;
    }
    /// Record `number` as plain bytes.
    std::string get(int number) const;
    /// Fills `bytes` from the start of record `number` onward, with zero bytes beyond the end of the file.
    void read(int number, std::span<char> bytes) const;
    /// The whole of the file.
    std::string contents() const;

    template <int Length>
    void put(int number, const Record<Length>& record) {
        write(number, record.bytes());
    }
    /// Writes one record or a run of them, from record `number` onward.
    void write(int number, std::string_view bytes);
    /// Makes `bytes` the whole of the file.
    void replaceAll(std::string_view bytes);

    /// Shifts the records in use from `from` onward by `delta`. A gap that opens keeps its old bytes for the
    /// caller to overwrite; the records freed by closing one become zero bytes.
    void moveRec(int from, int delta);
    /// The same for a file that cannot tell by itself that its data ends at record `last`.
    void moveRec(int from, int delta, int last);

    /// Changes whenever the file's bytes may have changed, here or at another station.
    std::uint64_t version() const;

    /// Keeps records `first` to `last`, or `first` alone, from other stations' netGet, netPut and netLock.
    [[nodiscard]] NetStatus netLock(int first, int last);
    void netUnlock(int first, int last);
    /// Whether another station has locked the record.
    bool lockedElsewhere(int number) const;

private:
    friend class TextReader;
    friend class TextWriter;

    std::int64_t offsetOf(std::int64_t number) const { return (number - 1) * recordLength_; }
    ByteRange rangeOf(int first, int last) const;
    bool recordInUse(int number) const;
    void clear(int first, int last);

    std::shared_ptr<OpenFile> file_;
    int recordLength_;
};

}  // namespace kova
