/*
 * Writes memory, disk and switch figures into fixed columns at the lower right of the screen.
 * memStat is the common part: showStatistics puts a window round its full form and waits for a
 * key, while statusLines fills rows 20 and 21 with two switches, which the short form leaves free.
 */
#include "toolkit/station/status.h"

#include <array>
#include <cstdint>

#include "toolkit/screen/box.h"
#include "toolkit/values/numbers.h"
#include "toolkit/values/print_pattern.h"

namespace kova {
namespace {

constexpr int labelCol = 40;
constexpr int unitCol = 72;
constexpr std::string_view memoryPattern = "##,###,###";
constexpr std::string_view diskPattern = "###,###,###";

void showFigure(Console& console, int row, std::string_view label, std::string_view figure,
                std::string_view unit) {
    console.printAt(row, labelCol, Clr::Status, label);
    // The figure ends just before the unit: one of 10 characters starts in column 62 and fills up
    // to 71.
    console.printAt(row, unitCol - lengthOf(figure), Clr::Caption, figure);
    console.printAt(row, unitCol, Clr::Data, join(" ", unit));
}

/// Shows a size in bytes or, when they are too many for the pattern, in the first larger unit that fits.
void showSize(Console& console, int row, std::string_view label, std::string_view pattern,
              std::int64_t size) {
    constexpr std::array<std::string_view, 5> units{"Bytes", "KB", "MB", "GB", "TB"};
    constexpr int unitStep = 1024;
    for (const std::string_view unit : units) {
        const std::string figure = printUsing(pattern, {size});
        // A figure longer than its pattern has overflowed. With memoryPattern, 123,456,789 bytes
        // do not fit, so the division gives 120,563 KB, dropping the remainder. Even the largest
        // 64-bit size comes to 8,388,607 TB, so the loop finds a unit that fits.
        if (figure.size() <= pattern.size()) return showFigure(console, row, label, figure, unit);
        size /= unitStep;
    }
}

void showSwitch(Console& console, int row, std::string_view label, bool on) {
    console.printAt(row, labelCol, Clr::Status, label);
    console.printAt(row, labelCol + lengthOf(label), Clr::Caption, on ? "ON" : "OFF");
}

}  // namespace

void memStat(Station& station, Detail detail) {
    Console& console = station.console;
    const MemoryFigures memory = station.machine.host.memory();
    if (detail == Detail::Full) {
        showSize(console, 20, "Stack Space:", memoryPattern, memory.stack);
        showSize(console, 21, "String Space:", memoryPattern, memory.strings);
    }
    showSize(console, 22, "Memory Available:", memoryPattern, memory.available);

    const DiskSpace disk = station.files.diskFree();
    // The factor 100.0 brings the sum into floating point. With 500 in total and 125 free it gives
    // 75.
    const int percentUsed = roundToInt(ratio(100.0 * (disk.total - disk.free), disk.total));
    showSize(console, 23, "Disk Space Available:", diskPattern, disk.free);
    // The added blank keeps a single digit two columns wide, so 7 drawn over 42 leaves no stray
    // digit behind.
    showFigure(console, 24, "Disk Space Used:", decimalText(percentUsed) + (percentUsed < 10 ? " " : ""),
               "Percent");
}

void showStatistics(Station& station) {
    // The frame lies just outside the figures, which take rows 20 to 24 from column 40 on. The
    // window must live until the key has been typed.
    const Window window = openBox(station.console, {.area = {19, 39, 25, 80},
                                                    .ink = Clr::Status,
                                                    .fill = Fill::Explode,
                                                    .title = "Press Any Key to Continue",
                                                    .titleCol = 46,
                                                    .titleInk = Clr::Blink});
    memStat(station, Detail::Full);
    station.console.rawKey();
}

void statusLines(Station& station) {
    // The full figures need rows 20 and 21, so they replace the two switches.
    if (station.settings.switches.has("MEMTEST")) return memStat(station, Detail::Full);
    showSwitch(station.console, 20, "Network Status: ", station.settings.netMode);
    showSwitch(station.console, 21, "Security Status: ", station.settings.securityMode);
    memStat(station, Detail::Short);
}

}  // namespace kova
