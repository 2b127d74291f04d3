#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/output/edited_text.h"
#include "toolkit/output/printer.h"

namespace kova {

struct EditorWindow {
    Rect frame;
    std::string title;
    std::string forbidden;  ///< the numbers of the function keys that are refused
    std::string keyLine;    ///< empty for the standard lines 24 and 25
    /// When set, a print begins with the title, the date and time, and these lines.
    std::optional<std::vector<std::string>> headings;
};

/// Edits a file whose records are lines of text. The file is untouched until the user saves with F1.
void editor(Console& console, Files& files, Printer& printer, RecordFile& file, const EditorWindow& window);

/// A text in the editor, and where it goes.
struct Document {
    EditedText text;
    int width = 80;  ///< the columns of a line
    /// Called for F1, as one change. A DiskError is told to the user, who stays in the editor.
    std::function<void(const EditedText&)> save;
};

/// Edits a text that is kept in some other form.
void editor(Console& console, Files& files, Printer& printer, Document document, const EditorWindow& window);

}  // namespace kova
