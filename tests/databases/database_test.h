#pragma once

#include "flightlog/databases/databases.h"
#include "tests/rig/snapshot.h"
#include "tests/rig/trip_keep_test.h"

namespace kova::test {

/// A test of a database screen. Positions in records are written out, so that the layouts are checked too.
class DatabaseTest : public TripKeepTest {
protected:
    void open(void (*database)(TripKeep&)) {
        terminal.hangUp();
        start([this, database] { database(app); });
    }

    /// Moves on by so many fields.
    void skip(int fields) {
        while (fields-- > 0) user.presses(Key::Enter);
    }

    /// The refusal on a row, after which the user must still be in the field at `place`.
    void expectRefused(int row, std::string_view message, Position place) {
        EXPECT_THAT(screen.row(row), StartsWith(std::string(message)));
        user.presses(Key::Space);
        EXPECT_EQ(screen.cursor().row, place.row);
        EXPECT_EQ(screen.cursor().col, place.col);
    }

    /// What a stretch of the screen says, without field brackets and outer blanks.
    std::string valueAt(int row, int col, int length) const {
        std::string text = screen.at(row, col, length);
        std::ranges::replace(text, settings.bracketR, ' ');
        return trim(text);
    }

    std::string stored(std::string_view file, int position, int length) const {
        return mid(data.read(file), position, length);
    }

    Snapshot snapshot() const { return dataFiles(data.path()); }
};

}  // namespace kova::test
