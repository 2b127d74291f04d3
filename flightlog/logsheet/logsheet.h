#pragma once

#include <array>
#include <optional>
#include <string>

#include "flightlog/logsheet/trip.h"
#include "flightlog/trip_keep.h"
#include "toolkit/files/work_file.h"

namespace kova {

/// Why a logsheet was opened; the numbers are those of the menu items.
enum class LogMode { Add = 1, Delete, Modify, ChangeKey, TripSheet };

/// What a logsheet needs to know of its aircraft's type.
struct AircraftType {
    std::string typeCode = blanks(AircraftTypeRec::typeCode.width);
    std::string description = blanks(AircraftTypeRec::description.width);
    std::string engKind = "JT";
    int engCount = 2;  ///< 1 to 4
};

/// The aircraft whose logsheets the user is at. While this lives, no other station can open its trips.
struct LogAircraft {
    LogAircraft(TripKeep& program, const AircraftRec& chosen);

    /// The registration, 8 characters.
    std::string_view acftReg() const { return record[AircraftRec::registration]; }

    AircraftRec record;  ///< as it was when it was chosen
    AircraftFileNames names;
    AircraftType type;
    RecordFile tripFile;
    RecordFile tripXFile;
};

/// How a leg is charged.
struct LegChargeSettings {
    ChargeBasis basis = ChargeBasis::None;
    /// A number, or "T", "R" or "Z" for a rate from the radius table.
    std::string rate = blanks(ChgRec::rate.width);
    ChargeTo mode = ChargeTo::None;
    std::string directCosts = blanks(ChgRec::directCosts.width);  ///< money text
    std::string partyCode = blanks(TripLeg::partyCode.width);     ///< the authorizer or the client
};

/// What a schedule says about one passenger's flight.
struct SchedPaxInfo {
    Purpose purpose = Purpose::None;
    std::string reason;
};

/// The trip that the user has open. The screens change `trip` and `chargeWork`; only flogSave changes files.
struct Logsheet {
    /// Opens a new trip, or the stored one whose header is record `storedAt`, and makes its work files.
    Logsheet(TripKeep& owner, LogAircraft& flownBy, LogMode purpose, const Trip& opened,
             std::optional<int> storedAt = std::nullopt);

    /// Whether a store has changed the trip or its charges since it was opened or last saved, even when a
    /// later store put them back as they were.
    bool tripChanged() const;
    /// Whether the trip or its charges now differ from what was opened or last saved.
    bool differsFromOpened() const;
    /// Takes note of what the stores since the last note did to the trip.
    void noteStores();
    /// Removes a leg, and with it its charges and its party's amount.
    void legDelete(int legNo);
    /// Puts a blank leg before a leg, if there is room for one.
    void legInsert(int legNo);
    /// Takes the trip as it is now for the one that the files hold at that record, or nowhere.
    void markOpened(std::optional<int> storedAt);

    TripKeep& program;
    LogAircraft& aircraft;
    LogMode mode;

    Trip trip;
    Trip asOpened;               ///< for a stored trip, what the totals contain
    std::optional<int> tripRec;  ///< where the stored trip's header is; nothing for a new trip

    WorkFile chargeWork;          ///< ChgRec n belongs to leg n, for all twenty
    std::string chargesAsOpened;  ///< the bytes of chargeWork that go with asOpened
    WorkFile crewTransfer;        ///< the crew's times as opened, which a save takes out again

    bool changedSinceOpened = false;  ///< by a store before the last noteStores
    Trip asNoted;                     ///< the trip at the last noteStores
    std::string chargesAsNoted;       ///< and its charges

    std::string inclDefault;  ///< the include-cost flags for a trip that has none of its own
    /// Those of the leg last left on the passenger screen; at first the aircraft's defaults.
    LegChargeSettings chargeSettings;
    /// From a schedule, by leg and passenger slot; each leg's are used once.
    std::array<std::array<std::optional<SchedPaxInfo>, paxSlots>, maxLegs> schedPaxInfo;
};

/// How an aircraft's legs are charged until somebody says otherwise.
LegChargeSettings defaultCharges(const AircraftRec& aircraft);

/// A blank trip of this aircraft, with no legs and the company's defaults.
Trip newLog(const Company& company, const AircraftRec& aircraft, const TripKey& key);

}  // namespace kova
