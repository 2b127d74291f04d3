#pragma once

#include <string_view>

#include "reports/ops_tally.h"
#include "toolkit/files/sort.h"
#include "toolkit/files/work_file.h"

namespace kova {

/// A work file that is filled from its start, sorted and read.
template <class Layout>
class WorkRecords {
public:
    WorkRecords(OpsTally& program, std::string_view name)
        : program_(program), file_(program.files, name, Layout::length) {}

    int count() const { return count_; }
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
