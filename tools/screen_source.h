#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/picture.h"

namespace kova {

/// The topics of the screen library, gathered from source files in the format of screens/README.md.
struct ScreenSource {
    std::vector<Topic> topics;
    std::map<std::string, std::string> places;  ///< "FILE:LINE" of each name
    std::vector<std::string> mistakes;          ///< "FILE:LINE: what is wrong"

    /// Adds the topics of one file, or its mistakes.
    void read(std::string_view fileName, std::string_view text);
};

}  // namespace kova
