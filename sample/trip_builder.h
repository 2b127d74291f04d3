#pragma once

// Enters a trip without the screens, and saves it as they would:
//
//     TripBuilder(900514, "101").crew("JRS").crew("MLK").cost(CostItem::Catering, 85)
//         .leg("KTEB", "KBED", 160).times(1000, 1010, 1050, 1100).passenger({"ADAMS"})
//         .leg("KBED", "KTEB", 160).times(1600, 1610, 1655, 1700).type(2)
//         .save(program, "N100KV");
//
// Times of day and durations are hours x 100 + minutes. What cannot be done throws a std::exception.

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "flightlog/logsheet/logsheet.h"

namespace kova::sample {

/// One passenger on one leg.
struct Seat {
    std::string code;
    ChargeMethod method = ChargeMethod::Normal;
    Purpose purpose = Purpose::Business;
    std::string reason;
    std::string chargeTo;     ///< empty: whoever the leg's charge-to mode says
    std::string companyDept;  ///< empty: that of whoever is charged
    std::string finalDestination;
    float charge = 0;  ///< 0: as the charging rules work it out; any other amount is stored as it is
};

/// A key as the prompts of this station would give it.
TripKey tripKey(const TripKeep& program, NumericDate date, std::string_view logNumber);

class TripBuilder {
public:
    TripBuilder(NumericDate date, std::string_view logNumber);

    /// Fills the next crew slot.
    TripBuilder& crew(std::string_view code, int dutyOn = -1, int dutyOff = -1);
    TripBuilder& cost(CostItem item, float amount);
    /// "Y" or "N" for each cost that can be charged; at first all are "Y".
    TripBuilder& includeFlags(std::string_view flags);
    /// The basis and rate of a charge for the whole trip.
    TripBuilder& tripCharge(ChargeBasis basis, float rate);

    /// Adds a leg of type 1, which the calls that follow describe. Crew slot 1 is in command of it, and slot
    /// 2 is the copilot. Without a distance, it has the one that the leg screen would offer.
    TripBuilder& leg(std::string_view from, std::string_view to, std::optional<int> distance = {});
    /// Block and flight time follow from these.
    TripBuilder& times(int out, int off, int on, int in);
    /// For an aircraft with a Hobbs meter, whose readings take the place of the times off and on.
    TripBuilder& hobbs(float off, float on);
    TripBuilder& night(int duration, bool takeOff = true, bool landing = true);
    TripBuilder& instrument(int duration, std::string_view approach = "ILS");
    TripBuilder& fuelBurned(int out, int in);
    /// The cost also goes into the trip's cost of fuel and oil.
    TripBuilder& fuelBought(int quantity, float price);
    /// One of the first seven cost items, for this leg. It also goes into the trip's.
    TripBuilder& legCost(CostItem item, float amount);
    /// For each of the nine crew positions the slot that filled it, or 0: "102011101".
    TripBuilder& crewGrid(std::string_view slots);
    TripBuilder& type(int legType);
    /// Charges this leg otherwise than by the aircraft's defaults.
    TripBuilder& charged(ChargeBasis basis, std::string_view rate, ChargeTo mode,
                         std::string_view partyCode = {});
    TripBuilder& passenger(const Seat& seat);
    /// Passengers on business, who are charged in the normal way.
    TripBuilder& passengers(std::initializer_list<std::string> codes);

    /// Enters all this in an open logsheet, in place of what it held.
    void fill(Logsheet& sheet) const;
    /// Adds the trip to an aircraft's books.
    void save(TripKeep& program, LogAircraft& aircraft) const;
    void save(TripKeep& program, std::string_view registration) const;

private:
    struct Charges {
        std::optional<LegChargeSettings> settings;
        std::vector<Seat> seats;
    };

    Leg& lastLeg() { return trip_.leg(trip_.legCount()); }
    Charges& lastCharges() { return charges_.at(trip_.legCount() - 1); }

    NumericDate date_;
    std::string logNumber_;
    Trip trip_;
    int crewCount_ = 0;
    std::array<Charges, maxLegs> charges_;
};

}  // namespace kova::sample
