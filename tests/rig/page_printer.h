#pragma once

#include <string_view>

namespace kova::test {

/// Expects a page printer to print the printout on so many whole pages: none blank, and no line cut or
/// wrapped. CUPS's own text filter turns the printout into a PDF, with the options that the user guide gives
/// for a queue that takes plain text. Skips the test where that filter or the PDF tools are not installed.
void expectWholePages(std::string_view printout, int count);

}  // namespace kova::test
