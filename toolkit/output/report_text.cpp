/*
 * Writes report text into a work file piece by piece; column_ follows the visible pieces, while
 * control strings go past it uncounted.
 */
#include "toolkit/output/report_text.h"

#include "toolkit/values/text.h"

namespace kova {

ReportText::ReportText(Files& files, std::string_view workFile) : file_(files.createWork(workFile)) {}

ReportText& ReportText::control(std::string_view code) {
    file_.write(code);
    return *this;
}

void ReportText::atOnANewLine(int column) {
    // Sets column_ back to 1, so at cannot call back here.
    endLine();
    at(column);
}

ReportText& ReportText::pattern(std::string_view pattern, std::initializer_list<PatternValue> values) {
    return text(printUsing(pattern, values));
}

void ReportText::close() {
    file_.close();
}

}  // namespace kova
