#pragma once

// An aircraft's trips. The trip file holds each trip as a header followed by its legs, in the order of date
// key and log number. The extension file runs parallel to it, record for record.
//
// A time of day or a duration is stored as hours x 100 + minutes. A number left blank is -1, or two blanks.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "records/charges.h"
#include "toolkit/files/record.h"

namespace kova {

inline constexpr int maxLegs = 20;
inline constexpr int crewSlots = 6;      ///< crewmembers on a trip
inline constexpr int crewPositions = 9;  ///< the duties among which they are shared out on each leg
inline constexpr int tripRecordLength = 175;
inline constexpr int tripXRecordLength = 168;

/// What a record holds for a number that was left blank.
inline constexpr int leftBlank = -1;

/// The minutes in a stored time, and the reverse.
constexpr int minutesIn(int storedTime) {
    return storedTime / 100 * 60 + storedTime % 100;
}

constexpr int storedTimeOf(int minutes) {
    return minutes / 60 * 100 + minutes % 60;
}

/// The cost items of a trip's header.
enum class CostItem {
    FuelOil = 1,
    LandingFees,
    ParkingFees,
    Service,
    Catering,
    CrewExpenses,
    Miscellaneous,  ///< on a trip charge, the sum of the next five
    WaitTime,
    Limousine,
    Hangar,
    Telephone,
    Other,
    TaxPercent,
    Tax,
    TripCharge,
};

/// The items of a trip charge that have an include flag, in the order of those flags.
inline constexpr std::array flaggedCostItems{
    CostItem::FuelOil,  CostItem::LandingFees,  CostItem::ParkingFees, CostItem::Service,
    CostItem::Catering, CostItem::CrewExpenses, CostItem::WaitTime,    CostItem::Limousine,
    CostItem::Hangar,   CostItem::Telephone,    CostItem::Other,
};

/// The first record of a trip.
struct TripHdr : Record<tripRecordLength> {
    static constexpr char gridMarked = '\xFF';

    static constexpr TextField dateKey{1, 6};
    static constexpr TextField dateText{7, 8};
    static constexpr TextField logNumber{15, 5};
    static constexpr Int16Field legs{20};
    static constexpr Repeated<TextField> crewCode{{22, 3}, crewSlots, 10};
    static constexpr Repeated<Int16Field> dutyOn{{25}, crewSlots, 10};
    static constexpr Repeated<Int16Field> dutyOff{{27}, crewSlots, 10};
    static constexpr Repeated<Int16Field> dutyTime{{29}, crewSlots, 10};
    static constexpr Repeated<TextField> crewPosition{{31, 1}, crewSlots, 10};
    static constexpr Repeated<Int32Field> minutesAdded{{82}, 5};  ///< to the airframe and engines 1 to 4
    static constexpr CharField timeMode{102};                     ///< "Y" or "H": Hobbs readings
    static constexpr Repeated<PackedField> costItem{{103}, 15};
    static constexpr CharField extensionMark{163};               ///< "X": the trip has extension records
    static constexpr Repeated<ByteField> cyclesAdded{{164}, 5};  ///< landings, and cycles of engines 1 to 4
    static constexpr CharField incrementsMark{169};              ///< "S": minutes and cycles are stored
    static constexpr CharField gridMark{175};                    ///< gridMarked: the legs carry a crew grid

    static constexpr PackedField cost(CostItem item) { return costItem(static_cast<int>(item)); }

    /// The number of legs; 0 when the stored number is impossible.
    int legCount() const { return (*this)[legs] <= maxLegs ? count(legs) : 0; }
    bool hobbsMode() const { return (*this)[timeMode] == 'Y' || (*this)[timeMode] == 'H'; }
    bool hasExtension() const { return (*this)[extensionMark] == 'X'; }
    bool hasIncrements() const { return (*this)[incrementsMark] == 'S'; }
    bool hasCrewGrid() const { return (*this)[gridMark] == gridMarked; }
};

/// One leg in an aircraft's trip file.
struct TripLeg : Record<tripRecordLength> {
    /// The charge record number of a leg whose charges have been entered but not yet saved.
    static constexpr int chargesUnsaved = -2;
    /// A stored distance beyond this counts as blank.
    static constexpr int longestDistance = 20000;

    static constexpr TextField from{1, 4};
    static constexpr TextField to{5, 4};
    static constexpr Int16Field distance{9};                       ///< nautical miles
    static constexpr Repeated<TextField> oldCrewCode{{11, 3}, 2};  ///< in a trip without a crew grid
    /// Nine decimal digits: for each crew position the slot of the header that flew it, 0 for none.
    static constexpr Int32Field crewGrid{12};
    static constexpr Int16Field timeOut{17};
    static constexpr Int16Field timeOff{19};
    static constexpr Int16Field timeOn{23};
    static constexpr Int16Field timeIn{27};
    static constexpr Int16Field blockTime{29};
    static constexpr Int16Field flightTime{31};
    static constexpr Int16Field nightTime{33};
    static constexpr TextField nightTakeOff{35, 1};
    static constexpr TextField nightLanding{36, 1};
    static constexpr Int16Field instrumentTime{37};
    static constexpr TextField approach{39, 3};
    static constexpr Int16Field fuelBought{42};
    static constexpr PackedField fuelCost{44};
    static constexpr Int16Field fuelOut{48};
    static constexpr Int16Field fuelIn{50};
    static constexpr Int16Field fuelBurned{52};
    static constexpr PackedField fuelFlow{54};
    // In Hobbs mode the next three take the place of time off, time on and flight time.
    static constexpr PackedField hobbsOff{58};
    static constexpr PackedField hobbsOn{62};
    static constexpr PackedField hobbsTime{66};
    static constexpr Int16Field passengers{70};
    static constexpr Int16Field legType{72};
    static constexpr Repeated<TextField> paxCode{{74, 5}, paxSlots};
    static constexpr TextField partyCode{164, 5};  ///< the authorizer or client who is charged
    static constexpr LetterField<ChargeTo> chargeToMode{169};
    static constexpr Int16Field chargeRecord{170};  ///< in the aircraft's passenger charge file
    static constexpr Int16Field firTime{172};

    /// The number of passengers; 0 when the stored number is impossible.
    int paxCount() const { return (*this)[passengers] <= paxSlots ? count(passengers) : 0; }
    /// The number of the leg's charge record, if it has one.
    std::optional<int> chargeRecordNumber() const;
    /// A stored duration in minutes; 0 when it is blank.
    int minutes(Int16Field duration) const { return minutesIn(count(duration)); }
};

/// The extension record of a header.
struct TripXHdr : Record<tripXRecordLength> {
    static constexpr LetterField<ChargeBasis> chargeBasis{1};
    static constexpr TextField costOptions{2, 2};  ///< the company's, when the trip was entered
    static constexpr PackedField rate{4};
    static constexpr TextField includeFlags{8, 15};  ///< "Y" for each cost that is charged
    static constexpr Repeated<TextField> includeFlag{{8, 1}, 15};
    static constexpr Repeated<PackedField> partyAmount{{88}, maxLegs};  ///< what each leg's party owes

    bool includes(int flag) const { return (*this)[includeFlag(flag)] == "Y"; }
};

/// The extension record of a leg.
struct TripXLeg : Record<tripXRecordLength> {
    static constexpr Repeated<PackedField> costItem{{1}, 7};
    /// The DeptText that each passenger is charged to; 0 for the passenger's own company and department.
    static constexpr Repeated<Int16Field> deptTextRecord{{61}, paxSlots};
    static constexpr Repeated<PackedField> charge{{97}, paxSlots};
};

/// A company and department that passengers have been charged to. Each text is stored once.
struct DeptText : Record<14> {
    static constexpr TextField text{1, 14};
};

/// Whether a record of a trip file is a header: it begins with a date key and a date.
bool isTripHeader(std::string_view record);

/// The crew codes in positions 1 to 9 of a leg, at index 0 to 8; three blanks where there is nobody.
using LegCrew = std::array<std::string, crewPositions>;
/// The same codes as views of the two records, which must outlive them.
using CrewCodes = std::array<std::string_view, crewPositions>;

LegCrew crewOf(const TripHdr& header, const TripLeg& leg);
CrewCodes crewCodesOf(const TripHdr& header, const TripLeg& leg);

}  // namespace kova
