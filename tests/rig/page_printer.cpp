#include "tests/rig/page_printer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/rig/paths.h"
#include "toolkit/values/text.h"

namespace kova::test {

namespace {

constexpr const char* textFilter = "/usr/lib/cups/filter/texttopdf";
constexpr std::string_view pageQueueOptions =
    "-o cpi=17 -o lpi=8 -o page-left=17 -o page-right=17 -o page-top=36 -o page-bottom=36";

/// What a page printer made of a printout.
struct PrintedPages {
    int count = 0;               ///< the pages of the PDF
    std::vector<int> textLines;  ///< on each page, the lines that hold more than blanks
};

bool installed(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string outputOf(const std::string& command) {
    std::FILE* pipe = popen((command + " 2>/dev/null </dev/null").c_str(), "re");
    if (!pipe) return {};
    std::string output;
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    pclose(pipe);
    return output;
}

/// The lines that hold more than blanks on each page of a printout, or of the text of a PDF, whose pages end
/// with form feeds.
std::vector<int> textLinesOnPages(std::string_view text) {
    std::vector<int> pages{0};
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        const bool atEnd = at == text.size();
        if (!atEnd && text[at] != '\n' && text[at] != '\f') continue;
        if (text.substr(lineStart, at - lineStart).find_first_not_of(" \r") != std::string_view::npos) {
            ++pages.back();
        }
        if (!atEnd && text[at] == '\f') pages.push_back(0);
        lineStart = at + 1;
    }
    // What follows the last form feed is a page only if it has something to print.
    if (pages.back() == 0) pages.pop_back();
    return pages;
}

std::optional<PrintedPages> throughPageQueue(std::string_view printout) {
    if (!installed("cupsfilter") || !std::filesystem::exists(textFilter) || !installed("pdfinfo") ||
        !installed("pdftotext")) {
        return std::nullopt;
    }
    const ScratchDirectory scratch;
    const std::string job = (scratch.path() / "job.txt").string();
    const std::string pdf = (scratch.path() / "job.pdf").string();
    scratch.write("job.txt", printout);
    outputOf(join("cupsfilter -i text/plain -m application/pdf ", pageQueueOptions, " ", job, " >", pdf));

    PrintedPages pages;
    std::smatch found;
    const std::string facts = outputOf("pdfinfo " + pdf);
    if (std::regex_search(facts, found, std::regex(R"(Pages:\s+(\d+))"))) pages.count = std::stoi(found[1]);
    pages.textLines = textLinesOnPages(outputOf("pdftotext -layout " + pdf + " -"));
    return pages;
}

}  // namespace

void expectWholePages(std::string_view printout, int count) {
    const std::optional<PrintedPages> pages = throughPageQueue(printout);
    if (!pages) {
        GTEST_SKIP() << "cupsfilter, pdfinfo or pdftotext is not installed (Debian: cups, cups-filters, "
                        "poppler-utils)";
    }
    EXPECT_EQ(pages->count, count);
    EXPECT_EQ(pages->textLines, textLinesOnPages(printout)) << "the lines that hold text, page by page";
}

}  // namespace kova::test
