#pragma once

#include <string_view>

#include "toolkit/files/record.h"

namespace kova {

inline constexpr std::string_view importDirFile = "SPRDSHT.DEF";

/// Record 1 names the directory that the department utilization report writes its spreadsheet file into.
struct ImportDirRec : Record<20> {
    static constexpr TextField directory{1, 20};
};

}  // namespace kova
