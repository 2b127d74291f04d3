/*
 * Gives the trip report tests a common set of books and the means to add to them, damage them and
 * read the result. The constructor stores the aircraft, airports and people first and then the
 * trips that refer to them. A test may then add trips for N300KV and overwrite single records in
 * its file before it starts a report, and afterwards pick lines out of the report text.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "tests/rig/report_test.h"
#include "toolkit/values/numbers.h"

namespace kova::test {

using sample::TripBuilder;
using ::testing::SizeIs;

/// Three aircraft in May and June 1990: N100KV with 8 seats, N200KV with 4 and a Hobbs meter, and N300KV,
/// which stays in the hangar.
class TripReportsTest : public ReportTest {
protected:
    // GoogleTest builds a new fixture for each test, so trips added or altered in one test do not
    // reach the next.
    TripReportsTest() {
        keepBooks([](TripKeep& books) {
            addDatabases(books);
            addTrips(books);
        });
    }

    /// Gives N300KV a trip.
    void flies(const TripBuilder& trip) {
        keepBooks([&](TripKeep& books) { trip.save(books, "N300KV"); });
    }

    /// Changes a record of N300KV's trip file as no screen would.
    template <class Layout, class Field>
    void alters(int number, Field field, typename Field::Value value) {
        // Writes straight to the file, past the checks of any entry screen, so a trip must have
        // been stored with flies first. Record 1 is the header of the first trip and its legs
        // follow from record 2. The value's type comes from the field and is not deduced, so a
        // plain -1 or a string literal converts to it.
        RecordFile file = files.opener("N300KV.DAT", Layout::length, Sharing::Always);
        auto record = file.get<Layout>(number);
        record.set(field, value);
        file.put(number, record);
    }

    /// The lines of the report that contain a text.
    std::vector<std::string> linesWith(std::string_view part) {
        // Lines come back in report order, and a line that holds the text twice is listed once.
        // Tests rely on that order when they compare with ElementsAre.
        std::vector<std::string> lines;
        std::istringstream text(reportText());
        for (std::string line; std::getline(text, line);) {
            if (contains(line, part)) lines.push_back(line);
        }
        return lines;
    }

private:
    static void addDatabases(TripKeep& books) {
        sample::setOptions(books, {});
        sample::addAircraft(books, {.registration = "N100KV"});
        sample::addAircraft(books,
                            {.registration = "N200KV", .typeText = "KING AIR", .seats = 4, .hobbs = true});
        sample::addAircraft(books, {.registration = "N300KV"});
        sample::addAirport(books, {"KTEB", "TETERBORO, NJ"});
        sample::addAirport(books, {"KEWR", "NEWARK,NJ"});
        sample::addAirport(books, {"KBED", "BEDFORD, MA"});
        sample::addAirport(books, {"KDEN", "DENVER, COLORADO"});
        for (const char* code : {"ABC", "DEF", "GHI", "JKL"}) sample::addCrewmember(books, {code, code});
        for (const char* code : {"ADAMS", "BAKER", "CLARK"}) sample::addPassenger(books, {code, code});
    }

    // The tests ask for 5/1/90 to 6/30/90. Trips 101 and 103 fall on the first and last day, while
    // 100 and 104 lie one day outside, so a range that is off by a day changes the totals.
    static void addTrips(TripKeep& books) {
        // clang-format off
        TripBuilder(900430, "100").leg("KTEB", "KEWR", 15).fuelBought(10, 20).save(books, "N100KV");
        TripBuilder(900501, "101").crew("ABC").crew("DEF")
            .leg("KTEB", "KBED", 160).times(1000, 1010, 1050, 1100).fuelBurned(4000, 3200).fuelBought(200, 401.50F)
                .passenger({"ADAMS"}).passenger({"BAKER"})
            .leg("KBED", "KTEB", 160).times(1600, 1610, 1655, 1705).fuelBurned(3200, 2300).fuelBought(100, 0)
                .type(2)
            .save(books, "N100KV");
        // The first leg uses TEB and DEN without the K, though the airports are stored as KTEB and
        // KDEN; searches by city must match both forms. The second leg has a cost of 0.75 with no
        // fuel.
        TripBuilder(900520, "102").crew("ABC").crew("DEF").crew("GHI").crew("JKL")
            .leg("TEB", "DEN", 1400).times(800, 810, 1150, 1200).fuelBurned(7000, 2000).fuelBought(500, 1100.25F)
                .crewGrid("432100000").passenger({"ADAMS"}).passenger({"BAKER"}).passenger({"CLARK"})
            .leg("KDEN", "KTEB", 1400).times(1300, 1310, 1630, 1640).fuelBurned(6500, 2000).fuelBought(0, 0.75F)
                .crewGrid("220130000").type(6)
            .save(books, "N100KV");
        // MYNN and PHNL are not among the airports stored above, so these legs show how reports
        // treat a code without a record.
        TripBuilder(900630, "103").crew("GHI")
            .leg("KTEB", "KDEN", 1410).times(800, 810, 1140, 1150).fuelBurned(7000, 2200).fuelBought(450, 990.10F)
                .passenger({"ADAMS"})
            .leg("KDEN", "MYNN", 1600).times(1300, 1310, 1710, 1720).fuelBought(0, 55).type(4)
            .leg("MYNN", "PHNL", 4200).fuelBought(300, 900).type(5)
            .save(books, "N100KV");
        TripBuilder(900701, "104").leg("PHNL", "KTEB", 4300).fuelBought(10, 20).save(books, "N100KV");
        TripBuilder(900515, "201").crew("JKL")
            .leg("KEWR", "KBED", 170).times(900, 910, 1020, 1030).hobbs(100, 101.26F).fuelBurned(1500, 900)
                .fuelBought(80, 176).passenger({"CLARK"})
            .save(books, "N200KV");
        // clang-format on
    }
};

}  // namespace kova::test
