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

/// Edits a file whose records are lines of text. The file is untouched until the user saves with F1, and
/// lines that another station has saved meanwhile are put before the user instead of being written over.
void editor(Console& console, Files& files, Printer& printer, RecordFile& file, const EditorWindow& window);

/// A text in the editor, and where it goes.
struct Document {
    EditedText text;
    int width = 80;  ///< the columns of a line
    /// Called for F1, as one change. The user stays in the editor after a DiskError, and after false, which
    /// says that it has saved nothing but appended another station's lines to the text.
    std::function<bool(EditedText&)> save;
};

/// Edits a text that is kept in some other form.
void editor(Console& console, Files& files, Printer& printer, Document document, const EditorWindow& window);

}  // namespace kova
