#pragma once

#include <array>
#include <string_view>

#include "records/cost_categories.h"
#include "records/leg_types.h"

namespace kova {

inline constexpr int bandCount = 15;

/// Where each distance band begins, in nautical miles, and where reports say that the last one ends.
inline constexpr std::array<int, bandCount + 1> bandBound{0,    100,  200,  300,  400,  500,  700,  900,
                                                          1100, 1250, 1500, 1800, 2100, 2500, 3000, 10000};

/// What an aircraft flew and cost in one month or fiscal period. Hours are decimal, distances nautical miles.
struct PeriodRec : Record<500> {
    static constexpr TextField key{1, 4};  ///< YYMM, or the id of a fiscal period

    static constexpr Int16Field legs{5};
    static constexpr Int16Field passengers{7};
    static constexpr Int16Field passengersOnType1{9};
    static constexpr Int16Field passengersOnType3{11};
    static constexpr Int16Field nightTakeOffs{13};
    static constexpr Int16Field nightLandings{15};
    static constexpr Int16Field approaches{17};
    static constexpr Int16Field trips{19};
    static constexpr Int16Field tripPassengers{21};  ///< each passenger once for each trip
    static constexpr Repeated<Int16Field> legsOfType{{23}, legTypeCount};
    static constexpr Repeated<Int16Field> legsInBand{{37}, bandCount};
    static constexpr Repeated<Int16Field> passengersInBand{{67}, bandCount};

    static constexpr PackedField distance{97};
    static constexpr PackedField paxDistance{101};
    static constexpr PackedField paxDistanceOnType1{105};
    static constexpr PackedField paxDistanceOnType3{109};
    static constexpr PackedField blockHours{113};
    static constexpr PackedField flightHours{117};
    static constexpr PackedField nightHours{121};
    static constexpr PackedField instrumentHours{125};
    static constexpr PackedField fuelBought{129};
    static constexpr PackedField fuelBurned{133};
    static constexpr Repeated<PackedField> hoursOfType{{137}, legTypeCount};
    static constexpr Repeated<PackedField> distanceOfType{{165}, legTypeCount};
    static constexpr Repeated<PackedField> fuelInBand{{193}, bandCount};
    static constexpr Repeated<PackedField> hoursInBand{{253}, bandCount};

    static constexpr Repeated<LongPackedField> directCost{{313}, directCostCount};
    static constexpr Repeated<LongPackedField> fixedCost{{409}, fixedCostCount};
    static constexpr TextField endMark{489, 2};  ///< "XX"

    // The same counts and sums taken as runs, for adding one record to another.
    static constexpr Repeated<Int16Field> everyCount{legs, 9 + legTypeCount + 2 * bandCount};
    static constexpr Repeated<PackedField> everySum{distance, 10 + 2 * legTypeCount + 2 * bandCount};
};

inline constexpr std::string_view fiscalFile = "FISCAL";

/// One fiscal period. Where there are none, periods are calendar months.
struct FiscalRec : Record<34> {
    static constexpr TextField id{1, 4};
    static constexpr TextField startText{5, 8};
    static constexpr TextField endText{13, 8};
    static constexpr TextField startKey{21, 6};
    static constexpr TextField endKey{27, 6};
};

}  // namespace kova
