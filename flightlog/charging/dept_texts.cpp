#include "flightlog/charging/dept_texts.h"

#include <cstdint>
#include <limits>

#include "flightlog/prompts.h"

namespace kova {
namespace {

constexpr int highestNumber = std::numeric_limits<std::int16_t>::max();

/// Where the text stands, or else the number that it would be given.
int placeOf(const RecordFile& file, const DeptText& text) {
    const int last = file.lastRec();
    int number = 1;
    // A leg would store the one number as two blanks, which mean none.
    while (number == blankInt16 || (number <= last && file.get<DeptText>(number) != text)) ++number;
    return number;
}

/// Finds or appends the text, within a change. 0 when the file is full.
int store(RecordFile& file, const DeptText& text) {
    const int number = placeOf(file, text);
    if (number > highestNumber) return 0;
    if (number == blankInt16 + 1 && file.lastRec() < blankInt16) file.put(blankInt16, DeptText());
    if (file.get<DeptText>(number) != text) file.put(number, text);
    return number;
}

}  // namespace

std::optional<std::string> deptText(const Logsheet& sheet, int number) {
    if (number < 1) return std::nullopt;
    const std::optional<RecordFile> file = sheet.program.files.openExisting(
        sheet.aircraft.names.dFileName, DeptText::length, Sharing::InNetwork);
    if (!file) return std::nullopt;
    const auto record = file->get<DeptText>(number);
    return record.inUse() ? std::optional(std::string(record[DeptText::text])) : std::nullopt;
}

int deptTextNumber(const Logsheet& sheet, std::string_view text) {
    if (!inUse(text)) return 0;  // it would end the file's data
    Files& files = sheet.program.files;
    RecordFile file = files.opener(sheet.aircraft.names.dFileName, DeptText::length, Sharing::InNetwork);
    const auto record = recordOf<DeptText>(text);
    int number = placeOf(file, record);
    if (number <= highestNumber && file.get<DeptText>(number) == record) return number;

    if (!files.change([&] { number = store(file, record); })) return 0;
    if (number == 0) {
        flogMsg(sheet.program.console, join(file.name(), " is full.  Press any key."), statusRow);
    }
    return number;
}

}  // namespace kova
