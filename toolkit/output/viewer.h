#pragma once

#include <functional>
#include <string>

#include "toolkit/output/printer.h"

namespace kova {

/// How "Write Report to File" writes the lines.
enum class FileOutput {
    Formatted,  ///< with margins, and pages padded to 66 lines
    Plain,
    Trimmed,
    TrimmedLf,  ///< and ended by a line feed alone
};

/// How a report goes to the printer and ends in a file.
enum class ViewerStyle {
    Sheet,   ///< the recordkeeping program's sheets and listings
    Report,  ///< the operational reports, whose control strings follow a change of printer
};

/// A finished report text and how to offer it.
struct ReportView {
    std::string report;   ///< the work file of the text
    std::string scratch;  ///< a name for the viewer's own work file
    int width = 80;
    FileOutput fileOutput = FileOutput::Plain;
    ViewerStyle style = ViewerStyle::Sheet;
    bool compress = true;     ///< a wide report is printed compressed
    bool keepScreen = false;  ///< the screen is put back afterwards
    /// When set, "Sort Report" is offered and calls it. True: it has written the report text anew.
    std::function<bool()> sortFieldSel;
};

/// Lets the user read, edit, print, file and sort a report. Both work files are deleted at the end.
void reptDisp(Console& console, Files& files, Printer& printer, const ReportView& view);

}  // namespace kova
