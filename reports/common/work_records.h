#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "reports/ops_tally.h"
#include "toolkit/files/sort.h"
#include "toolkit/files/work_file.h"

namespace kova {

/// How many records of the length the free space of a disk holds: a fraction is kept, as the space check
/// compares with it.
inline float diskSpace(const DiskSpace& space, int recordLength) {
    return static_cast<float>(static_cast<double>(space.free) / recordLength);
}

/// A work file that is filled from its start, sorted and read. Appended records go to the file a batch at a
/// time, and reading in order takes a batch at a time from it.
template <class Layout>
class WorkRecords {
public:
    WorkRecords(OpsTally& program, std::string_view name)
        : program_(program), file_(program.files, name, Layout::length) {
        appended_.reserve(batch);
    }

    int count() const { return count_; }
    /// How many records of its length the free space of the work files' disk holds now; none where the host
    /// cannot tell.
    std::optional<float> room() {
        writeAppended();
        const DiskSpace space = program_.files.diskFree(Place::Work);
        if (space.total == 0) return std::nullopt;
        return diskSpace(space, Layout::length);
    }
    std::string_view name() const { return file_.name(); }

    /// Record `number`, as a copy: its batch may be read over by the next call.
    Layout get(int number) const {
        if (number >= firstAppended_ && number <= count_) {
            return appended_[recordIndex(number - firstAppended_)];
        }
        if (number < firstRead_ || number >= firstRead_ + readCount_) readFrom(number);
        if (number < firstRead_ || number >= firstRead_ + readCount_) return file_.get<Layout>(number);
        return read_[recordIndex(number - firstRead_)];
    }

    void append(const Layout& record) {
        appended_.push_back(record);
        ++count_;
        if (appended_.size() == std::size_t{batch}) writeAppended();
    }

    /// False when the user has stopped it.
    [[nodiscard]] bool sortOn(TextField key, SortOrder order = SortOrder::Ascending) {
        writeAppended();
        readCount_ = 0;
        return sort(program_.console, program_.files, file_, count_, key, order) != SortResult::Stopped;
    }

private:
    static constexpr int batch = (32 << 10) / Layout::length;

    // The batches hold records as they are: their bytes are those of the file.
    static_assert(sizeof(Layout) == Layout::length && std::is_trivially_copyable_v<Layout>);

    static std::size_t recordIndex(int index) { return static_cast<std::size_t>(index); }
    static std::string_view bytesOf(const Layout* records, std::size_t count) {
        return {reinterpret_cast<const char*>(records), count * sizeof(Layout)};
    }

    void writeAppended() {
        if (!appended_.empty()) file_.write(firstAppended_, bytesOf(appended_.data(), appended_.size()));
        appended_.clear();
        firstAppended_ = count_ + 1;
    }

    /// Takes a batch of the records in the file from the number on.
    void readFrom(int number) const {
        readCount_ = 0;
        firstRead_ = number;
        const int last = std::min(firstAppended_ - 1, number + batch - 1);
        if (number < 1 || last < number) return;
        readCount_ = last - number + 1;
        file_.read(number, {reinterpret_cast<char*>(read_.get()),
                            static_cast<std::size_t>(readCount_) * sizeof(Layout)});
    }

    OpsTally& program_;
    WorkFile file_;
    int count_ = 0;
    std::vector<Layout> appended_;  ///< the records from firstAppended_ on, not yet written
    int firstAppended_ = 1;
    /// The records from firstRead_ on, as the file has them.
    std::unique_ptr<Layout[]> read_ = std::make_unique_for_overwrite<Layout[]>(std::size_t{batch});
    mutable int firstRead_ = 0;
    mutable int readCount_ = 0;
};

}  // namespace kova
