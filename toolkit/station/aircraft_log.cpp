#include "toolkit/station/aircraft_log.h"

#include <string>
#include <vector>

#include "toolkit/output/editor.h"
#include "toolkit/screen/menus.h"

namespace kova {
namespace {

constexpr int logLineLength = 78;

/// Edits the notepad of one aircraft.
void acftLog(Station& station, std::string_view registration) {
    const std::string stem = trim(registration);
    const std::string fileName = stem + ".LOG";
    if (!isPlainName(stem)) return station.files.report(DiskError(DosError::BadFileName, fileName));

    RecordFile file = station.files.opener(fileName, logLineLength, Sharing::InNetwork);
    editor(station.console, station.files, station.printer, file,
           {.frame = rows(5, 18), .title = join(" ", registration, " AIRCRAFT LOG ")});
}

}  // namespace

void acftLogPick(Station& station, const Table& aircraft, std::string_view current) {
    const Window covered(station.console, wholeScreen);
    PickList list{.top = 15,
                  .left = 1,
                  .height = 8,
                  .width = 8,
                  .title = " ACFT ",
                  .help = "F1/10=Quit     F2/ENTER=Select Aircraft for Reporting",
                  .options = "356789><TLTR"};
    std::vector<std::string> registrations;
    for (int number = 1, count = aircraft.count(); number <= count; ++number) {
        registrations.emplace_back(aircraft.field(aircraft.row(number).bytes, aircraft.def().keyFld));
        if (trim(registrations.back()) == trim(current)) list.start = number;
    }

    const Pick pick = memWind(station.console, list, registrations);
    if (pick.chosen() && !isBlank(registrations[pick.index - 1])) {
        acftLog(station, registrations[pick.index - 1]);
    }
}

}  // namespace kova
