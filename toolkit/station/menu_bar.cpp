#include "toolkit/station/menu_bar.h"

#include <array>
#include <optional>
#include <utility>

#include "toolkit/station/status.h"

namespace kova {
namespace {

constexpr std::string_view logsheetItems[] = {
    "Add a Logsheet",
    "Delete a Logsheet",
    "Modify a Logsheet",
    "Change Logsheet Date/Number",
    "Daily Trip Information Sheet",
};

constexpr std::string_view databaseItems[] = {
    "Aircraft Database",
    "Crew Database",
    "Airport Database",
    "Passenger Database",
};

constexpr std::string_view crewLogbookItems[] = {
    "Crew Information",        "Crew Admin Times",
    "Crewmember Data Report",  "Logbook Report",
    "Time-in-Aircraft Report", "Duty Time Report",
    "Insurance Report",        "Recent Flight Experience Report",
};

constexpr std::string_view reportItems[] = {
    "Aircraft Operations",   "Aircraft Trip Summary",  "Aircraft Utilization",
    "Airport Pair Analysis", "Department Utilization", "Fuel Purchase",
    "Passenger Summary",     "Passenger Survey",       "Other Reports",
};

constexpr std::string_view optionItems[] = {
    "System Control",      "Setup Reports",        "Define Leg Types",  "Define Cost Categories",
    "SIFL Rate Table",     "City Pair Rate Table", "Radius Rate Table", "Archive/Restore Recordkeeping Data",
    "Execute DOS Command",
};

constexpr std::array<Menu, exitMenu> menuTable{{
    {"Logsheet.Entry", logsheetItems},
    {"Database.Access", databaseItems},
    {"Crew.Logbook", crewLogbookItems},
    {"Operational.Reports", reportItems},
    {"System.Options", optionItems},
    {"Exit.Program", {}},
}};

class Surroundings : public MenuHooks {
public:
    Surroundings(Station& station, const MenuScreen& screen) : station_(station), screen_(screen) {}

    std::optional<Window> menuHook() override {
        return screen_.cover ? std::optional(screen_.cover()) : std::nullopt;
    }

    void menuHook2() override {
        station_.console.printAt(statusRow, 1, Clr::Status, screen_.companyName);
        if (!std::exchange(statusShown_, true)) statusLines(station_);
    }

private:
    Station& station_;
    const MenuScreen& screen_;
    bool statusShown_ = false;
};

}  // namespace

std::string_view itemText(Choice choice) {
    const int menu = menuNo(menuCode(choice));
    const int item = itemNo(menuCode(choice));
    if (menu < 1 || menu > std::ssize(menuTable)) return {};
    const auto items = menuTable[menu - 1].items;
    return item >= 1 && item <= std::ssize(items) ? items[item - 1] : std::string_view();
}

bool isExit(MenuCode code) {
    return code == MenuCode::Quit || menuNo(code) == exitMenu;
}

MenuCode chooseFromBar(Station& station, const MenuScreen& screen, MenuCode start) {
    Surroundings surroundings(station, screen);
    station.console.clear();
    station.console.showClock(true);
    const MenuCode code =
        pulldown(station.console, screen.program.progTitle(), menuTable, start, surroundings);
    station.console.showClock(false);
    return code;
}

}  // namespace kova
