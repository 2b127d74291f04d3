// The passenger screen in the real program on a real terminal.

#include <tuple>

#include "sample/department.h"
#include "tests/programs/landmarks.h"
#include "tests/rig/logsheet_test.h"
#include "tests/rig/tmux.h"

namespace kova::test {
namespace {

/// The parameters: whether passengers are charged, and whether company and department are two fields.
class RealPassengers : public LogsheetTest, public ::testing::WithParamInterface<std::tuple<bool, bool>> {
protected:
    RealPassengers() {
        sample::setOptions(app, {.chgPax = charging});
        if (split) {
            RecordFile company = openCompany(files);
            for (int number = 1; const int width : {4, 10, 12, 12}) {
                storeSetting(company, CompanyInstallation::number, CompanyInstallation::paxWidth(number++),
                             width);
            }
        }
        tmux.emplace(Launch{.program = binDirectory() / "TRIPKEEP", .directory = data.path()});
        tmux->waitFor(cover).presses(Key::Enter).waitFor("Add a Logsheet").presses(Key::F1);
    }

    /// Replaces the current row's department, or the part of it that follows the company.
    void typesDepartment(std::string_view text) {
        if (charging) tmux->fills("", "", "").presses(Key::Esc, Key::Enter);
        if (split) tmux->presses(Key::Enter);
        tmux->presses(Key::Esc, text, Key::Down);
    }

    /// Waits for a passenger's row to show a name and a department, and a charge where there are charges.
    void expectRow(int number, std::string_view name, std::string department, std::string_view charge) {
        if (split) department.insert(4, " ");
        const auto shown = [&] {
            std::string row = tmux->row(16 + number);
            for (const std::string_view bracket : {"▌", "▐"}) {
                for (auto at = row.find(bracket); at != std::string::npos; at = row.find(bracket)) {
                    row.replace(at, bracket.size(), " ");
                }
            }
            return contains(row, name) && contains(row, department) && contains(row, charge) == charging;
        };
        tmux->waitUntil(shown, join(name, ", ", department, ", ", charge));
    }

    void expectTheSecondLegsPassengers() {
        expectRow(1, "Baker, Mary", retyped, "1000.00");
        expectRow(2, "Clark, Paul", "GUEST", "1000.00");
    }

    void modifies(Key item) {
        tmux->waitFor(aircraftPick).fills("", "5/10/90", "").waitFor(modifyMenu).presses(item);
    }

    std::string books() const {
        return data.read("N100KV.DAT") + data.read("N100KVX.DAT") + data.read("N100KV.PUR");
    }

    const bool charging = std::get<0>(GetParam());
    const bool split = std::get<1>(GetParam());
    const std::string retyped = split ? "SALELEGAL" : "LEGAL";
    std::optional<Tmux> tmux;
};

TEST_P(RealPassengers, AreKeyedLegByLegComeBackUnchangedAndFollowTheirLeg) {
    tmux->waitFor(aircraftPick).fills("", "5/10/90", "101");
    tmux->fills("KTEB", "KBED", "", "800", "810", "910", "920").presses(Key::F1);
    tmux->fills("", "KORD", "", "1000", "1010", "1210", "1220").presses(Key::F4).waitFor("CREW DUTY TIMES");
    tmux->fills("ABC").presses(Key::F1, Key::F4).waitFor("Landing Fees").presses(Key::F4);

    tmux->waitFor(typeWindow).presses(Key::Enter, "ADAMS", Key::Down).fills("BAKER");
    typesDepartment("LEGAL");
    tmux->presses("CLARK", Key::Down);
    expectRow(1, "Adams, John", "EXECUTIVE", "333.34");
    expectRow(2, "Baker, Mary", retyped, "333.33");

    // The second leg begins with the same passengers, and Adams stays behind.
    tmux->presses(Key::F1).waitFor(typeWindow).presses(Key::Enter, Key::Esc, Key::Enter);
    expectTheSecondLegsPassengers();
    tmux->presses(Key::F10, "S").waitFor(aircraftPick);
    const std::string saved = books();
    EXPECT_EQ(data.read("N100KVD.DAT"), leftJustify(retyped, 14));

    tmux->presses(Key::F10).waitFor("Modify a Logsheet").presses(Key::F3);
    modifies(Key::F4);
    expectRow(3, "Clark, Paul", "GUEST", "333.33");
    tmux->presses(Key::F1);
    expectTheSecondLegsPassengers();
    tmux->presses(Key::F10).waitFor(modifyMenu).presses(Key::F7).waitFor(aircraftPick);
    EXPECT_EQ(books(), saved);

    // The first leg gives way to another, and the second moves up and down again.
    modifies(Key::F1);
    tmux->presses(Key::F5, "Y", Key::F6).fills("KPBI", "KBED", "", "600", "610", "910", "920");
    tmux->presses(Key::F10).waitFor(modifyMenu).presses(Key::F4).waitFor(typeWindow);
    EXPECT_THAT(tmux->screen(), Not(HasSubstr("Baker")));
    tmux->presses(Key::F1);
    expectTheSecondLegsPassengers();
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutChargingAndSplit, RealPassengers,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()));

}  // namespace
}  // namespace kova::test
