#pragma once

#include <regex>
#include <string>

#include "flightlog/tripsheet/trip_sheet.h"
#include "sample/department.h"
#include "sample/trip_builder.h"
#include "tests/rig/logsheet_test.h"

namespace kova::test {

/// A test of the trip sheet, in a department that charges its passengers and has the client ACME. A SIFL mile
/// is worth 0.20, times 3 for a control employee and 0.313 for anybody else, and the terminal charge is 30.
class SheetTest : public LogsheetTest {
protected:
    SheetTest() {
        plane.set(AircraftRec::grossWeight, " 13300");
        sample::addClient(app, {"ACME", "Acme Holdings International"});
        sample::addSiflRate(app, {900101, 0.2, 0.2, 0.2, 30});
        sample::setOptions(app, {.chgPax = true});
    }

    static sample::TripBuilder newTrip() { return {900510, "101"}; }

    /// Two legs of an hour, with Adams on the first and Baker on the second.
    static sample::TripBuilder thereAndBack() {
        sample::TripBuilder trip = newTrip();
        trip.leg("KTEB", "KBED", 160).times(900, 910, 1010, 1020).passenger({"ADAMS"});
        return trip.leg("KBED", "KTEB", 160).times(1500, 1510, 1610, 1620).passenger({"BAKER"});
    }

    void enter(const sample::TripBuilder& trip) { trip.fill(open(tripVia())); }
    void startSheet() {
        start([this] { tripSheet(*sheet); });
    }
    bool inViewer() const { return !finished() && contains(screen.text(), "Display Report on Screen"); }

    /// The text that the viewer is offering.
    std::string viewed() {
        EXPECT_TRUE(inViewer()) << screen.text();
        return readable(files.openWork("T101345.RPT").contents());
    }
    std::string printed() { return readable(printers.printed[1]); }

    std::string sheetOf(const sample::TripBuilder& trip) {
        enter(trip);
        startSheet();
        return viewed();
    }

    static int count(const std::string& text, std::string_view part) {
        int found = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
        return found;
    }

    /// The text with single blanks and without its rules, for what does not depend on columns.
    static std::string words(const std::string& text) {
        return replaced(replaced(text, "\n[- ]{20,}\n", "\n"), " +", " ");
    }

private:
    static std::string replaced(const std::string& text, const char* pattern, const char* with) {
        return std::regex_replace(text, std::regex(pattern), with);
    }

    static std::string readable(std::string text) {
        text = replaced(replaced(text, " *\r\n", "\n"), "\x0C", "<FF>");
        return replaced(replaced(text, "\x0F", "<COMPRESSED>"), "\x12", "<NORMAL>");
    }
};

}  // namespace kova::test
