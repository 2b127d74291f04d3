#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/values/text.h"

namespace kova::test {

/// A record as the scheduling program writes it. The positions are written out, so that the tests also check
/// the layout.
struct ScheduleEntry {
    /// `date` is the date key followed by the date text, and `route` the two airport codes.
    ScheduleEntry(std::string_view date, std::string_view route, std::string_view registration = "N100KV") {
        with(6, registration).with(16, date).with(31, route);
    }

    ScheduleEntry& with(int position, std::string_view text) {
        bytes.replace(position - 1, text.size(), text);
        return *this;
    }

    std::string bytes = blanks(600);
};

inline std::string scheduleOf(const std::vector<ScheduleEntry>& entries) {
    std::string file;
    for (const ScheduleEntry& entry : entries) file += entry.bytes;
    return file;
}

}  // namespace kova::test
