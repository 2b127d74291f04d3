#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kova::test {

/// The options that the user guide gives for a queue that takes plain text.
inline constexpr std::string_view pageQueueOptions =
    "-o cpi=17 -o lpi=8 -o page-left=17 -o page-right=17 -o page-top=36 -o page-bottom=36";

/// What a page printer makes of a printout: CUPS's own text filter turns it into a PDF, as a queue that takes
/// plain text does. None where that filter or the PDF tools are not installed.
struct PrintedPages {
    int count = 0;               ///< the pages of the PDF
    std::vector<int> textLines;  ///< on each page, the lines that hold more than blanks
};
std::optional<PrintedPages> throughPageQueue(std::string_view printout);

/// The lines that hold more than blanks on each page of a printout, or of the text of a PDF, whose pages end
/// with form feeds.
std::vector<int> textLinesOnPages(std::string_view printout);

/// Why throughPageQueue() gives none.
inline constexpr std::string_view noPageQueue =
    "cupsfilter, pdfinfo or pdftotext is not installed (Debian: cups, cups-filters, poppler-utils)";

}  // namespace kova::test
