/*
 * Runs the reports program's menu. reptMain fetches a choice handed over by another program, sets
 * up the shared OpsTally, and then lets MenuLoop supply choices and dispatch carry them out until
 * there are none left. MenuLoop returns only choices that this program runs itself; for the others
 * it starts the program concerned.
 */
#include "reports/main_menu.h"

#include <optional>
#include <string>
#include <utility>

#include "reports/departments/usage_report.h"
#include "reports/ops_tally.h"
#include "reports/passengers/pax_summary.h"
#include "reports/periods/period_reports.h"
#include "reports/report_list.h"
#include "reports/setup.h"
#include "reports/trips/airport_pairs.h"
#include "reports/trips/fuel_purchase.h"
#include "reports/trips/trip_summary.h"
#include "toolkit/station/dos_command.h"
#include "toolkit/station/hot_keys.h"
#include "toolkit/station/menu_bar.h"

namespace kova {
namespace {

constexpr MenuCode firstReport = menuCode(Choice::AircraftOperations);

// The setup and DOS choices are accepted under whatever menu number they come; anything else must
// belong to the reports menu.
bool isOwn(MenuCode code) {
    const Choice choice = choiceOf(code);
    return menuNo(code) == reportsMenu || choice == Choice::SetupReports || choice == Choice::DosCommand;
}

// A handed-over code is taken if it lies from firstReport up to, but not including, the start of
// the exit menu. With any other code the bar is shown first, starting from firstReport.
class MenuLoop {
public:
    /// A report or a system option that was handed over is taken without showing the bar.
    MenuLoop(OpsTally& app, MenuCode handedOver)
        : app_(app),
          pending_(handedOver >= firstReport && handedOver < menuCode(exitMenu, 0)),
          code_(pending_ ? handedOver : firstReport) {}

    /// The user's next choice that this program runs; nothing when it is to end. Others are handed over.
    std::optional<Choice> reptChoice() {
        while (true) {
            // The exchange clears the flag as it reads it, so a handed-over code is used once and
            // later rounds ask the bar, which is given the previous code. Either way the code
            // passes through the same tests below.
            if (!std::exchange(pending_, false)) code_ = chooseFromBar(app_.station, screen(), code_);
            if (isExit(code_)) return std::nullopt;
            if (isOwn(code_)) return choiceOf(code_);
            // Exit and this program's own choices are already dealt with, so whatever is not the
            // crew logbook's goes to recordkeeping.
            if (menuNo(code_) == crewLogbookMenu) {
                handOver(dutyBookProgram, "Loading Crewmember Logbook Program");
            } else {
                handOver(tripKeepProgram, "Loading Recordkeeping Program");
            }
        }
    }

private:
    MenuScreen screen() const {
        return {.program = operationalReports, .companyName = app_.settings.company.companyName};
    }

    void handOver(const ProgramName& target, std::string_view message) {
        runProgram(app_.station, Caller::OpsTally, target, message, code_);
    }

    OpsTally& app_;
    // Must stay declared before code_, whose initializer reads it.
    bool pending_;
    MenuCode code_;
};

/// The list's one built-in report runs under the name that the list gives it.
void runOtherReport(OpsTally& app) {
    // No choice from the list becomes an empty name and starts nothing. The comparison ignores
    // case, but the report gets the name as the list spells it.
    const std::string builtIn = trim(otherRpts(app).value_or(""));
    if (upper(builtIn) == "SIFL") paxSummary(app, ReptKind::SiflSummary, builtIn);
}

void dispatch(OpsTally& app, Choice choice) {
    switch (choice) {
    case Choice::AircraftOperations: return opsRpt(app, itemText(choice));
    case Choice::TripSummary: return tripSumRpt(app, itemText(choice));
    case Choice::AircraftUtilization: return utilRpt(app, itemText(choice));
    case Choice::AirportPairs: return aptPairRpt(app, itemText(choice));
    case Choice::DepartmentUtilization: return deptUtilRpt(app, itemText(choice));
    case Choice::FuelPurchase: return fuelRpt(app, itemText(choice));
    case Choice::PassengerSummary: return paxSummary(app, ReptKind::PassengerSummary, itemText(choice));
    case Choice::PassengerSurvey: return paxSummary(app, ReptKind::PassengerSurvey, itemText(choice));
    case Choice::OtherReports: return runOtherReport(app);
    case Choice::SetupReports: return reptSetup(app, itemText(choice));
    case Choice::DosCommand: return dosCmd(app.station);
    default: return;
    }
}

}  // namespace

void reptMain(Station& station) {
    runSignedOn(station, operationalReports, [&] {
        const MenuCode handedOver = takeHandedOver(station, operationalReports.id);
        OpsTally app(station);
        // Uses app's aircraft table, so it is declared after app and destroyed before it.
        const HotKeys hotKeys(station, app.aircraft);
        MenuLoop menu(app, handedOver);
        while (const std::optional<Choice> choice = menu.reptChoice()) dispatch(app, *choice);
    });
}

}  // namespace kova
