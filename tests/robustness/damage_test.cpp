// Every kind of file is damaged in every kind of way, and the monkey is sent to where that file is used.

#include <gtest/gtest.h>

#include <array>

#include "tests/rig/test_station.h"
#include "tests/robustness/department.h"
#include "tests/robustness/monkey_desk.h"
#include "tests/robustness/seeds.h"
#include "toolkit/files/journal.h"
#include "toolkit/files/undo_log.h"

namespace kova::test {
namespace {

using enum Choice;

// A file to damage and the menu choices that are tried in turn to get it read. The readers must
// not be empty, because tour() divides by their number.
struct Victim {
    std::string name;
    std::vector<Choice> readers;
};

// GoogleTest finds this by the type's namespace, so it must stay beside Victim; it makes a failure
// show the file's name.
void PrintTo(const Victim& victim, std::ostream* out) {
    *out << victim.name;
}

// The shared lists grow out of one another: trips takes in all of charges, and everywhere takes in
// all of trips. Order matters, since low seeds visit the front of a list: charges are put before
// the rest of trips, while trips go behind the rest of everywhere.
std::vector<Victim> victims() {
    const std::vector logsheets{ModifyLogsheet, TripSheet, AddLogsheet, DeleteLogsheet, ChangeLogsheetKey};
    const std::vector charges{ModifyLogsheet,        PassengerSummary, TripSheet,
                              DepartmentUtilization, OtherReports,     PassengerSurvey};
    std::vector trips{TripSummary,    AirportPairs, FuelPurchase,
                      DeleteLogsheet, AddLogsheet,  ChangeLogsheetKey};
    trips.insert(trips.begin(), charges.begin(), charges.end());
    std::vector everywhere{SystemControl, AircraftDatabase, AircraftOperations, PassengerDatabase,
                           SetupReports};
    everywhere.insert(everywhere.end(), trips.begin(), trips.end());
    return {
        {"COMPANY", everywhere},
        {"KOVA.HLP", everywhere},
        {"AIRCRAFT.DAT", everywhere},
        {"N100KV.DAT", trips},
        {"N100KVX.DAT", trips},
        {"N100KV.PUR", charges},
        {"N100KVD.DAT", charges},
        {"N100KVA.DAT", {AircraftOperations, AircraftUtilization, DeleteLogsheet, AddLogsheet}},
        {"N100KV.CFT", logsheets},
        {"N100KV.INC", logsheets},
        {"N100KV.LOG", {DosCommand}},
        {"UPDATE.KW", logsheets},
        {"FISCAL", {DeleteLogsheet, AircraftOperations, AircraftUtilization}},
        {"ATYPES.DAT", {AircraftDatabase, ModifyLogsheet, CrewDatabase, DeleteLogsheet}},
        {"AIRPORTS.DAT", {AirportDatabase, AddLogsheet, TripSheet, AirportPairs, FuelPurchase}},
        {"AIRPORTS.IDX", {AirportDatabase, AddLogsheet}},
        {"PASSEN.DAT",
         {PassengerDatabase, ModifyLogsheet, PassengerSummary, OtherReports, DepartmentUtilization}},
        {"PASSEN.IDX", {PassengerDatabase, ModifyLogsheet, PassengerSurvey}},
        {"PASSEN.CHG", {PassengerDatabase}},
        {"CREW.DAT", {CrewDatabase, DeleteLogsheet, ModifyLogsheet, TripSheet}},
        {"CREW.IDX", {CrewDatabase, ModifyLogsheet, AddLogsheet}},
        {"AALTYP2.DAT", {CrewDatabase, DeleteLogsheet}},
        {"CLIENTS.KQ", {TripSheet, ModifyLogsheet}},
        {"CLIENTS.IDX", {ModifyLogsheet, TripSheet}},
        {"LEGTYPES.DAT", {Choice::LegTypes, ModifyLogsheet, AircraftUtilization, TripSummary}},
        {"DIR.ACX", {Choice::CostCategories, AircraftOperations, ModifyLogsheet}},
        {"FIX.ACX", {Choice::CostCategories, AircraftOperations}},
        {"SIFL.DAT", {SiflRates, ModifyLogsheet}},
        {"STDCHARG.DAT", {CityPairRates, ModifyLogsheet}},
        {"CHGRATES.DAT", {RadiusRates, ModifyLogsheet}},
        {"REASONCD.DAT", {TripSheet, ModifyLogsheet}},
        {"SCHEDULE.SCH", {AddLogsheet}},
        {"OPSTALLY.DAT", {OtherReports}},
        {"SPRDSHT.DEF", {DepartmentUtilization}},
        {"TRIPKEEP.PRM", {AddLogsheet}},
        {"OPSTALLY.PRM", {TripSummary}},
        {"PEERLIST", {DosCommand, AirportDatabase}},
        {"PRTCODES", {TripSummary, TripSheet}},
        {"TICKER.SYS", {DosCommand}},
        {"NETPRINT.SYS", {FuelPurchase}},
        {std::string(journalName), {AddLogsheet, TripSummary}},
    };
}

enum class Damage { CutShort, Garbage, FlippedBits, Zeroes, HugeNumbers, Shifted };
// A kind of damage that is missing here is never drawn, so a new enumerator needs a place in this
// list as well as a case in damaged().
constexpr std::array everyDamage{Damage::CutShort, Damage::Garbage,     Damage::FlippedBits,
                                 Damage::Zeroes,   Damage::HugeNumbers, Damage::Shifted};

std::string garbage(Dice& dice, int length) {
    std::string bytes(length, '\0');
    for (char& byte : bytes) byte = static_cast<char>(dice.below(256));
    return bytes;
}

/// The extremes of the stored kinds of number: binary, packed and written out.
std::string hugeNumber(Dice& dice) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes: "\x00\x80"s is two bytes long, while a plain C string
    // would end before the first.
    return dice.oneOf({"\xFF\x7F"s, "\x00\x80"s, "\xFF\xFF\xFF\x7F"s, "\x00\x00\x00\x80"s,
                       "\x7F\x99\x99\x99"s, "\xFF\x99\x99\x99"s, repeated('\xFF', 8), "99999999"s,
                       "-9999999"s, "1E38"s, "9D307"s});
}

// Gives back a damaged copy. The bytes must not be empty, because positions are drawn below their
// size. Place, length and number of spots are drawn for each kind of damage, whether it uses them
// or not.
std::string damaged(std::string bytes, Damage damage, Dice& dice) {
    const int size = lengthOf(bytes);
    const int at = dice.percent(30) ? 0 : dice.below(size);
    // The stretch stays inside the file: with 100 bytes and a start at 40 it is 1 to 60 bytes
    // long.
    const int length = dice.between(1, size - at);
    // Long files get more spots, and even the shortest gets one: 400 bytes at one in 40 give 1 +
    // 10 = 11.
    const int spots = 1 + size / dice.oneOf({10, 40, 200});
    switch (damage) {
    // The result is shorter than the original in every case, and may be empty.
    case Damage::CutShort: return bytes.substr(0, dice.below(size));
    case Damage::Garbage: return bytes.replace(at, length, garbage(dice, length));
    case Damage::Zeroes:
        // The stretch is filled with one repeated byte, which need not be zero; zero is listed
        // twice to give it two of the five places.
        return bytes.replace(at, length, length, dice.oneOf({'\0', '\0', ' ', '\x1A', '\xFF'}));
    // Copies bytes from the file's beginning into its middle, so that all after them moves. With
    // 100 bytes, a place of 20 and a length of 10, the old byte 20 lands at 30 and the file grows
    // to 110.
    case Damage::Shifted: return bytes.insert(at, bytes.substr(0, length));
    case Damage::FlippedBits:
        for (int spot = 0; spot < spots; ++spot) {
            char& byte = bytes[dice.below(size)];
            // The shift binds tighter than the exclusive or, so exactly one bit changes: 0x41 with
            // a shift of 1 becomes 0x43.
            byte = static_cast<char>(byte ^ 1 << dice.below(8));
        }
        return bytes;
    case Damage::HugeNumbers:
        for (int spot = 0; spot < spots; ++spot) {
            const std::string number = hugeNumber(dice);
            // Near the end replace() takes away only what is there but still writes the whole
            // number: 4 bytes at 98 of 100 leave 102.
            bytes.replace(dice.below(size), number.size(), number);
        }
        return bytes;
    }
    return bytes;
}

/// A journal that still holds the undo log of a save.
std::string journalOfADeadStation(const Snapshot& files) {
    const ScratchDirectory data;
    for (int write = 1;; ++write) {
        // Each round starts again from the untouched files and lets the disk die one write later
        // than the round before.
        restore(data, files);
        Colleague dying(data.path());
        RecordFile file = dying.station.files.opener("N100KV.DAT", 1, Sharing::Always);
        dying.desk.disk.failAt(write, Fault::Death);
        EXPECT_THROW(file.write(1, blanks(500)), DiskError);
        // The first round in which the data file itself has changed is the one wanted: the save
        // was cut off after it had begun to overwrite records, and the journal is taken as it lay
        // at that moment.
        if (data.read("N100KV.DAT") != files.at("N100KV.DAT")) return data.read(journalName);
    }
}

class DamagedFile : public ::testing::TestWithParam<Victim> {
protected:
    /// What the file holds before the damage, also for those that the department does not keep.
    std::string soundBytes(const MonkeyDesk& desk) const {
        // The special cases come first, because the last line can only read what the desk's
        // directory holds. PASSEN.CHG borrows the bytes of PASSEN.DAT.
        if (name == journalName) return journalOfADeadStation(files);
        if (name == "KOVA.HLP") return readFile(binDirectory() / screenLibraryFile);
        if (name == "ATYPES.DAT") return readFile(binDirectory() / name);
        if (name.ends_with(".PRM")) return leftJustify("402", 80) + leftJustify("OPSTALLY", 80);
        return desk.data.read(name == "PASSEN.CHG" ? "PASSEN.DAT" : name);
    }

    void tour(int seed) {
        // The name's checksum gives each file its own dice at the same seed, and the same seed and
        // name begin with the same dice again.
        MonkeyDesk desk(files, static_cast<unsigned>(seed + checksum(name)));
        if (name == "PEERLIST") desk.setNetwork(true);
        const std::string sound = soundBytes(desk);
        // damaged() cannot work on an empty file, so the tour stops here.
        ASSERT_FALSE(sound.empty());
        desk.data.write(name, damaged(sound, desk.dice.oneOf(everyDamage), desk.dice));
        // On seeds 4, 8, 12 and so on, other files may be damaged as well, each from its sound
        // bytes in the snapshot.
        const bool othersToo = seed % 4 == 0;
        for (const auto& [other, bytes] : files) {
            if (othersToo && !bytes.empty() && desk.dice.percent(30)) {
                desk.data.write(other, damaged(bytes, desk.dice.oneOf(everyDamage), desk.dice));
            }
        }
        desk.mayEndOnError = othersToo || name == "COMPANY" || name == "PEERLIST";

        const std::vector<Choice>& readers = GetParam().readers;
        // Seed 1 takes the first reader, and the list starts over at its end: with 5 readers, seed
        // 6 takes the first again.
        desk.visit(readers.at((seed - 1) % readers.size()));
        // Once true it stays true over the later seeds. A name opened with a dot at its end, such
        // as "FISCAL.", counts as the same file.
        wasOpened = wasOpened || desk.disk.opened.contains(name) || desk.disk.opened.contains(name + '.');
    }

    const Snapshot files = everyKindOfFile();
    const std::string name = GetParam().name;
    bool wasOpened = false;
};

TEST_P(DamagedFile, BreaksNothing) {
    forSeeds([&](int seed) { tour(seed); }, [&] { return wasOpened; });
    // Without this a file that none of its readers opened would pass with nothing tested.
    EXPECT_TRUE(wasOpened);
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedFile, ::testing::ValuesIn(victims()));

}  // namespace
}  // namespace kova::test
