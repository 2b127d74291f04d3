#pragma once

#include <optional>
#include <string>

#include "records/aircraft.h"
#include "records/airports.h"
#include "records/company.h"
#include "records/cost_categories.h"
#include "records/crew.h"
#include "records/leg_types.h"
#include "records/passengers.h"
#include "toolkit/station/station.h"

namespace kova {

/// What the recordkeeping program holds for its whole run: the department's settings and master databases.
class TripKeep {
public:
    explicit TripKeep(Station& at);

    /// Reads the company's settings, leg types and cost categories again.
    void reloadCompany();
    /// The clients, opened when they are first needed.
    Table& clients();
    const MoneyFormat& money() const { return station.settings.money; }

    Station& station;
    Console& console;
    Files& files;

    Company company;
    LegTypes legTypes;
    CostCategories costCategories;

    Table aircraft;
    Table airports;
    Table passengers;
    Table crew;

    /// The registration last chosen for a logsheet.
    std::string acftReg;
    /// The log number last asked for or worked on, which the next logsheet's question starts with.
    std::string tripLogNo;

private:
    std::optional<Table> clients_;
};

}  // namespace kova
