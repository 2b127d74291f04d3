#pragma once

#include <string>
#include <string_view>

#include "toolkit/tables/table.h"

namespace kova {

/// The most passengers that a leg can hold.
inline constexpr int paxSlots = 18;

/// One aircraft of AIRCRAFT.DAT.
struct AircraftRec : Record<200> {
    static constexpr TextField registration{1, 8};
    static constexpr TextField typeText{9, 15};
    static constexpr TextField typeCode{24, 8};  ///< a key of the aircraft types
    static constexpr TextField seats{32, 2};
    // From here to maxEndurance, only the gross weight enters a calculation.
    static constexpr TextField emptyWeight{34, 6};
    static constexpr TextField landingWeight{40, 6};
    static constexpr TextField grossWeight{46, 6};  ///< pounds
    static constexpr TextField fuelCapacity{52, 6};
    static constexpr TextField fuelPerHour{58, 6};
    static constexpr TextField cruiseSpeed{64, 6};
    static constexpr TextField range{70, 6};
    static constexpr TextField typicalLoad{76, 2};  ///< passengers
    static constexpr TextField maxEndurance{78, 5};
    static constexpr TextField hobbs{83, 1};     ///< "Y": legs carry Hobbs meter readings
    static constexpr TextField fuelUnit{84, 1};  ///< of fuel burned: "G" gallons, "L" pounds
    static constexpr TextField chargeBasis{85, 1};
    static constexpr TextField chargeToMode{86, 1};
    static constexpr TextField rate{87, 5};
    static constexpr TextField timesBlock{92, 109};

    /// Minutes and cycles in turn: of the airframe, then of engines 1 to 4.
    static constexpr Repeated<Int32Field> total{{92}, 10};
    static constexpr TextField manualUpdate{132, 8};   ///< the date as of which the totals were set by hand
    static constexpr TextField lastLogUpdate{140, 8};  ///< the date of the latest logsheet that they contain

    /// The seats as a number, whatever was typed.
    int seatCount() const;
    /// How many passengers a leg of this aircraft can be given.
    int maxPax() const { return std::clamp(seatCount(), 0, paxSlots); }
    bool keepsHobbs() const { return (*this)[hobbs] == "Y"; }
    /// A total of the times block; 0 where it has never been set.
    int storedTotal(int number) const { return isBlank(total(number)) ? 0 : (*this)[total(number)]; }
};

inline constexpr std::string_view aircraftTypesFile = "ATYPES.DAT";

/// One type of aircraft. Several types may share a key.
struct AircraftTypeRec : Record<100> {
    static constexpr TextField typeCode{1, 8};
    static constexpr TextField key{9, 8};  ///< what an aircraft's type code is compared with
    static constexpr TextField description{17, 30};
    static constexpr TextField engineKind{47, 2};  ///< "JT" jet, "PT" turboprop, "HT" and "HP" helicopters
    static constexpr TextField engineCount{49, 1};
    static constexpr TextField spare{50, 51};
};

/// The files that an aircraft has of its own.
struct AircraftFileNames {
    std::string tripFileName;
    std::string aFileName;    ///< period summaries
    std::string xFileName;    ///< extension records of the trips
    std::string dFileName;    ///< company and department texts
    std::string cftFileName;  ///< last update
    std::string purFileName;  ///< passenger charges
    std::string incFileName;  ///< the include-cost flags last used
};

AircraftFileNames acftFileNames(std::string_view registration);

Table openAircraft(Console& console, Files& files);
Table openATypes(Console& console, Files& files);

}  // namespace kova
