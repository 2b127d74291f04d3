// Random keys behind every item of the menus. Nothing may crash, hang or trap the user, and afterwards the
// books must balance.

#include <gmock/gmock.h>

#include "tests/robustness/department.h"
#include "tests/robustness/monkey_desk.h"
#include "tests/robustness/seeds.h"

namespace kova::test {
namespace {

/// A menu item, and the proof that the monkey has got to the bottom of it.
struct Errand {
    Choice item;
    std::set<std::string> sights;  ///< texts that it must have had on the screen
    std::string written;           ///< a file that it must have changed
};

// GoogleTest finds this by its name and argument types, and shows the menu item's text in place of
// the raw bytes.
void PrintTo(const Errand& errand, std::ostream* out) {
    *out << itemText(errand.item);
}

constexpr const char* viewer = "Display Report on Screen";

// Each errand names a sight or a file. One with neither would count as done before its first seed.
std::vector<Errand> errands() {
    return {
        {Choice::AddLogsheet, {"CREW DUTY TIMES", "Select Type of Leg", "A/C Landings"}, "N100KV.DAT"},
        {Choice::DeleteLogsheet, {"delete this trip"}, "N100KV.DAT"},
        {Choice::ModifyLogsheet, {"CREW DUTY TIMES", "Select Type of Leg", "A/C Landings"}, "N100KV.DAT"},
        {Choice::ChangeLogsheetKey, {"Enter New Log No."}, "N100KV.DAT"},
        {Choice::TripSheet, {viewer}},
        {Choice::AircraftDatabase, {}, "AIRCRAFT.DAT"},
        {Choice::CrewDatabase, {}, "CREW.DAT"},
        {Choice::AirportDatabase, {}, "AIRPORTS.DAT"},
        {Choice::PassengerDatabase, {}, "PASSEN.DAT"},
        {Choice::AircraftOperations, {viewer, "Direct Costs"}},
        {Choice::TripSummary, {viewer}},
        {Choice::AircraftUtilization, {viewer}},
        {Choice::AirportPairs, {viewer}},
        {Choice::DepartmentUtilization, {viewer}},
        {Choice::FuelPurchase, {viewer}},
        {Choice::PassengerSummary, {viewer}},
        {Choice::PassengerSurvey, {viewer}},
        {Choice::OtherReports, {viewer}},
        {Choice::SystemControl, {}, "COMPANY"},
        {Choice::SetupReports, {}, "COMPANY"},
        {Choice::LegTypes, {}, "LEGTYPES.DAT"},
        {Choice::CostCategories, {}, "DIR.ACX"},
        {Choice::SiflRates, {}, "SIFL.DAT"},
        {Choice::CityPairRates, {}, "STDCHARG.DAT"},
        {Choice::RadiusRates, {}, "CHGRATES.DAT"},
        {Choice::DosCommand, {"AIRCRAFT LOG"}},
    };
}

// Each seed gets a new desk, but unseen and hasWritten live as long as the test, so the proof may
// be gathered over several seeds.
class RandomKeys : public ::testing::TestWithParam<Errand> {
protected:
    void playWith(int seed) {
        // Seeds 10, 20 and so on start with no department files at all, as on the first day of
        // use.
        const bool newInstallation = seed % 10 == 0;
        // The item is mixed in so that the same seed plays differently behind each menu item: seed
        // 3 with item 12 gives 3012.
        MonkeyDesk desk(newInstallation ? Snapshot() : files,
                        1000 * seed + static_cast<int>(GetParam().item));
        // Read only after the desk has been built, because its constructor writes options into the
        // company file, and that must not pass for the monkey's work.
        const std::string before = desk.data.read(GetParam().written);
        if (desk.dice.percent(25)) desk.printers.refuse(desk.dice.oneOf({0x01, 0x08, 0x20}), 3);
        if (desk.dice.percent(25)) {
            desk.disk.failAt(desk.dice.between(1, 60), Fault::DiskFull);
            // A program may stop with a message only in a run that has a disk fault planned.
            desk.mayEndOnError = true;
        }

        desk.monkey.unseen = unseen;
        desk.visit(GetParam().item);
        EXPECT_EQ(desk.monkey.missingHelp, "") << "seed " << seed;
        // Taken back so that the next seed looks only for what is still missing.
        unseen = desk.monkey.unseen;
        hasWritten = hasWritten || desk.data.read(GetParam().written) != before;
        expectBooksToBalance(desk.data.path());
    }

    const Snapshot files = everyKindOfFile();
    std::set<std::string> unseen = GetParam().sights;
    // True from the start when the errand has no file to change.
    bool hasWritten = GetParam().written.empty();
};

TEST_P(RandomKeys, BreakNothing) {
    // Extra seeds are played only until both proofs are in. The checks below then tell which one
    // is still missing if the seeds run out.
    forSeeds([&](int seed) { playWith(seed); }, [&] { return unseen.empty() && hasWritten; });
    EXPECT_THAT(unseen, ::testing::IsEmpty());
    EXPECT_TRUE(hasWritten);
}

INSTANTIATE_TEST_SUITE_P(Behind, RandomKeys, ::testing::ValuesIn(errands()));

}  // namespace
}  // namespace kova::test
