#include "tests/rig/page_printer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "tests/rig/paths.h"
#include "toolkit/values/text.h"

namespace kova::test {

namespace {

constexpr const char* textFilter = "/usr/lib/cups/filter/texttopdf";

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

}  // namespace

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

std::vector<int> textLinesOnPages(std::string_view printout) {
    std::vector<int> pages{0};
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at <= printout.size(); ++at) {
        const bool atEnd = at == printout.size();
        if (!atEnd && printout[at] != '\n' && printout[at] != '\f') continue;
        if (printout.substr(lineStart, at - lineStart).find_first_not_of(" \r") != std::string_view::npos) {
            ++pages.back();
        }
        if (!atEnd && printout[at] == '\f') pages.push_back(0);
        lineStart = at + 1;
    }
    // What follows the last form feed is a page only if it has something to print.
    if (pages.back() == 0) pages.pop_back();
    return pages;
}

}  // namespace kova::test
