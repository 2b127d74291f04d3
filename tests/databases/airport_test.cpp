/*
 * Tests the airport screen: adding, revising and deleting, the checks on codes and coordinates,
 * and a record that vanishes during a revision. AIRPORTS.IDX holds four-character codes in the
 * order of the cities, so its text shows both the codes and their order.
 */
#include "tests/databases/database_test.h"

namespace kova::test {
namespace {

using AirportScreen = DatabaseTest;

TEST_F(AirportScreen, AddsRevisesAndDeletesInTheOrderOfCities) {
    app.airports.add("KDENDENVER");
    open(airportDb);
    user.presses(Key::F3).fills("kteb", "teterboro, nj", "n40510", "w7403.6", "9", "7000", "est", "13");
    user.presses(Key::F1);
    // Records are 80 bytes long, so the second one starts at byte 81.
    EXPECT_EQ(stored("AIRPORTS.DAT", 81, 61),
              "KTEBTETERBORO, NJ           N 4051.0W 7403.6    9 7000EST  13");
    EXPECT_EQ(screen.at(4, 59, 8), "N 4051.0");

    user.presses(Key::F5).fills("kteb", "bergen").presses(Key::F1);
    // As TETERBORO the airport came after DENVER; as BERGEN it moves to the front.
    EXPECT_EQ(data.read("AIRPORTS.IDX"), "KTEBKDEN");
    EXPECT_EQ(screen.at(3, 50, 9), "BERGEN   ");
    user.presses("d", Key::F4, "y");
    restart();
    EXPECT_TRUE(findAirport(app.airports, "TEB"));
    EXPECT_FALSE(findAirport(app.airports, "KDEN"));
}

TEST_F(AirportScreen, RefusesACodeThatFindsAnotherAirportAndBadCoordinates) {
    app.airports.add("KBEDBEDFORD");
    app.airports.add("KDENDENVER");
    open(airportDb);
    user.presses(Key::F5).fills("den");
    expectRefused(25, "This AIRPORT CODE Already Exists.  Press a key and enter Another.", {2, 59});
    // BED finds KBED too, but that is the record being revised, so the code is accepted.
    user.fills("bed", "", "w4228.2");
    expectRefused(25, "Invalid coordinate entry...Press a key and enter Another.", {4, 59});
    user.fills("", "n7117.3");
    expectRefused(25, "Invalid coordinate entry", {5, 59});
    user.presses(Key::F1);
    EXPECT_EQ(data.read("AIRPORTS.IDX"), "BED KDEN");
}

TEST_F(AirportScreen, GoesBackToTheListWhenAnotherStationHasDeletedTheAirportBeingRevised) {
    app.airports.add("KBEDBEDFORD");
    app.airports.add("KDENDENVER");
    open(airportDb);
    user.presses(Key::F5).fills("", "boston");
    app.airports.remove(app.airports.row(1));
    user.presses(Key::F1);
    EXPECT_THAT(screen.row(25), StartsWith("Another station has deleted or renamed this record."));
    user.presses(Key::Space);
    EXPECT_THAT(screen.row(25), StartsWith("F1/F10=Quit      F3=Add Airport"));
    EXPECT_EQ(screen.at(4, 3, 11), "KDEN DENVER");
    EXPECT_EQ(app.airports.count(), 1);
    // Denver has moved up into record 1, where Bedford was. Saving by the old record number would
    // have overwritten it.
    EXPECT_EQ(stored("AIRPORTS.DAT", 1, 10), "KDENDENVER");
}

}  // namespace
}  // namespace kova::test
