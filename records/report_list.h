#pragma once

#include <string_view>

#include "toolkit/files/record.h"

namespace kova {

inline constexpr std::string_view reportListFile = "OPSTALLY.DAT";

/// One entry of "Other Reports". The file is in the order of the names.
struct ReptListRec : Record<80> {
    static constexpr std::string_view builtInMark = "#INT#";

    static constexpr TextField name{1, 30};
    static constexpr TextField program{31, 8};
    static constexpr TextField parameter{39, 42};  ///< for the program; or builtInMark and a report's name
};

}  // namespace kova
