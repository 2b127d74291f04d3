#pragma once

// The rate tables as plain values, and what they charge for one flight.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/charges.h"
#include "records/passengers.h"
#include "records/rates.h"
#include "toolkit/values/dates.h"
#include "toolkit/values/money.h"

namespace kova {

/// The Standard Industry Fare Level for one trip of one aircraft.
struct SiflRates {
    double to500 = 0;  ///< per statute mile
    double to1500 = 0;
    double beyond = 0;
    double terminalCharge = 0;
    double controlMultiple = 0;
    double otherMultiple = 0;
};

struct CityPair {
    std::string from;
    std::string to;
    double charge = 0;
};

struct RadiusBand {
    double from = 0;
    double to = 0;
    double rate = 0;
};

struct RateTables {
    SiflRates sifl;
    std::vector<CityPair> cityPairs;
    std::vector<RadiusBand> radius;
};

/// Reads the tables for a trip of this aircraft. A missing one has no rates, and stays missing.
RateTables loadRateTables(Files& files, NumericDate tripDate, const AircraftRec& aircraft,
                          const MoneyFormat& money);

/// The rates of the last record dated before the trip, and the multiples for a gross weight in pounds.
SiflRates siflRates(std::span<const SiflRec> table, NumericDate tripDate, double grossWeight,
                    const MoneyFormat& money);

/// The taxable value of one passenger's personal flight.
double siflCalc(double statuteMiles, PaxClass paxClass, const SiflRates& rates);

/// The fixed charge from one airport to another, in that direction only.
std::optional<double> cityPairRate(std::span<const CityPair> pairs, std::string_view from,
                                   std::string_view to);

/// The rate of the first band that holds the distance; 0 when there is none.
double radiusRate(std::span<const RadiusBand> bands, double distance);

/// Nautical miles in the unit of a basis, to the whole statute mile or kilometre. Any other quantity stays.
float inUnitOf(ChargeBasis basis, float quantity);

enum class RateType {
    Fixed,          ///< the typed amount for each unit
    RadiusPerUnit,  ///< the radius table's amount for each unit
    RadiusFlat,     ///< the radius table's amount, once
};

struct Rate {
    RateType type = RateType::Fixed;
    double amount = 0;
};

/// What a rate text says: a number, "T" or "R", or "Z".
Rate rateOf(std::string_view text, const MoneyFormat& money);

/// What is charged for.
struct Flight {
    float quantity = 0;  ///< hours or nautical miles, as the basis needs; 1 for a flat rate
    std::string_view from;
    std::string_view to;
};

/// The charge for a flight. Nothing when the rate does not fit the basis, or there is no such city pair.
std::optional<double> chgByBasis(ChargeBasis basis, Rate rate, const Flight& flight,
                                 const RateTables& tables);

}  // namespace kova
