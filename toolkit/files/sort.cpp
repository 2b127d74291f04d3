#include "toolkit/files/sort.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/values/numbers.h"

namespace kova {
namespace {

/// Whether one record belongs before another.
struct Precedes {
    TextField key;
    SortOrder order;

    bool operator()(std::string_view left, std::string_view right) const {
        const int comparison =
            left.substr(key.position - 1, key.width).compare(right.substr(key.position - 1, key.width));
        return order == SortOrder::Ascending ? comparison < 0 : comparison > 0;
    }
};

/// `count` records from `first` onward, as one string of bytes.
std::string readRun(const RecordFile& file, int first, int count) {
    std::string bytes(static_cast<std::size_t>(count) * file.recordLength(), '\0');
    file.read(first, bytes);
    return bytes;
}

/// A record's place in the run, beside eight bytes of its key, which decide most comparisons alone.
struct Keyed {
    std::uint64_t prefix;
    std::uint32_t place;
};

constexpr int prefixBytes = sizeof(Keyed::prefix);
constexpr int digitValues = 256;
/// Fewer entries than this are sorted by comparing their keys.
constexpr std::ptrdiff_t fewEntries = 64;

/// Entries that fit in the processor's faster caches, which are ordered a byte at a time from the last.
constexpr std::size_t cachedEntries = 16 << 10;

/// The first bytes of a key as one number that orders as they do, each byte unsigned; a descending sort has
/// them inverted, so that the greatest comes first.
std::uint64_t prefixOf(std::string_view key, SortOrder order) {
    std::array<unsigned char, prefixBytes> bytes{};
    std::memcpy(bytes.data(), key.data(), std::min<std::size_t>(key.size(), prefixBytes));
    std::uint64_t prefix = 0;
    for (const unsigned char byte : bytes) prefix = prefix << CHAR_BIT | byte;
    return order == SortOrder::Ascending ? prefix : ~prefix;
}

unsigned digitOf(const Keyed& entry, int digit) {
    return entry.prefix >> (CHAR_BIT * digit) & (digitValues - 1);
}

/// Orders the entries by the last `digits` bytes of their prefixes, keeping the order of those that are
/// equal there. Many entries are first dealt out by their first byte that differs, so that each share fits
/// the caches; few are ordered a byte at a time from the last, which needs no pass for a byte that all share.
void radixSort(std::span<Keyed> entries, std::span<Keyed> spare, int digits) {
    using Counts = std::array<std::uint32_t, digitValues>;
    std::array<Counts, prefixBytes> counts{};
    for (const Keyed& entry : entries) {
        for (int digit = 0; digit < digits; ++digit) ++counts[digit][digitOf(entry, digit)];
    }
    const auto shared = [&](int digit) {
        return std::ranges::find(counts[digit], entries.size()) != counts[digit].end();
    };
    const auto toStarts = [](Counts& counts) {
        std::uint32_t start = 0;
        for (std::uint32_t& count : counts) start += std::exchange(count, start);
    };
    spare = spare.first(entries.size());

    if (entries.size() > cachedEntries) {
        int digit = digits - 1;
        while (digit >= 0 && shared(digit)) --digit;
        if (digit < 0) return;
        Counts starts = counts[digit];
        toStarts(starts);
        for (const Keyed& entry : entries) spare[starts[digitOf(entry, digit)]++] = entry;
        std::ranges::copy(spare, entries.begin());
        for (std::uint32_t first = 0; const std::uint32_t end : starts) {
            if (end - first > 1) radixSort(entries.subspan(first, end - first), spare.subspan(first), digit);
            first = end;
        }
        return;
    }

    std::span<Keyed> from = entries;
    std::span<Keyed> to = spare;
    for (int digit = 0; digit < digits; ++digit) {
        if (shared(digit)) continue;
        Counts& starts = counts[digit];
        toStarts(starts);
        for (const Keyed& entry : from) to[starts[digitOf(entry, digit)]++] = entry;
        std::swap(from, to);
    }
    if (from.data() != entries.data()) std::ranges::copy(from, entries.begin());
}

/// Puts the records of a run in the order of their keys, eight bytes of the key at a time.
class KeyOrder {
public:
    KeyOrder(std::string_view run, int recordLength, Precedes precedes)
        : run_(run), recordLength_(recordLength), precedes_(precedes) {}

    std::vector<std::string_view> sortedRecords() {
        const auto count = static_cast<std::uint32_t>(run_.size() / recordLength_);
        std::vector<Keyed> entries(count);
        for (std::uint32_t place = 0; place < count; ++place) entries[place].place = place;
        spare_.resize(count);
        sortFrom(entries, 0);

        std::vector<std::string_view> records;
        records.reserve(count);
        for (const Keyed& entry : entries) records.push_back(recordAt(entry.place));
        return records;
    }

private:
    std::string_view recordAt(std::uint32_t place) const {
        return run_.substr(std::size_t{place} * recordLength_, recordLength_);
    }
    std::string_view keyAt(std::uint32_t place) const {
        return recordAt(place).substr(precedes_.key.position - 1, precedes_.key.width);
    }

    /// Entries that are in the order of the bytes of their keys before `offset` go on to the bytes after.
    void sortFrom(std::span<Keyed> entries, int offset) {
        if (std::ssize(entries) < fewEntries) {
            std::ranges::stable_sort(entries, [&](const Keyed& left, const Keyed& right) {
                const int comparison =
                    keyAt(left.place).substr(offset).compare(keyAt(right.place).substr(offset));
                return precedes_.order == SortOrder::Ascending ? comparison < 0 : comparison > 0;
            });
            return;
        }
        for (Keyed& entry : entries)
            entry.prefix = prefixOf(keyAt(entry.place).substr(offset), precedes_.order);
        radixSort(entries, spare_, prefixBytes);
        if (offset + prefixBytes >= precedes_.key.width) return;
        for (auto first = entries.begin(); first != entries.end();) {
            const auto last = std::find_if(first + 1, entries.end(),
                                           [&](const Keyed& entry) { return entry.prefix != first->prefix; });
            if (last - first > 1) sortFrom(std::span(first, last), offset + prefixBytes);
            first = last;
        }
    }

    std::string_view run_;
    int recordLength_;
    Precedes precedes_;
    std::vector<Keyed> spare_;
};

std::vector<std::string_view> sortedRecords(std::string_view run, int recordLength, Precedes precedes) {
    return KeyOrder(run, recordLength, precedes).sortedRecords();
}

/// Sorts in the work buffer, with a bar that fills as the records go back.
void memSort(Console& console, RecordFile& file, int count, Precedes precedes) {
    constexpr int barColumn = 10;
    constexpr std::int64_t barSteps = 50;
    console.printAt(statusRow, 1, Clr::Note,
                    "SORT: 0% |----|----|----|----|----|----|----|----|----|----| 100%");
    const std::string run = readRun(file, 1, count);
    const std::vector<std::string_view> sorted = sortedRecords(run, file.recordLength(), precedes);
    // The records go back a stretch of the bar at a time: one write each, not one a record.
    std::string stretch;
    int written = 0;
    for (std::int64_t marked = 0; marked <= barSteps; ++marked) {
        const auto upTo = static_cast<int>(marked * count / barSteps);
        stretch.clear();
        for (int record = written; record < upTo; ++record) stretch += sorted[record];
        if (!stretch.empty()) file.write(written + 1, stretch);
        written = upTo;
        console.printAt(statusRow, barColumn + static_cast<int>(marked), Clr::Prompt, ">");
    }
}

/// A merge sort between two scratch files. The file itself is written only once nothing can stop the sort.
class DiskSort {
public:
    DiskSort(Console& console, Files& files, RecordFile& file, int count, Precedes precedes)
        : console_(console),
          files_(files),
          file_(file),
          count_(count),
          precedes_(precedes),
          source_(files.createWork(firstScratch, file.recordLength())),
          target_(files.createWork(secondScratch, file.recordLength())) {}
    DiskSort(const DiskSort&) = delete;
    DiskSort& operator=(const DiskSort&) = delete;
    ~DiskSort() {
        files_.removeWork(firstScratch);
        files_.removeWork(secondScratch);
    }

    /// False when the user has stopped it.
    bool qSort() {
        console_.printAt(statusRow, 1, Clr::Help,
                         "QUIKSORT: (Disk File Sort in Progress)  SWAPS COMPLETED:          (ESC TO ABORT)");
        const int runLength =
            static_cast<int>(std::max<std::int64_t>(memAvail(console_.settings()) / file_.recordLength(), 1));
        makeRuns(runLength);
        for (std::int64_t width = runLength; width < count_; width *= 2) {
            for (std::int64_t first = 1; first <= count_; first += 2 * width) {
                if (!merge(limited(first), limited(first + width), limited(first + 2 * width))) return false;
            }
            std::swap(source_, target_);
        }
        for (int number = 1; number <= count_; ++number) file_.write(number, source_.get(number));
        return true;
    }

private:
    static constexpr std::string_view firstScratch = "SORT1.$$$";
    static constexpr std::string_view secondScratch = "SORT2.$$$";

    int limited(std::int64_t number) const {
        return static_cast<int>(std::min<std::int64_t>(number, count_ + 1));
    }

    void makeRuns(int length) {
        for (int written = 0; written < count_;) {
            const std::string run = readRun(file_, written + 1, std::min(length, count_ - written));
            for (const std::string_view record : sortedRecords(run, file_.recordLength(), precedes_)) {
                source_.write(++written, record);
            }
        }
    }

    /// Merges the runs that begin at `first` and `middle`; the second ends before `end`.
    bool merge(int first, int middle, int end) {
        int left = first;
        int right = middle;
        std::string leftRecord = source_.get(left);
        std::string rightRecord = source_.get(right);
        for (int number = first; number < end; ++number) {
            if (console_.escapeTyped()) return false;
            if (left == middle || (right < end && precedes_(rightRecord, leftRecord))) {
                target_.write(number, rightRecord);
                source_.read(++right, rightRecord);
                if (left < middle) countSwap();
            } else {
                target_.write(number, leftRecord);
                source_.read(++left, leftRecord);
            }
        }
        return true;
    }

    /// A record that overtakes another counts as a swap.
    void countSwap() {
        constexpr int countColumn = 58;
        if (++swaps_ % 10 == 0) console_.printAt(statusRow, countColumn, Clr::Help, numberText(swaps_));
    }

    Console& console_;
    Files& files_;
    RecordFile& file_;
    int count_;
    Precedes precedes_;
    RecordFile source_;
    RecordFile target_;
    std::int64_t swaps_ = 0;
};

}  // namespace

std::int64_t memAvail(const Settings& settings) {
    constexpr std::int64_t unit = 4;
    return std::max<std::int64_t>(settings.memLimit, 0) / unit * unit;
}

SortResult sort(Console& console, Files& files, RecordFile& file, int count, TextField key, SortOrder order) {
    count = std::min(count, file.recordCount());
    if (count < 2) return SortResult::OnDisk;
    console.plsWait();
    const Precedes precedes{key, order};
    if (std::int64_t{count} * file.recordLength() <= memAvail(console.settings())) {
        memSort(console, file, count, precedes);
        return SortResult::InMemory;
    }
    return DiskSort(console, files, file, count, precedes).qSort() ? SortResult::OnDisk : SortResult::Stopped;
}

}  // namespace kova
