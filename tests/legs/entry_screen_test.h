/*
 * Runs one entry screen, given as a template argument, on a log sheet that holds the trip under
 * test. enter() opens the trip first, whereas reenter() starts the screen again on the trip as the
 * last run left it.
 */
#pragma once

#include "flightlog/logsheet/entry/entry_screens.h"
#include "tests/rig/logsheet_test.h"

namespace kova::test {

/// A test of one entry screen.
template <EntryScreen (*Screen)(Logsheet&)>
class EntryScreenTest : public LogsheetTest {
protected:
    void enter(const Trip& opened, LogMode mode = LogMode::Add) {
        open(opened, mode);
        reenter();
    }

    void reenter() {
        start([this] { next = Screen(*sheet); });
    }

    Trip& trip() { return sheet->trip; }
    std::string shown(int row, int col, int length) const { return trim(screen.at(row, col, length)); }

    /// Presses Enter so many times.
    void passes(int fields) {
        for (int field = 0; field < fields; ++field) user.presses(Key::Enter);
    }

    // Written when the screen returns. It starts as Done, so that value by itself does not show
    // that the screen has been left.
    EntryScreen next = EntryScreen::Done;
};

}  // namespace kova::test
