#pragma once

#include <cstdint>

#include "toolkit/files/files.h"

namespace kova {

enum class SortOrder { Ascending, Descending };
enum class SortResult { InMemory, OnDisk, Stopped };

/// The size of the work buffer in bytes; 0 when there is none.
std::int64_t memAvail(const Settings& settings);

/// Sorts the first `count` records of a work file on the bytes of `key` that lie in a record; equal keys keep
/// their order.
/// A file larger than the work buffer is sorted on disk, which Esc can stop with every record still there.
SortResult sort(Console& console, Files& files, RecordFile& file, int count, TextField key,
                SortOrder order = SortOrder::Ascending);

}  // namespace kova
