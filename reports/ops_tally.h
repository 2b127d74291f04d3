#pragma once

#include <array>
#include <optional>
#include <string>

#include "records/aircraft.h"
#include "records/airports.h"
#include "records/company.h"
#include "records/cost_categories.h"
#include "records/leg_types.h"
#include "records/passengers.h"
#include "toolkit/station/station.h"

namespace kova {

/// The reports, numbered as the menu has them.
enum class ReptKind {
    Operations = 1,
    TripSummary,
    Utilization,
    AirportPairs,
    DepartmentUtilization,
    FuelPurchase,
    PassengerSummary,
    PassengerSurvey,
    SiflSummary,  ///< reached through "Other Reports"
};

/// The company's settings as the reports see them.
struct ReportSettings {
    Company company;
    LegTypes legTypes;
    CostCategories costCategories;
};

/// Loads the settings, and sets the report options up the first time.
ReportSettings reptConfig(Files& files);

/// A month as it was typed, and as YY x 100 + MM.
struct Month {
    std::string periodText;
    int periodCode = 0;
};

/// The five months of the period screen: period 1; the start and end of period 2; those of period 3.
using Periods = std::array<Month, 5>;

/// What the reports program holds for its whole run.
struct OpsTally {
    explicit OpsTally(Station& at);

    Station& station;
    Console& console;
    Files& files;

    ReportSettings settings;

    Table aircraft;
    Table airports;
    Table passengers;

    // What one report's selection offers to the next.
    std::optional<Periods> periods;
    std::string legMask;  ///< "1" for each leg type included; empty until it has been asked for
};

}  // namespace kova
