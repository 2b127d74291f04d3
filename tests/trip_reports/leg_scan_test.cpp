/*
 * Puts three trip reports through the same two trials: being stopped by Esc, and reading a damaged
 * trip file. The report, its name and its busy line arrive as the test parameter, and the fixture
 * brings each report to the point where one more F1 sets it going.
 */
#include <random>

#include "reports/trips/airport_pairs.h"
#include "reports/trips/fuel_purchase.h"
#include "reports/trips/trip_summary.h"
#include "tests/trip_reports/trip_reports_test.h"

namespace kova::test {
namespace {

struct Report {
    std::string_view name;
    void (*run)(OpsTally& program, std::string_view reptTitle);
    std::string_view busyLine;
};

class LegScan : public TripReportsTest, public ::testing::WithParamInterface<Report> {
protected:
    /// Everything but the last F1.
    void selectsEverything() {
        start([&] { GetParam().run(app, "Report"); });
        choosesAll();
        user.fills("1/1/90").types("12/31/90");
        // The trip summary also asks for cities, and that screen takes an F1 of its own.
        if (GetParam().run == tripSumRpt) user.presses(Key::F1);
    }
};

TEST_P(LegScan, EscapeStopsTheReportUnseen) {
    selectsEverything();
    user.typesAhead(Key::F1).presses(Key::Esc);
    EXPECT_TRUE(finished());
    // The busy line is still on the screen, so no viewer has replaced it.
    EXPECT_EQ(screen.row(25), GetParam().busyLine);
}

TEST_P(LegScan, GetsThroughAGarbledTripFileAndLeavesItAsItIs) {
    const std::string sound = data.read("N100KV.DAT");
    // The fixed seed repeats the same damage in every run.
    std::mt19937 random(1);
    for (int round = 0; round < 20; ++round) {
        // Each round starts from the sound file, so damage does not pile up. Up to 499 bytes go
        // from the end, which can cut a record in two.
        std::string garbled = sound.substr(0, sound.size() - random() % 500);
        for (int hit = 0; hit < 300; ++hit) garbled[random() % garbled.size()] = static_cast<char>(random());
        data.write("N100KV.DAT", garbled);
        selectsEverything();
        user.presses(Key::F1);
        // The file of N200KV is untouched, so that aircraft must still be reported.
        ASSERT_THAT(reportText(), HasSubstr("N200KV"));
        leavesViewer();
        EXPECT_EQ(data.read("N100KV.DAT"), garbled);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reports, LegScan,
    ::testing::Values(Report{"TripSummary", tripSumRpt, "ASSEMBLING AIRCRAFT TRIP SUMMARY REPORT..."},
                      Report{"FuelPurchase", fuelRpt, "ASSEMBLING FUEL REPORT ..."},
                      Report{"AirportPairs", aptPairRpt,
                             "ASSEMBLING AIRPORT PAIR REPORT ...      PRESS <ESC> TO TERMINATE"}),
    [](const auto& each) { return std::string(each.param.name); });

}  // namespace
}  // namespace kova::test
