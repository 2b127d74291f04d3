#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/rig/files_test.h"
#include "toolkit/tables/browser.h"

namespace kova::test {

/// A small indexed table: a code, the name on which it is sorted, a height, and two bytes never asked for.
inline TableDef townsDef() {
    return {.fileName = "TOWNS.DAT",
            .recLen = 16,
            .fields = {{{1, 3}, "L0", "CODE: "},
                       {{4, 7}, "L1", "NAME FOR \\1: "},
                       {{11, 0}, "L1", "NEVER ASKED: "},
                       {{11, 4}, "R03", ""},
                       {{15, 2}, "", ""}},
            .keyFld = 1,
            .sortFld = 2,
            .indexed = true,
            .view = {
                .row = 5, .col = 10, .height = 4, .shown = 2, .nAsk = 4, .name = "TOWN", .sortName = "NAME"}};
}

/// A record as the table stores it.
inline std::string town(std::string_view text) {
    return leftJustify(text, 15) + '\xFF';
}

class TownsTest : public FilesTest {
protected:
    /// Writes the data file and opens the table, with the change log on.
    void open(std::initializer_list<std::string_view> records, const TableDef& def = townsDef()) {
        std::string bytes;
        for (const std::string_view record : records) bytes += town(record);
        data.write(def.fileName, bytes);
        settings.chgLogFlag = true;
        towns.emplace(console, files, def);
    }

    /// The same table at a second station.
    Table elsewhere() { return {console, otherFiles, towns->def()}; }

    /// The records in use on the disk, without their mark.
    std::vector<std::string> stored(std::string_view name = "TOWNS.DAT") const {
        const std::string bytes = data.read(name);
        std::vector<std::string> records;
        for (std::size_t at = 0; inUse(bytes.substr(at, 16)); at += 16) {
            records.push_back(trimRight(bytes.substr(at, 15)));
        }
        return records;
    }

    /// The index file up to its first entry not in use.
    std::string indexed() const {
        const std::string bytes = data.read("TOWNS.IDX");
        return bytes.substr(0, bytes.find('\0'));
    }

    FaultyDisk otherDisk{data.path(), binDirectory()};
    Files otherFiles{otherDisk, console};
    std::optional<Table> towns;
};

}  // namespace kova::test
