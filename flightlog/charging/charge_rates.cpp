/*
 * Loads the rate files into plain values and prices single flights from them. loadRateTables() is
 * the only part that fills the tables; the calculations after it need no files. chgByBasis() takes
 * the rate that rateOf() has read from the typed text and chooses between city pair, fixed amount
 * and radius table, while siflCalc() stands apart from basis and typed rate. Neither of the two
 * rounds its result to the money format.
 */
#include "flightlog/charging/charge_rates.h"

#include <algorithm>
#include <cmath>

#include "records/airports.h"
#include "toolkit/values/numbers.h"

namespace kova {
namespace {

// Both limits are in statute miles, the unit that siflCalc() takes.
constexpr double firstBandEnd = 500;
constexpr double secondBandEnd = 1500;

/// The aircraft multiples of 26 CFR 1.61-21(g)(7), as rates that have nothing else yet.
SiflRates multiplesFor(double grossWeight) {
    // The order of the tests matters, as each relies on the heavier weights being gone. 25000
    // pounds still gets 3, 25001 gets 4.
    if (grossWeight > 25000) return {.controlMultiple = 4, .otherMultiple = 0.313};
    if (grossWeight >= 10001) return {.controlMultiple = 3, .otherMultiple = 0.313};
    if (grossWeight >= 6001) return {.controlMultiple = 1.25, .otherMultiple = 0.234};
    return {.controlMultiple = 0.625, .otherMultiple = 0.156};
}

template <class Layout>
std::vector<Layout> readTable(Files& files, std::string_view name) {
    std::vector<Layout> records;
    const std::optional<RecordFile> file = files.openExisting(name, Layout::length, Sharing::Always);
    // Records count from 1, and the first one that is not set ends the table, so nothing after a
    // gap is read. Without a file the loop never starts and the table is empty.
    for (int number = 1; file; ++number) {
        const auto record = file->get<Layout>(number);
        if (!record.isSet()) break;
        records.push_back(record);
    }
    return records;
}

bool isDistance(ChargeBasis basis) {
    return distUnitOf(static_cast<char>(basis)).has_value();
}

bool takesFixedRate(ChargeBasis basis) {
    return isDistance(basis) || basis == ChargeBasis::BlockHour || basis == ChargeBasis::FlightHour ||
           basis == ChargeBasis::FlatRate;
}

}  // namespace

RateTables loadRateTables(Files& files, NumericDate tripDate, const AircraftRec& aircraft,
                          const MoneyFormat& money) {
    RateTables tables{.sifl = siflRates(readTable<SiflRec>(files, siflFile), tripDate,
                                        valueOf(aircraft[AircraftRec::grossWeight]), money)};
    for (const CityPairRec& pair : readTable<CityPairRec>(files, cityPairFile)) {
        tables.cityPairs.push_back({std::string(pair[CityPairRec::from]), std::string(pair[CityPairRec::to]),
                                    amountOf(pair[CityPairRec::charge], money)});
    }
    for (const RadiusRec& band : readTable<RadiusRec>(files, radiusFile)) {
        tables.radius.push_back({valueOf(band[RadiusRec::from]), valueOf(band[RadiusRec::to]),
                                 amountOf(band[RadiusRec::rate], money)});
    }
    return tables;
}

SiflRates siflRates(std::span<const SiflRec> table, NumericDate tripDate, double grossWeight,
                    const MoneyFormat& money) {
    // When no record is early enough, only the multiples are set, and the SIFL charge comes to 0.
    SiflRates rates = multiplesFor(grossWeight);
    for (const SiflRec& record : table) {
        // A record dated on the day of the trip does not apply. Each later match overwrites the
        // one before, so the table must be in date order for the newest to win.
        if (valueOf(record[SiflRec::dateKey]) >= tripDate) continue;
        rates.to500 = amountOf(record[SiflRec::rateTo500], money);
        rates.to1500 = amountOf(record[SiflRec::rateTo1500], money);
        rates.beyond = amountOf(record[SiflRec::rateBeyond], money);
        rates.terminalCharge = amountOf(record[SiflRec::terminalCharge], money);
    }
    return rates;
}

double siflCalc(double statuteMiles, PaxClass paxClass, const SiflRates& rates) {
    // The miles are split over three bands: 1600 miles are 500 at the first rate, 1000 at the
    // second and 100 at the third. For 300 miles the clamp gives 500, which leaves 0 for the
    // second band.
    const double mileage =
        std::min(statuteMiles, firstBandEnd) * rates.to500 +
        (std::clamp(statuteMiles, firstBandEnd, secondBandEnd) - firstBandEnd) * rates.to1500 +
        std::max(statuteMiles - secondBandEnd, 0.0) * rates.beyond;
    const double multiple =
        paxClass == PaxClass::ControlEmployee ? rates.controlMultiple : rates.otherMultiple;
    // The multiple applies to the mileage only, not to the terminal charge.
    return mileage * multiple + rates.terminalCharge;
}

std::optional<double> cityPairRate(std::span<const CityPair> pairs, std::string_view from,
                                   std::string_view to) {
    for (const CityPair& pair : pairs) {
        if (airportMatch(pair.from, from) && airportMatch(pair.to, to)) return pair.charge;
    }
    return std::nullopt;
}

double radiusRate(std::span<const RadiusBand> bands, double distance) {
    for (const RadiusBand& band : bands) {
        // Both ends belong to a band. With bands 0 to 100 and 100 to 200, a distance of 100 takes
        // the rate of the first.
        if (band.from <= distance && distance <= band.to) return band.rate;
    }
    return 0;
}

float inUnitOf(ChargeBasis basis, float quantity) {
    // A basis that is no distance, such as an hourly one, counts as nautical miles here, which
    // lets its quantity through unchanged.
    const DistUnit unit = distUnitOf(static_cast<char>(basis)).value_or(DistUnit::NauticalMiles);
    return unit == DistUnit::NauticalMiles ? quantity : std::floor(quantity * distFactor(unit) + 0.5F);
}

Rate rateOf(std::string_view text, const MoneyFormat& money) {
    const std::string rate = trim(text);
    if (rate.starts_with('T') || rate.starts_with('R')) return {.type = RateType::RadiusPerUnit};
    if (rate.starts_with('Z')) return {.type = RateType::RadiusFlat};
    return {.amount = amountOf(rate, money)};
}

std::optional<double> chgByBasis(ChargeBasis basis, Rate rate, const Flight& flight,
                                 const RateTables& tables) {
    // Comes first because a city pair's charge needs neither rate nor quantity.
    if (basis == ChargeBasis::CityPair) return cityPairRate(tables.cityPairs, flight.from, flight.to);
    const double quantity = inUnitOf(basis, flight.quantity);
    if (rate.type == RateType::Fixed) {
        return takesFixedRate(basis) ? std::optional(rate.amount * quantity) : std::nullopt;
    }
    if (!isDistance(basis)) return std::nullopt;
    // The bands are searched in the unit of the basis, too. If the band for 300 has a rate of 2,
    // the charge is 600 per unit, or 2 when flat.
    return radiusRate(tables.radius, quantity) * (rate.type == RateType::RadiusPerUnit ? quantity : 1);
}

}  // namespace kova
