/*
 * Writes the usage figures as lines of comma-separated items: captions, an empty line, a line for
 * each row and the totals. The directory comes from the first record of a file of its own; without
 * one, the export ends with no message. Captions, rows and totals are separate lists that must
 * keep the same column order.
 */
#include "reports/departments/spreadsheet_file.h"

#include <algorithm>
#include <initializer_list>

#include "records/spreadsheet.h"
#include "reports/common/figures.h"

namespace kova {
namespace {

constexpr std::string_view spreadsheetName = "DEPTUTIL.PRN";

std::optional<std::string> spreadsheetPath(Files& files) {
    const std::optional<RecordFile> file =
        files.openExisting(importDirFile, ImportDirRec::length, Sharing::Always);
    if (!file) return std::nullopt;
    const auto record = file->get<ImportDirRec>(1);
    if (!record.isSet()) return std::nullopt;

    // The file is made with an editor, so a line end may follow the name.
    const std::string_view text = record[ImportDirRec::directory];
    // Cuts the name at its first control character, so a carriage return does not get into the
    // path.
    const auto* end = std::ranges::find_if(text, [](char character) { return codeOf(character) < ' '; });
    const std::string directory = trim({text.begin(), end});
    // "C:\DATA" gets a backslash before the file name; "C:" and an empty name get none. Testing
    // for empty first keeps back() off an empty string.
    const bool complete = directory.empty() || contains(":\\/", directory.back());
    return join(directory, complete ? "" : "\\", spreadsheetName);
}

std::string textItem(std::string_view text) {
    std::string item = "\"";
    // A quote inside the text is doubled, so that it does not end the item: 5" becomes "5""".
    for (const char character : text) item.append(character == '"' ? 2 : 1, character);
    return item + '"';
}

std::string numberItem(double value) {
    constexpr int ampleWidth = 20;
    // numFmt rounds to two decimals, and converting back sheds its padding. The width leaves ample
    // room because numFmt gives stars for a number that does not fit.
    return decimalText(valueOf(numFmt(value, ampleWidth, 2)));
}

void writeItems(TextWriter& out, std::initializer_list<std::string> items) {
    // The first item is told by its address, not its text, so a later item with equal text still
    // gets its comma.
    for (const std::string& item : items) out.write(&item == items.begin() ? item : ',' + item);
    out.writeLine();
}

void writeCaptions(TextWriter& out, std::string_view keyCaption, DistUnit unit) {
    const std::string_view distance = paxDistanceCaption(unit);
    writeItems(out, {textItem(keyCaption), textItem("# LEGS"), textItem(join("AVG ", distHeading(unit))),
                     textItem("# PAX"), textItem(join("# PAX-", distance)), textItem("% PAX"),
                     textItem(join("% PAX-", distance)), textItem("% LEGS"), textItem("HOURS"),
                     textItem("% HOURS"), textItem("CHARGE"), textItem("% CHARGE")});
    out.writeLine();
}

void writeRow(TextWriter& out, const DepartmentRow& row, const UsageShares& shares) {
    const Usage& usage = row.usage;
    writeItems(
        out, {textItem(row.name), decimalText(usage.count), textItem(averageText(usage)),
              decimalText(usage.passengers), textItem(paxDistanceText(usage)), numberItem(shares.passengers),
              numberItem(shares.paxDistance), numberItem(shares.count), numberItem(usage.hours()),
              numberItem(shares.hours), numberItem(usage.charges), numberItem(shares.charges)});
}

void writeTotals(TextWriter& out, const DepartmentUsage& all) {
    const Usage& total = all.total;
    // The share of legs stays blank: a leg counts once for each department aboard, so two
    // departments sharing the only leg have 100 percent each.
    writeItems(out, {textItem("TOTALS"), decimalText(all.basisTotal), textItem(averageText(total)),
                     decimalText(total.passengers), textItem(paxDistanceText(total)), "100", "100",
                     textItem(" "), numberItem(total.hours()), "100", numberItem(total.charges)});
}

}  // namespace

void exportUsage(OpsTally& program, const DepartmentUsage& all) {
    const std::optional<std::string> path = spreadsheetPath(program.files);
    if (!path) return;
    try {
        TextWriter out = program.files.createOutput(*path, false).value();
        writeCaptions(out, all.keyCaption, program.settings.company.distUnit);
        for (const DepartmentRow& row : all.rows) writeRow(out, row, all.sharesOf(row.usage));
        writeTotals(out, all);
        // Closed inside the try, so that a disk error raised here is reported in place of the
        // success message.
        out.close();
    } catch (const DiskError& error) {
        return program.files.report(error);
    }
    program.console.printLine(messageRow, Clr::Status,
                              "Lotus 1-2-3 Import File has been written to: " + *path);
    program.console.anyKeyWait();
}

}  // namespace kova
