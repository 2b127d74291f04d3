#pragma once

#include "toolkit/output/report_lines.h"
#include "toolkit/screen/console.h"

namespace kova {

/// Lets the user scroll through a report, shown without the control strings `codes`, until F1 or F10.
void displayReport(Console& console, ReportLines& lines, const PrinterCodes& codes);

}  // namespace kova
