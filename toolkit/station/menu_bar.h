#pragma once

// The one menu bar that all programs of the system show. Each runs its own choices and hands the others over.

#include <functional>
#include <string_view>

#include "toolkit/screen/pulldown.h"
#include "toolkit/station/program.h"

namespace kova {

inline constexpr int crewLogbookMenu = 3;
inline constexpr int reportsMenu = 4;
inline constexpr int exitMenu = 6;

/// The items of the menus, by their menu codes.
enum class Choice {
    AddLogsheet = 101,
    DeleteLogsheet,
    ModifyLogsheet,
    ChangeLogsheetKey,
    TripSheet,

    AircraftDatabase = 201,
    CrewDatabase,
    AirportDatabase,
    PassengerDatabase,

    CrewInformation = 301,

    AircraftOperations = 401,
    TripSummary,
    AircraftUtilization,
    AirportPairs,
    DepartmentUtilization,
    FuelPurchase,
    PassengerSummary,
    PassengerSurvey,
    OtherReports,

    SystemControl = 501,
    SetupReports,
    LegTypes,
    CostCategories,
    SiflRates,
    CityPairRates,
    RadiusRates,
    Archive,
    DosCommand,
};

constexpr Choice choiceOf(MenuCode code) {
    return static_cast<Choice>(code);
}

constexpr MenuCode menuCode(Choice choice) {
    return static_cast<MenuCode>(choice);
}

/// An item's text in its menu; empty for a code that names no item.
std::string_view itemText(Choice choice);

/// Whether the user has asked to end the program.
bool isExit(MenuCode code);

/// What differs between the programs' menu screens.
struct MenuScreen {
    const Program& program;
    std::string_view companyName;
    std::function<Window()> cover;  ///< if set, opens the box that a fresh bar shows until the first key
};

/// Clears the screen and runs the menu bar, with the clock and the status lines, from the choice `start`.
MenuCode chooseFromBar(Station& station, const MenuScreen& screen, MenuCode start);

}  // namespace kova
