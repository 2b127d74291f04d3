/*
 * Fills the data files with random bytes and presses random keys on the four database screens, to
 * show that garbled records can be handled without a crash. The seed is fixed, so a failure can be
 * repeated.
 */
#include <random>

#include "tests/databases/database_test.h"

namespace kova::test {
namespace {

using GarbledDatabases = DatabaseTest;

TEST_F(GarbledDatabases, CanBeBrowsedRevisedAndDeleted) {
    std::mt19937 random(1);
    const auto noise = [&](int length) {
        std::string bytes;
        while (lengthOf(bytes) < length) bytes += static_cast<char>(random());
        return bytes;
    };
    // Keys listed twice are pressed twice as often.
    const Key keys[] = {Key::F1, Key::F1,   Key::F2,    Key::F3,    Key::F4,  Key::F5,  Key::F5, Key::F6,
                        Key::F7, Key::Down, Key::Enter, Key::Enter, Key::Esc, Key::End, Key::Up, Key::F10};
    for (const char* file : {"AIRCRAFT.DAT", "AIRPORTS.DAT", "PASSEN.DAT", "ATYPES.DAT", "ATYP2.DAT"}) {
        // 3001 bytes leave an incomplete record at the end, for instance 15 aircraft of 200 bytes
        // and one byte more.
        data.write(file, noise(3001));
    }
    // A readable first code lets the screen find the garbled types in ATYP2.DAT.
    data.write("CREW.DAT", "A  " + noise(3000));
    restart();

    const Snapshot before = snapshot();
    for (const auto database : {acftDb, crewDb, airportDb, paxDb}) {
        open(database);
        for (int step = 0; step < 1500; ++step) {
            if (finished()) open(database);
            if (random() % 4 == 0) {
                user.types(random() % 2 == 0 ? "y" : "9");
            } else {
                user.presses(keys[random() % std::size(keys)]);
            }
        }
    }
    // Proves that the random keys got as far as changing each file.
    for (const char* file : {"AIRCRAFT.DAT", "CREW.DAT", "AIRPORTS.DAT", "PASSEN.DAT"}) {
        EXPECT_NE(data.read(file), before.at(file)) << file;
    }
}

}  // namespace
}  // namespace kova::test
