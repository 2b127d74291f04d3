#include "toolkit/files/sort.h"

#include <algorithm>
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

std::vector<std::string_view> sortedRecords(std::string_view run, int recordLength, Precedes precedes) {
    std::vector<std::string_view> records;
    records.reserve(run.size() / recordLength);
    for (std::size_t offset = 0; offset < run.size(); offset += recordLength) {
        records.push_back(run.substr(offset, recordLength));
    }
    std::stable_sort(records.begin(), records.end(), precedes);
    return records;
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
