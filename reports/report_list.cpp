/*
 * Shows the list of further reports and acts on the entry chosen. A built-in report is returned to
 * the caller by name, while a program is started through runProgram. An empty result can therefore
 * mean that nothing was chosen or that a program was called.
 */
#include "reports/report_list.h"

#include "records/report_list.h"
#include "toolkit/station/hand_over.h"
#include "toolkit/tables/browser.h"

namespace kova {
namespace {

TableChoice chooseReport(OpsTally& app) {
    Console& console = app.console;
    Table list(console, app.files,
               {.fileName = std::string(reportListFile),
                .recLen = ReptListRec::length,
                .fields = {{ReptListRec::name}, {ReptListRec::program}, {ReptListRec::parameter}},
                .view = {.row = 10,
                         .col = 25,
                         .height = 8,
                         .nAsk = 3,
                         .name = "Report Name",
                         .help = "Select Report Name and Press ENTER        F10=ABORT"}});
    console.printAt(8, 34, Clr::Status, "Select Report");
    return Browser(console, list, list.view()).table();
}

}  // namespace

std::optional<std::string> otherRpts(OpsTally& app) {
    const TableChoice choice = chooseReport(app);
    if (!choice.selected()) return std::nullopt;

    const auto entry = choice.row.as<ReptListRec>();
    const std::string_view parameter = entry[ReptListRec::parameter];
    // The mark may stand anywhere in the parameter: the text before it is dropped and the rest is
    // trimmed to give the name. As this test comes first, the program field of such an entry is
    // ignored.
    if (const std::size_t mark = parameter.find(ReptListRec::builtInMark); mark != std::string_view::npos) {
        return trim(parameter.substr(mark + ReptListRec::builtInMark.size()));
    }

    // An entry with a blank name starts nothing, even if it has a program.
    if (!entry.isBlank(ReptListRec::name)) {
        runProgram(app.station, Caller::OpsTally, {trimRight(entry[ReptListRec::program])},
                   "Loading " + trim(entry[ReptListRec::name]) + " Program", parameter);
    }
    return std::nullopt;
}

}  // namespace kova
