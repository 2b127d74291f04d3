/*
 * Holds the open trip in memory and in work files, keeps each leg's scattered data together, and
 * tracks whether anything has changed. Three states are compared: the trip now, at the last
 * noteStores and as opened or last saved. Code that changes the trip calls noteStores to make the
 * change count for good, and markOpened starts the comparison afresh.
 */
#include "flightlog/logsheet/logsheet.h"

#include <algorithm>
#include <utility>

#include "flightlog/logsheet/books/charge_file.h"
#include "flightlog/logsheet/books/crew_times.h"
#include "flightlog/logsheet/books/include_flags.h"
#include "toolkit/values/numbers.h"
#include "toolkit/values/times.h"

namespace kova {
namespace {

constexpr int mostEngines = 4;

AircraftType typeOf(const AircraftTypeRec& record) {
    AircraftType type{.typeCode = std::string(record[AircraftTypeRec::typeCode]),
                      .description = std::string(record[AircraftTypeRec::description])};
    // A blank kind or a count of zero or less keeps the defaults of AircraftType, "JT" and 2. A
    // count of 6 becomes 4.
    if (!record.isBlank(AircraftTypeRec::engineKind)) type.engKind = record[AircraftTypeRec::engineKind];
    const int engines = roundToInt(valueOf(record[AircraftTypeRec::engineCount]));
    if (engines > 0) type.engCount = std::min(engines, mostEngines);
    return type;
}

AircraftType findType(TripKeep& program, std::string_view key) {
    const Table types = openATypes(program.console, program.files);
    for (int number = 1, count = types.count(); number <= count; ++number) {
        const auto record = types.get<AircraftTypeRec>(number);
        if (record[AircraftTypeRec::key] == key) return typeOf(record);
    }
    // An unknown type code is no error: the caller gets the defaults.
    return {};
}

/// All that a logsheet keeps for one leg, wherever it keeps it.
struct WholeLeg {
    Leg leg;
    std::string partyAmount;
    ChgRec charges;
    std::array<std::optional<SchedPaxInfo>, paxSlots> schedPaxInfo;
};

TextField partyAmountBytes(int legNo) {
    // Stretching the field from itself to itself gives its bytes as text, so an amount moves
    // between legs unconverted.
    return stretch(TripXHdr::partyAmount(legNo), TripXHdr::partyAmount(legNo));
}

WholeLeg wholeLeg(const Logsheet& sheet, int legNo) {
    return {sheet.trip.leg(legNo), std::string(sheet.trip.extension[partyAmountBytes(legNo)]),
            sheet.chargeWork.get<ChgRec>(legNo), sheet.schedPaxInfo.at(legNo - 1)};
}

// Must write back each part that wholeLeg reads; a part left out would stay behind with the old
// leg number when legs shift.
void putLeg(Logsheet& sheet, int legNo, const WholeLeg& whole) {
    sheet.trip.leg(legNo) = whole.leg;
    sheet.trip.extension.set(partyAmountBytes(legNo), whole.partyAmount);
    sheet.chargeWork.put(legNo, whole.charges);
    sheet.schedPaxInfo.at(legNo - 1) = whole.schedPaxInfo;
}

}  // namespace

// Members are initialized in the order of their declaration: record comes first because acftReg
// reads it for the names, and the names must exist before the two files are opened.
LogAircraft::LogAircraft(TripKeep& program, const AircraftRec& chosen)
    : record(chosen),
      names(acftFileNames(acftReg())),
      type(findType(program, record[AircraftRec::typeCode])),
      tripFile(program.files.opener(names.tripFileName, tripRecordLength, Sharing::Unshared)),
      tripXFile(program.files.opener(names.xFileName, tripXRecordLength, Sharing::Unshared)) {}

Logsheet::Logsheet(TripKeep& owner, LogAircraft& flownBy, LogMode purpose, const Trip& opened,
                   std::optional<int> storedAt)
    : program(owner),
      aircraft(flownBy),
      mode(purpose),
      trip(opened),
      asOpened(opened),
      tripRec(storedAt),
      chargeWork(program.files, purTempName(trip.key()), ChgRec::length),
      crewTransfer(program.files, join('T', timeStamp(program.console.now()), ".CRW"), CrewXferRec::length),
      inclDefault(lastIncludeFlags(program.files, aircraft)),
      chargeSettings(defaultCharges(aircraft.record)) {
    purTempOpen(*this);
    // Comes after purTempOpen because it records the contents of chargeWork as the opened state.
    markOpened(storedAt);
}

bool Logsheet::tripChanged() const {
    // If an amount goes from 100 to 120, is noted, and returns to 100, this stays true through
    // changedSinceOpened, whereas differsFromOpened is false.
    return changedSinceOpened || trip != asNoted || chargeWork.contents() != chargesAsNoted;
}

bool Logsheet::differsFromOpened() const {
    return trip != asOpened || chargeWork.contents() != chargesAsOpened;
}

void Logsheet::noteStores() {
    std::string charges = chargeWork.contents();
    // The comparison has to precede the two assignments below, which overwrite what it compares
    // with.
    changedSinceOpened = changedSinceOpened || trip != asNoted || charges != chargesAsNoted;
    asNoted = trip;
    chargesAsNoted = std::move(charges);
}

void Logsheet::legDelete(int legNo) {
    const int count = trip.legCount();
    if (legNo < 1 || legNo > count) return;
    // Runs upward so that each leg is read before it is overwritten. Deleting leg 2 of 4 moves 3
    // to 2 and 4 to 3, then blanks 4 and sets the count to 3.
    for (int to = legNo; to < count; ++to) putLeg(*this, to, wholeLeg(*this, to + 1));
    putLeg(*this, count, {});
    trip.setLegCount(count - 1);
    noteStores();
}

void Logsheet::legInsert(int legNo) {
    const int count = trip.legCount();
    if (count == maxLegs || legNo < 1 || legNo > maxLegs) return;
    // Runs downward for the same reason. Inserting before leg 2 of 3 moves 3 to 4 and 2 to 3, then
    // blanks 2. With legNo one past the last leg nothing moves, and the blank leg is appended.
    for (int from = count; from >= legNo; --from) putLeg(*this, from + 1, wholeLeg(*this, from));
    putLeg(*this, legNo, {});
    trip.setLegCount(count + 1);
    noteStores();
}

void Logsheet::markOpened(std::optional<int> storedAt) {
    asOpened = trip;
    tripRec = storedAt;
    chargesAsOpened = chargeWork.contents();
    changedSinceOpened = false;
    asNoted = asOpened;
    chargesAsNoted = chargesAsOpened;
    // Renews the crew times along with the trip, so the next save takes out those of this state.
    crwSave(crewTransfer, trip);
}

LegChargeSettings defaultCharges(const AircraftRec& aircraft) {
    const char mode = aircraft[AircraftRec::chargeToMode].front();
    // The basis letter passes through as it stands, even an older one; the trip charge screen
    // translates it in currentLetter.
    return {.basis = static_cast<ChargeBasis>(aircraft[AircraftRec::chargeBasis].front()),
            .rate = rightJustify(aircraft[AircraftRec::rate], ChgRec::rate.width),
            // The mode was once the answer to "split the charges?".
            .mode = mode == 'Y' ? ChargeTo::Split : static_cast<ChargeTo>(mode)};
}

Trip newLog(const Company& company, const AircraftRec& aircraft, const TripKey& key) {
    Trip trip;
    trip.setKey(key);
    trip.setLegCount(0);
    trip.header.set(TripHdr::timeMode, aircraft[AircraftRec::hobbs].front());
    trip.header.set(TripHdr::cost(CostItem::TaxPercent), company.cost13Default);
    // Only the basis is stored, not the rate; the trip charge screen takes a missing rate from the
    // sheet's chargeSettings.
    trip.extension.set(TripXHdr::chargeBasis, defaultCharges(aircraft).basis);
    trip.extension.set(TripXHdr::costOptions, company.costOptions);
    return trip;
}

}  // namespace kova
