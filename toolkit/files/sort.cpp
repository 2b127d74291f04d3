#include "toolkit/files/sort.h"

// A run of records that fits in memory is sorted without moving the records until they go back to the file.
// Each record gets an entry: a 64-bit number that holds the record's place in the run in its low bits and a
// code of its key above them. The codes compare as the keys do, so sorting the entries as numbers sorts the
// records; and as no two places are the same, records with equal keys keep their order.
//
// Each code is as short as it can be. Only the bytes of the key in which some records differ go into it, as
// nothing else can change the order. Each such byte becomes the rank of its value among the values that the
// byte takes, highest first for a descending sort, in as few bits as the ranks need: a byte that takes eleven
// values takes four bits. Where the bytes need more bits than an entry has room for, the entries are sorted
// on as many bytes as fit, and each group that ties on them is sorted in the same way on the bytes that
// follow. Many entries are sorted by radix, some by std::sort, and a few by comparing the rest of their keys.
//
// A file that is larger than the work buffer is sorted in runs of the buffer's size, which are then merged
// two at a time between two scratch files.

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <numeric>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/files/page_cache.h"
#include "toolkit/platform/large_block.h"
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

/// A record's place in the run in the low bits, below the code of its key.
using Entry = std::uint64_t;

constexpr int entryBits = sizeof(Entry) * CHAR_BIT;
/// Fewer entries than this are sorted by comparing their keys.
constexpr std::ptrdiff_t fewEntries = 64;
/// Fewer entries than this are sorted as numbers by comparison, more by radix.
constexpr std::ptrdiff_t someEntries = 2048;
/// The widest digit of a radix pass: its counts stay in the fastest cache.
constexpr int widestDigit = 11;

/// The number of bits that tell `count` values apart.
int bitsFor(std::uint64_t count) {
    return count < 2 ? 0 : std::bit_width(count - 1);
}

/// Orders entries by bits `low` to `low + width`, a digit at a time from the last to the first; each pass
/// keeps the order of the entries that share its digit. The digits of every pass are counted before the
/// first, as the entries are made, and a digit that all entries share needs no pass.
class RadixSort {
public:
    RadixSort(int low, int width)
        : low_(low),
          passes_((width + widestDigit - 1) / widestDigit),
          digitBits_((width + passes_ - 1) / passes_),
          counts_(static_cast<std::size_t>(passes_) << digitBits_) {}

    void count(Entry entry) {
        for (int pass = 0; pass < passes_; ++pass) ++counts_[firstCount(pass) + digitOf(entry, pass)];
    }

    void sort(std::span<Entry> entries, std::span<Entry> spare) {
        std::span<Entry> from = entries;
        std::span<Entry> to = spare.first(entries.size());
        for (int pass = 0; pass < passes_; ++pass) {
            const auto starts = std::span(counts_).subspan(firstCount(pass), firstCount(1));
            if (std::ranges::find(starts, entries.size()) != starts.end()) continue;
            std::uint32_t start = 0;
            for (std::uint32_t& count : starts) start += std::exchange(count, start);
            for (const Entry entry : from) to[starts[digitOf(entry, pass)]++] = entry;
            std::swap(from, to);
        }
        if (from.data() != entries.data()) std::ranges::copy(from, entries.begin());
    }

private:
    /// Where the counts of a pass begin.
    std::size_t firstCount(int pass) const { return static_cast<std::size_t>(pass) << digitBits_; }
    std::size_t digitOf(Entry entry, int pass) const {
        return entry >> (low_ + pass * digitBits_) & ((Entry{1} << digitBits_) - 1);
    }

    int low_;
    int passes_;
    int digitBits_;
    std::vector<std::uint32_t> counts_;
};

/// The records of a run in the order of their keys.
class KeyOrder {
public:
    /// `count` records from `first` onward.
    KeyOrder(const RecordFile& file, int first, int count, Precedes precedes)
        : recordLength_(file.recordLength()),
          count_(static_cast<std::uint32_t>(count)),
          precedes_(precedes),
          placeBits_(bitsFor(count_)),
          run_(std::size_t{count_} * recordLength_),
          entries_(std::size_t{count_} * sizeof(Entry)) {
        read(file, first);
        sort();
    }

    int count() const { return static_cast<int>(count_); }
    /// The record that comes at a place in the order, counted from 0.
    std::string_view operator[](int rank) const { return recordAt(placeOf(entries()[rank])); }
    /// Copies the records that come from place `from` in the order up to `to` one after another into `bytes`.
    /// The processor is asked for each record some way ahead, as it cannot guess which comes next; a record
    /// can lie across two lines of its cache, so both ends are asked for.
    void copy(int from, int to, std::span<char> bytes) const {
        constexpr int ahead = 16;
        const std::span<const Entry> all = entries();
        char* into = bytes.data();
        for (int rank = from; rank < to; ++rank) {
            if (rank + ahead < count()) {
                const char* coming = recordData(placeOf(all[rank + ahead]));
                __builtin_prefetch(coming);
                __builtin_prefetch(coming + recordLength_ - 1);
            }
            std::memcpy(into, recordData(placeOf(all[rank])), recordLength_);
            into += recordLength_;
        }
    }

private:
    /// A byte of the key in which some keys differ, and the bits that each of its values puts into an entry.
    struct Varying {
        int at = 0;  ///< counted from 0 in the key
        int bits = 0;
        std::array<Entry, 256> code{};
    };
    /// The varying bytes that are sorted on together: as many as an entry has room for.
    struct Level {
        std::vector<Varying> bytes;
        int codeBits = 0;
    };

    std::uint32_t placeOf(Entry entry) const {
        return static_cast<std::uint32_t>(entry & ((Entry{1} << placeBits_) - 1));
    }
    std::span<Entry> entries() const { return entries_.as<Entry>(); }
    const char* recordData(std::uint32_t place) const {
        return run_.as<char>().data() + std::size_t{place} * recordLength_;
    }
    std::string_view recordAt(std::uint32_t place) const {
        return {recordData(place), static_cast<std::size_t>(recordLength_)};
    }
    const unsigned char* keyAt(std::uint32_t place) const {
        return reinterpret_cast<const unsigned char*>(recordData(place)) + precedes_.key.position - 1;
    }

    /// Reads the records a piece at a time, and notes which values each byte of their keys takes while the
    /// piece is still at hand.
    void read(const RecordFile& file, int first) {
        const auto width = static_cast<std::size_t>(precedes_.key.width);
        std::vector<std::array<bool, 256>> seen(width);
        const auto piecePlaces =
            static_cast<std::uint32_t>(std::max<std::int64_t>(longestPiece / recordLength_, 1));
        for (std::uint32_t from = 0; from < count_; from += piecePlaces) {
            const std::uint32_t to = std::min(count_, from + piecePlaces);
            file.read(first + static_cast<int>(from),
                      run_.as<char>().subspan(std::size_t{from} * recordLength_,
                                              std::size_t{to - from} * recordLength_));
            for (std::uint32_t place = from; place < to; ++place) {
                const unsigned char* key = keyAt(place);
                for (std::size_t n = 0; n < width; ++n) seen[n][key[n]] = true;
            }
        }
        rankValues(seen);
    }

    /// Numbers the values of each byte that takes more than one from 0 up in their order: unsigned, and
    /// inverted for a descending sort, so that the greatest comes first. A level takes such bytes while an
    /// entry has room for them.
    void rankValues(const std::vector<std::array<bool, 256>>& seen) {
        for (std::size_t n = 0; n < seen.size(); ++n) {
            const auto values = static_cast<int>(std::ranges::count(seen[n], true));
            if (values < 2) continue;
            const int bits = bitsFor(values);
            if (levels_.empty() || placeBits_ + levels_.back().codeBits + bits > entryBits) {
                levels_.emplace_back();
            }
            Level& level = levels_.back();
            level.codeBits += bits;
            Varying& byte = level.bytes.emplace_back(Varying{.at = static_cast<int>(n), .bits = bits});
            int rank = 0;
            for (int value = 0; value < 256; ++value) {
                if (!seen[n][value]) continue;
                byte.code[value] =
                    static_cast<Entry>(precedes_.order == SortOrder::Ascending ? rank : values - 1 - rank);
                ++rank;
            }
        }
        for (Level& level : levels_) placeCodes(level);
    }

    /// Shifts the numbers of a level's bytes to their places in an entry: side by side above the record's
    /// place, the first byte's highest.
    void placeCodes(Level& level) const {
        int shift = placeBits_ + level.codeBits;
        for (Varying& byte : level.bytes) {
            shift -= byte.bits;
            for (Entry& code : byte.code) code <<= shift;
        }
    }

    /// The radix sort moves the entries to a spare block and back, which is wanted only while it sorts.
    void sort() {
        const LargeBlock spareMemory(std::size_t{count_} * sizeof(Entry));
        spare_ = spareMemory.as<Entry>();
        sortFrom(entries(), 0, true);
    }

    /// A few entries are sorted by comparing the rest of their keys, from the first byte of a level.
    void sortByComparing(std::span<Entry> entries, std::size_t level) const {
        const int from = levels_[level].bytes.front().at;
        const auto rest = [&](Entry entry) {
            return recordAt(placeOf(entry))
                .substr(precedes_.key.position - 1 + from, precedes_.key.width - from);
        };
        std::ranges::stable_sort(entries, [&](Entry left, Entry right) {
            const int comparison = rest(left).compare(rest(right));
            return precedes_.order == SortOrder::Ascending ? comparison < 0 : comparison > 0;
        });
    }

    /// Gives each entry its code for the bytes of a level, and counts its digits for a radix sort, if there
    /// is one. As each byte's bits are at their places already, those of one key are looked up all at once
    /// rather than one after another.
    void code(std::span<Entry> entries, std::size_t level, bool numbered, RadixSort* radix) const {
        const std::vector<Varying>& bytes = levels_[level].bytes;
        for (std::size_t index = 0; index < entries.size(); ++index) {
            const auto place = numbered ? static_cast<std::uint32_t>(index) : placeOf(entries[index]);
            const unsigned char* key = keyAt(place);
            Entry entry = place;
            for (const Varying& byte : bytes) entry |= byte.code[key[byte.at]];
            entries[index] = entry;
            if (radix != nullptr) radix->count(entry);
        }
    }

    /// Entries that are in the order of the levels before `level` go on to the levels from there. Entries
    /// that are `numbered` are still to be made: each stands for the record at its own place.
    void sortFrom(std::span<Entry> entries, std::size_t level, bool numbered = false) {
        if (numbered && (std::ssize(entries) < someEntries || levels_.empty())) {
            std::iota(entries.begin(), entries.end(), Entry{0});
            numbered = false;
        }
        if (level >= levels_.size()) return;
        if (std::ssize(entries) < fewEntries) {
            sortByComparing(entries, level);
            return;
        }
        if (std::ssize(entries) < someEntries) {
            code(entries, level, numbered, nullptr);
            std::ranges::sort(entries);
        } else {
            RadixSort radix(placeBits_, levels_[level].codeBits);
            code(entries, level, numbered, &radix);
            radix.sort(entries, spare_);
        }
        if (level + 1 == levels_.size()) return;
        for (auto first = entries.begin(); first != entries.end();) {
            const Entry shared = *first >> placeBits_;
            const auto last = std::find_if(first + 1, entries.end(),
                                           [&](Entry entry) { return entry >> placeBits_ != shared; });
            if (last - first > 1) sortFrom(std::span(first, last), level + 1);
            first = last;
        }
    }

    int recordLength_;
    std::uint32_t count_;
    Precedes precedes_;
    int placeBits_;
    LargeBlock run_;
    LargeBlock entries_;
    std::vector<Level> levels_;
    std::span<Entry> spare_;  ///< while it sorts
};

/// The bytes of a key that lie in a record: those beyond it would be of the next record, or of none.
TextField insideRecord(TextField key, int recordLength) {
    const int first = std::clamp(key.position, 1, recordLength + 1);
    return {first, std::clamp(key.position + key.width, first, recordLength + 1) - first};
}

/// Sorts in the work buffer, with a bar that fills as the records go back.
void memSort(Console& console, RecordFile& file, int count, Precedes precedes) {
    constexpr int barColumn = 10;
    constexpr std::int64_t barSteps = 50;
    console.printAt(statusRow, 1, Clr::Note,
                    "SORT: 0% |----|----|----|----|----|----|----|----|----|----| 100%");
    const KeyOrder sorted(file, 1, count, precedes);
    // The records go back a stretch of the bar at a time: one write each, not one a record.
    std::string stretch(static_cast<std::size_t>((count / barSteps + 1) * file.recordLength()), '\0');
    int written = 0;
    for (std::int64_t marked = 0; marked <= barSteps; ++marked) {
        const auto upTo = static_cast<int>(marked * count / barSteps);
        if (upTo > written) {
            const std::string_view bytes(stretch.data(),
                                         static_cast<std::size_t>(upTo - written) * file.recordLength());
            sorted.copy(written, upTo, stretch);
            file.write(written + 1, bytes);
        }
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
            const KeyOrder sorted(file_, written + 1, std::min(length, count_ - written), precedes_);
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
    const Precedes precedes{insideRecord(key, file.recordLength()), order};
    if (std::int64_t{count} * file.recordLength() <= memAvail(console.settings())) {
        memSort(console, file, count, precedes);
        return SortResult::InMemory;
    }
    return DiskSort(console, files, file, count, precedes).qSort() ? SortResult::OnDisk : SortResult::Stopped;
}

}  // namespace kova
