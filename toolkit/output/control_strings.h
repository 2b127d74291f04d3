#pragma once

// A printer's control strings, and lines of text that hold some. A control string takes up no column.

#include <string>
#include <string_view>

#include "toolkit/values/settings.h"

namespace kova {

/// What the screen shows for a line that ends a page.
inline constexpr std::string_view pageEndMarker = "--- page end ---";

/// The control strings that the bytes of a printer code file give; the standard one where it gives none.
PrinterCodes printerCodesOf(std::string_view codeFile);
/// The bytes of a printer code file that gives these control strings.
std::string printerCodeFile(const PrinterCodes& codes);
/// Whether a control string can be stored in a printer code file: it has no zero byte, no blank at its end,
/// and room in its record.
bool fitsCodeFile(std::string_view code);

/// Whether the line begins with a form feed.
bool isPageEnd(std::string_view line, const PrinterCodes& codes);
/// Whether the printer's form feed is anywhere in the line.
bool hasFormFeed(std::string_view line, const PrinterCodes& codes);

/// The line without its control strings.
std::string visibleText(std::string_view line, const PrinterCodes& codes);
/// How many of the line's bytes fit into `width` columns.
std::size_t fittingLength(std::string_view line, int width, const PrinterCodes& codes);
/// The line without the text beyond `width` columns. Every control string stays.
std::string cutToWidth(std::string_view line, int width, const PrinterCodes& codes);

/// A line written for one printer, with the control strings of another in their place.
std::string rptCodeFix(std::string_view line, const PrinterCodes& saved, const PrinterCodes& current);

}  // namespace kova
