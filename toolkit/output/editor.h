#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/output/printer.h"

namespace kova {

struct EditorWindow {
    Rect frame;
    std::string title;
    std::string forbidden;  ///< the numbers of the function keys that are refused
    std::string keyLine;    ///< empty for the standard lines 24 and 25
    /// When set, a print begins with the title, the date and time, and these lines.
    std::optional<std::vector<std::string>> headings;
    /// The columns of a line, for a file whose records are longer to leave room for control strings.
    std::optional<int> lineWidth;
};

/// Edits a file whose records are lines of text. The file is untouched until the user saves with F1, which
/// gives true.
bool editor(Console& console, Files& files, Printer& printer, RecordFile& file, const EditorWindow& window);

}  // namespace kova
