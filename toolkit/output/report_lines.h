#pragma once

#include <string>
#include <vector>

#include "toolkit/files/record_file.h"
#include "toolkit/values/settings.h"

namespace kova {

/// The lines of a report text, by number from 1. The file is searched for line ends only as far as somebody
/// has asked, so a long report opens as fast as a short one.
class ReportLines {
public:
    /// `text` has records of one byte, and holds the control strings `codes`.
    ReportLines(RecordFile text, int width, PrinterCodes codes);

    int width() const { return width_; }
    /// The control strings that were in force when the text was written.
    const PrinterCodes& savedPrtCode() const { return savedPrtCode_; }

    bool has(int number);
    int count();
    /// A line, cut or padded to the report's width; a blank one beyond the end.
    std::string rptLineGet(int number);

private:
    void searchOn();

    RecordFile text_;
    int size_;
    int width_;
    PrinterCodes savedPrtCode_;
    std::vector<int> ends_{0};  ///< at n, the bytes that the first n lines take up
    int searched_ = 0;          ///< bytes
};

}  // namespace kova
