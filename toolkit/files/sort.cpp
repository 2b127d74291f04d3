#include "toolkit/files/sort.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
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

/// Records read from a file, one after another.
class Run {
public:
    /// `count` records from `first` onward.
    Run(const RecordFile& file, int first, int count)
        : size_(static_cast<std::size_t>(count) * file.recordLength()),
          bytes_(std::make_unique_for_overwrite<char[]>(size_)) {
        file.read(first, std::span(bytes_.get(), size_));
    }

    std::string_view bytes() const { return {bytes_.get(), size_}; }

private:
    std::size_t size_;
    std::unique_ptr<char[]> bytes_;
};

/// A record's place in the run, beside eight bytes of its key, which decide most comparisons alone.
struct Keyed {
    std::uint64_t prefix;
    std::uint32_t place;
};

constexpr int prefixBytes = sizeof(Keyed::prefix);
constexpr int digitValues = 256;
/// Fewer entries than this are sorted by comparing their keys.
constexpr std::ptrdiff_t fewEntries = 64;

unsigned digitOf(const Keyed& entry, int digit) {
    return entry.prefix >> (CHAR_BIT * digit) & (digitValues - 1);
}

/// Orders the entries by their prefixes a byte at a time, from the last byte to the first. Each pass keeps
/// the order of those that share the byte, so the whole keeps the order of equal prefixes. A byte that all
/// entries share needs no pass.
void radixSort(std::span<Keyed> entries, std::span<Keyed> spare) {
    using Counts = std::array<std::uint32_t, digitValues>;
    std::array<Counts, prefixBytes> counts{};
    for (const Keyed& entry : entries) {
        for (int digit = 0; digit < prefixBytes; ++digit) ++counts[digit][digitOf(entry, digit)];
    }
    std::span<Keyed> from = entries;
    std::span<Keyed> to = spare.first(entries.size());
    for (int digit = 0; digit < prefixBytes; ++digit) {
        Counts& starts = counts[digit];
        if (std::ranges::find(starts, entries.size()) != starts.end()) continue;
        std::uint32_t start = 0;
        for (std::uint32_t& count : starts) start += std::exchange(count, start);
        for (const Keyed& entry : from) to[starts[digitOf(entry, digit)]++] = entry;
        std::swap(from, to);
    }
    if (from.data() != entries.data()) std::ranges::copy(from, entries.begin());
}

/// The records of a run in the order of their keys, which it sorts eight bytes of the key at a time. Only the
/// bytes in which some keys differ are looked at: the others cannot change the order.
class KeyOrder {
public:
    KeyOrder(std::string_view run, int recordLength, Precedes precedes)
        : run_(run),
          recordLength_(recordLength),
          count_(static_cast<std::uint32_t>(run.size() / recordLength)),
          precedes_(precedes),
          entries_(std::make_unique_for_overwrite<Keyed[]>(count_)) {
        findVarying();
        sort();
    }

    int count() const { return static_cast<int>(count_); }
    /// The record that comes at a place in the order, counted from 0.
    std::string_view operator[](int rank) const { return recordAt(entries_[rank].place); }
    /// Lets the processor fetch a record that will soon be wanted, as it cannot guess which.
    void prefetch(int rank) const {
        if (rank < count()) __builtin_prefetch(recordAt(entries_[rank].place).data());
    }

private:
    // Fresh memory costs more than the sorting does, so none of it is filled for nothing.
    void sort() {
        const std::span<Keyed> entries(entries_.get(), count_);
        const auto spareMemory = std::make_unique_for_overwrite<Keyed[]>(count_);
        spare_ = std::span(spareMemory.get(), count_);
        for (std::uint32_t place = 0; place < count_; ++place) entries[place].place = place;
        sortFrom(entries, 0);
    }

    std::string_view recordAt(std::uint32_t place) const {
        return run_.substr(std::size_t{place} * recordLength_, recordLength_);
    }
    std::string_view keyAt(std::uint32_t place) const {
        return recordAt(place).substr(precedes_.key.position - 1, precedes_.key.width);
    }

    /// Each record's key is compared with the first eight bytes at a time, and the differences gathered.
    void findVarying() {
        if (count_ == 0) return;
        const std::string_view first = keyAt(0);
        const std::size_t words = (first.size() + prefixBytes - 1) / prefixBytes;
        const auto wordAt = [](std::string_view key, std::size_t word) {
            std::uint64_t bytes = 0;
            std::memcpy(&bytes, key.data() + word * prefixBytes,
                        std::min<std::size_t>(prefixBytes, key.size() - word * prefixBytes));
            return bytes;
        };
        std::vector<std::uint64_t> firstWords(words);
        std::vector<std::uint64_t> differences(words);
        for (std::size_t word = 0; word < words; ++word) firstWords[word] = wordAt(first, word);
        for (std::uint32_t place = 1; place < count_; ++place) {
            const std::string_view key = keyAt(place);
            for (std::size_t word = 0; word < words; ++word) {
                differences[word] |= wordAt(key, word) ^ firstWords[word];
            }
        }
        std::vector<unsigned char> differing(words * prefixBytes);
        std::memcpy(differing.data(), differences.data(), differing.size());
        for (std::size_t n = 0; n < first.size(); ++n) {
            if (differing[n] != 0) varying_.push_back(static_cast<int>(n));
        }
    }

    /// Eight of the bytes that vary, from the one numbered `offset`, as one number that orders as they do,
    /// each byte unsigned; a descending sort has them inverted, so that the greatest comes first.
    std::uint64_t prefixOf(std::uint32_t place, std::size_t offset) const {
        const std::string_view key = keyAt(place);
        const std::size_t end = std::min(varying_.size(), offset + prefixBytes);
        std::uint64_t prefix = 0;
        for (std::size_t n = offset; n < end; ++n) {
            prefix = prefix << CHAR_BIT | static_cast<unsigned char>(key[varying_[n]]);
        }
        // The analyser cannot see that the run was read into before it is sorted.
        // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.Assign)
        prefix <<= CHAR_BIT * (offset + prefixBytes - end);
        return precedes_.order == SortOrder::Ascending ? prefix : ~prefix;
    }

    /// Entries that are in the order of the bytes of their keys that vary before the one numbered `offset`
    /// go on to the bytes from there.
    void sortFrom(std::span<Keyed> entries, std::size_t offset) {
        if (offset >= varying_.size()) return;
        if (std::ssize(entries) < fewEntries) {
            const auto rest = [&](const Keyed& entry) { return keyAt(entry.place).substr(varying_[offset]); };
            std::ranges::stable_sort(entries, [&](const Keyed& left, const Keyed& right) {
                const int comparison = rest(left).compare(rest(right));
                return precedes_.order == SortOrder::Ascending ? comparison < 0 : comparison > 0;
            });
            return;
        }
        for (Keyed& entry : entries) entry.prefix = prefixOf(entry.place, offset);
        radixSort(entries, spare_);
        for (auto first = entries.begin(); first != entries.end();) {
            const auto last = std::find_if(first + 1, entries.end(),
                                           [&](const Keyed& entry) { return entry.prefix != first->prefix; });
            if (last - first > 1) sortFrom(std::span(first, last), offset + prefixBytes);
            first = last;
        }
    }

    std::string_view run_;
    int recordLength_;
    std::uint32_t count_;
    Precedes precedes_;
    std::vector<int> varying_;  ///< the places in the key of the bytes in which some keys differ
    std::unique_ptr<Keyed[]> entries_;
    std::span<Keyed> spare_;  ///< while it sorts
};

/// How many records before it needs one the writing asks for it.
constexpr int prefetchAhead = 16;

/// Sorts in the work buffer, with a bar that fills as the records go back.
void memSort(Console& console, RecordFile& file, int count, Precedes precedes) {
    constexpr int barColumn = 10;
    constexpr std::int64_t barSteps = 50;
    console.printAt(statusRow, 1, Clr::Note,
                    "SORT: 0% |----|----|----|----|----|----|----|----|----|----| 100%");
    const Run run(file, 1, count);
    const KeyOrder sorted(run.bytes(), file.recordLength(), precedes);
    // The records go back a stretch of the bar at a time: one write each, not one a record.
    std::string stretch;
    int written = 0;
    for (std::int64_t marked = 0; marked <= barSteps; ++marked) {
        const auto upTo = static_cast<int>(marked * count / barSteps);
        stretch.clear();
        for (int record = written; record < upTo; ++record) {
            sorted.prefetch(record + prefetchAhead);
            stretch += sorted[record];
        }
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
            const Run run(file_, written + 1, std::min(length, count_ - written));
            const KeyOrder sorted(run.bytes(), file_.recordLength(), precedes_);
            for (int rank = 0; rank < sorted.count(); ++rank) source_.write(++written, sorted[rank]);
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
