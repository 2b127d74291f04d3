#pragma once

#include <string>
#include <vector>

#include "flightlog/logsheet/selection/log_select.h"
#include "sample/trip_builder.h"
#include "tests/rig/logsheet_test.h"

namespace kova::test {

/// A test that begins at an item of the logsheet menu.
class SelectionTest : public LogsheetTest {
protected:
    /// Chooses the item, and then the aircraft.
    void choose(LogMode mode) {
        start([this, mode] { logSelect(app, mode); });
        user.presses(Key::Enter);
    }

    void store(NumericDate date, std::string_view logNumber) {
        sample::TripBuilder(date, logNumber)
            .crew("ABC")
            .crew("DEF")
            .leg("KTEB", "KBED", 160)
            .leg("KBED", "KORD", 740)
            .save(app, "N100KV");
    }

    /// The date and log number of every stored trip.
    std::vector<std::string> storedKeys() const {
        const std::string file = data.read("N100KV.DAT");
        std::vector<std::string> keys;
        for (std::size_t at = 0; at < file.size(); at += tripRecordLength) {
            if (isTripHeader(file.substr(at, tripRecordLength))) keys.push_back(file.substr(at + 6, 13));
        }
        return keys;
    }

    bool atAircraftPick() const { return screen.row(25).starts_with(" Move Cursor to Aircraft Number"); }
};

}  // namespace kova::test
