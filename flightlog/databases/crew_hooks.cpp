/*
 * Judges entries in the crew table and keeps a member's type file under the member's current code.
 * A changed code makes tblHook3 copy the file to the new name and then call tblHook4, the hook for
 * deletions, to remove the old one.
 */
#include "flightlog/databases/crew_hooks.h"

#include "flightlog/databases/own_files.h"
#include "toolkit/tables/record_editor.h"

namespace kova {
namespace {

/// The fields of the crew table that have a rule.
enum CrewField { CodeField = 1, FlightCrewField = 4 };

std::string memberCode(const TableRow& row) {
    return upper(trim(row.as<CrewRec>()[CrewRec::code]));
}

}  // namespace

TableHooks::Entry CrewHooks::tblHook1(int field, std::string& entry, std::string& record) {
    if (field == FlightCrewField && entry != "N") entry = "Y";
    if (field != CodeField) return Entry::Take;
    if (isBlank(entry)) {
        refuseEntry(app_.console, "You cannot enter a blank record.  Press any key.");
        return Entry::Quit;
    }
    // An unchanged code is not checked again, so a file name clash that arose later does not block
    // the entry.
    if (entry == app_.crew.key(record)) return Entry::Take;
    const std::optional<std::string> fault = crewCodeFault(app_, entry);
    if (fault) refuseEntry(app_.console, *fault);
    return fault ? Entry::AskAgain : Entry::Take;
}

void CrewHooks::tblHook3(const TableRow& row, const std::optional<TableRow>& old) {
    if (!old || memberCode(*old) == memberCode(row)) return;
    {
        // The block closes both files before tblHook4 removes the old one.
        const std::optional<RecordFile> types = typeOpen(app_.files, memberCode(*old));
        if (!types) return;
        RecordFile renamed = typeCreate(app_.files, memberCode(row));
        copyFile(*types, renamed);
    }
    tblHook4(*old);
}

void CrewHooks::tblHook4(const TableRow& row) {
    if (isPlainName(memberCode(row))) app_.files.remove(crewTypeFileName(memberCode(row)));
}

}  // namespace kova
