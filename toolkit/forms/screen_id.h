#pragma once

#include <string>

namespace kova {

/// The entry screens. Their help topics in the screen library are named from these numbers.
enum class ScreenId {
    None = 0,
    CrewDuty = 2,
    Legs = 3,
    Passengers = 4,
    FuelCosts = 5,
    TripCharge = 6,
    IncludeCosts = 7,
    LegCosts = 8,
    SystemControl = 9,
    CostCategories = 73,
    CityCodes = 74,
    Periods = 75,
    DirectCosts = 76,
    FixedCosts = 77,
    SetupReports = 79,
    AircraftSpecifics = 99,
    AircraftTimes = 100,
    PassengerRecord = 101,
    AirportRecord = 102,
    CrewOps = 103,
    CrewPersonal = 104,
    CrewTimes = 105,
    AirframeTimes = 106,
    ChargeSettings = 107,
    CrewGrid = 110,
    RadiusRates = 112,
};

/// The help topic of a field: "K301.OUT" for field 1 of screen 3. Field 0 is the screen's list picture.
std::string helpTopic(ScreenId screen, int field);

}  // namespace kova
