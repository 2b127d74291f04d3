#pragma once

#include <optional>
#include <string_view>

#include "reports/ops_tally.h"
#include "toolkit/files/sort.h"
#include "toolkit/files/work_file.h"

namespace kova {

/// How many records of the length the free space of a disk holds: a fraction is kept, as the space check
/// compares with it.
inline float diskSpace(const DiskSpace& space, int recordLength) {
    return static_cast<float>(static_cast<double>(space.free) / recordLength);
}

/// A work file that is filled from its start, sorted and read.
template <class Layout>
class WorkRecords {
public:
    WorkRecords(OpsTally& program, std::string_view name)
        : program_(program), file_(program.files, name, Layout::length) {}

    int count() const { return count_; }
    /// How many records of its length the free space of the work files' disk holds now; none where the host
    /// cannot tell.
    std::optional<float> room() const {
        const DiskSpace space = program_.files.diskFree(Place::Work);
        if (space.total == 0) return std::nullopt;
        return diskSpace(space, Layout::length);
    }
    std::string_view name() const { return file_.name(); }
    Layout get(int number) const { return file_.get<Layout>(number); }
    void append(const Layout& record) { file_.put(++count_, record); }

    /// False when the user has stopped it.
    [[nodiscard]] bool sortOn(TextField key, SortOrder order = SortOrder::Ascending) {
        return sort(program_.console, program_.files, file_, count_, key, order) != SortResult::Stopped;
    }

private:
    OpsTally& program_;
    WorkFile file_;
    int count_ = 0;
};

}  // namespace kova
