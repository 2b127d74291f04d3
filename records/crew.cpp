/*
 * Names, opens and searches a crewmember's file of aircraft types, and describes the crew table
 * itself. typeOpen and typeCreate take the file name and record length from the same place, so
 * both reach the same file; typeFind then searches a file that either has opened.
 */
#include "records/crew.h"

namespace kova {

std::string crewTypeFileName(std::string_view crewCode) {
    return trim(crewCode) + "TYP2.DAT";
}

std::optional<RecordFile> typeOpen(Files& files, std::string_view crewCode) {
    // A code that fails this test gives the same empty result as a missing file, before a file
    // name is made of it.
    if (!isPlainName(crewCode)) return std::nullopt;
    return files.openExisting(crewTypeFileName(crewCode), CrewTypeRec::length, Sharing::Always);
}

RecordFile typeCreate(Files& files, std::string_view crewCode) {
    return files.opener(crewTypeFileName(crewCode), CrewTypeRec::length, Sharing::Always);
}

std::optional<int> typeFind(const RecordFile& types, std::string_view typeCode,
                            std::string_view description) {
    if (isBlank(typeCode)) return std::nullopt;
    for (int number = 1; number <= types.recordCount(); ++number) {
        const auto type = types.get<CrewTypeRec>(number);
        if (type[CrewTypeRec::typeCode] != typeCode) continue;
        // Record order decides: a record without a description matches at once, even if a later
        // one has the exact description.
        if (type.isBlank(CrewTypeRec::description) || type[CrewTypeRec::description] == description) {
            return number;
        }
    }
    return std::nullopt;
}

Table openCrew(Console& console, Files& files) {
    using R = CrewRec;
    // The five fields lie end to end and fill the record: 3 + 25 + 15 + 1 + 556 = 600. The first
    // four have prompts, in step with nAsk.
    TableDef definition{
        .fileName = "CREW.DAT",
        .recLen = R::length,
        .fields =
            {
                {R::code, "L01", "Enter Crewmember ID : "},
                {R::name, "L1", "Enter Crewmember Name (Last, First) for \\1 : "},
                {R::title, "L1", "Enter Title for \\2 : "},
                {R::flightCrew, "L1", "Is \\2 a Flight Crewmember (Y/N) ? "},
                {R::details},
            },
        .sortFld = 2,
        .indexed = true,
        .view = {.row = 14,
                 .col = 30,
                 .height = 8,
                 .shown = 4,
                 .nAsk = 4,
                 .name = "CREWMEMBER ID",
                 .sortName = "CREWMEMBER NAME",
                 .options = "6789"},
    };
    return {console, files, std::move(definition)};
}

}  // namespace kova
