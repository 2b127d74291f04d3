#pragma once

// The ways by which a report leaves the viewer: on paper, and as a file.

#include "toolkit/output/report_lines.h"
#include "toolkit/output/viewer.h"

namespace kova {

/// A line as it is to leave the viewer. An operational report gets the current printer's control strings.
std::string outgoingLine(ReportLines& lines, int number, ViewerStyle style, const PrinterCodes& current);

/// Asks whether the printer is ready, and prints the report. Esc stops it.
void printReport(Console& console, Printer& printer, ReportLines& lines, const ReportView& view);

/// Asks for a file name, and writes the report there. Esc stops it. Throws DiskError.
void writeReport(Console& console, Files& files, ReportLines& lines, const ReportView& view);

}  // namespace kova
