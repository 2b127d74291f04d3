/*
 * Carries one leg's passengers and charges between the open trip's records and a ChargedLeg.
 * paxLoad takes the passenger codes from the leg record, fills each occupied row from the leg's
 * own charge record or else from assumptions, then lays scheduled details and the stored charge on
 * top. paxSave writes back the leg record, the charge work record and, under a condition, the
 * amounts in the extension records. Slots count from 1 and grid rows from 0, hence the "slot - 1"
 * throughout.
 */
#include "flightlog/charging/pax_grid.h"

#include <algorithm>

#include "flightlog/charging/charge_party.h"
#include "flightlog/charging/dept_texts.h"
#include "flightlog/charging/leg_settings.h"
#include "toolkit/values/numbers.h"

namespace kova {
namespace {

/// One row for each seat, and more where the leg was flown before seats were taken out.
int rowCount(const Logsheet& sheet, const TripLeg& leg) {
    // Trims blank slots from the end only, so a passenger beyond the seats keeps every slot before
    // him too: with 6 seats and a code in slot 8, the grid gets 8 rows although slot 7 may be
    // blank.
    int count = paxSlots;
    while (count > sheet.aircraft.record.maxPax() && leg.isBlank(TripLeg::paxCode(count))) --count;
    return count;
}

// Leaves code and charge alone; paxLoad gets those from the leg record and the extension. The
// fields must match those of writeEntry, or an entry would not survive being saved and loaded.
void readEntry(const ChgRec& record, int slot, PaxRow& row) {
    row.purpose = record[ChgRec::purpose(slot)];
    row.method = record[ChgRec::method(slot)];
    row.reason = record[ChgRec::reason(slot)];
    row.chargeTo = record[ChgRec::chargeTo(slot)];
    row.companyDept = record[ChgRec::companyDept(slot)];
    row.finalDestination = record[ChgRec::finalDestination(slot)];
}

void writeEntry(ChgRec& record, int slot, const PaxRow& row) {
    record.set(ChgRec::purpose(slot), row.purpose);
    record.set(ChgRec::method(slot), row.method);
    record.set(ChgRec::reason(slot), row.reason);
    record.set(ChgRec::chargeTo(slot), row.chargeTo);
    record.set(ChgRec::companyDept(slot), row.companyDept);
    record.set(ChgRec::finalDestination(slot), row.finalDestination);
}

/// For a leg without a charge record: fills a row in from what the leg itself knows.
void assumeEntry(const Logsheet& sheet, const ChargedLeg& leg, int textNumber, PaxRow& row) {
    row.purpose = Purpose::Business;
    // Stored charges are kept as they are, except the party's: that is a total, and is added up again.
    const bool keepsCharge = sheet.mode != LogMode::Add && row.code != leg.settings.partyCode;
    row.method = keepsCharge ? ChargeMethod::UserDefined : defaultMethod(sheet.program.company);
    chgPartySet(sheet.program, leg, row);
    // A stored text that differs from the row's department replaces it. The account to charge is
    // reset as well, since it was set for the other department.
    if (const auto text = deptText(sheet, textNumber); text && *text != row.companyDept) {
        row.chargeTo = PaxRow().chargeTo;
        row.companyDept = *text;
    }
}

// Overrides purpose and reason but keeps method, department and destination as the row already has
// them.
void takeScheduled(const SchedPaxInfo& scheduled, PaxRow& row) {
    row.purpose = scheduled.purpose;
    row.reason = leftJustify(scheduled.reason, ChgRec::reason.first.width);
    row.chargeTo = PaxRow().chargeTo;
}

/// What is stored for a slot: nothing of a row that has no passenger.
PaxRow storedRow(const PaxGrid& grid, int slot) {
    const PaxRow& row = grid.rows.at(slot - 1);
    return row.counts() ? row : PaxRow();
}

void storePassengers(TripLeg& record, const ChargedLeg& leg, const LegTypes& types) {
    const bool carries = types.carriesPassengers(record[TripLeg::legType]);
    const auto named = static_cast<int>(std::ranges::count_if(leg.grid.rows, &PaxRow::counts));
    // Counts occupied rows, not the last one used: passengers in rows 1 and 3 give 2. A type that
    // carries none stores 0, though the codes below are still written.
    record.set(TripLeg::passengers, carries ? named : 0);
    int slot = 0;
    // Blank codes are written too, so that a passenger taken out of the grid also disappears from
    // the leg.
    for (const PaxRow& row : leg.grid.rows) record.set(TripLeg::paxCode(++slot), row.code);
    record.set(TripLeg::partyCode, namesParty(leg.settings.mode) ? leg.settings.partyCode : "");
    record.set(TripLeg::chargeToMode, leg.settings.mode);
    if (!record.chargeRecordNumber()) record.set(TripLeg::chargeRecord, TripLeg::chargesUnsaved);
}

void storeChargeRecord(Logsheet& sheet, int legNo, const ChargedLeg& leg) {
    // Starting from the leg's work record lets fields not set below, such as slots past the last
    // row, go back as they were read.
    auto record = sheet.chargeWork.get<ChgRec>(legNo);
    const TripKey key = sheet.trip.key();
    record.set(ChgRec::registration, sheet.aircraft.acftReg());
    record.set(ChgRec::date, decimalText(key.tripDate));
    record.set(ChgRec::logNumber, key.tripLogNo);
    record.set(ChgRec::legNumber, rightJustify(decimalText(legNo), ChgRec::legNumber.width));
    record.set(ChgRec::basis, leg.settings.basis);
    record.set(ChgRec::chargeToMode, leg.settings.mode);
    record.set(ChgRec::rate, leg.settings.rate);
    record.set(ChgRec::directCosts, leg.settings.directCosts);
    for (int slot = 1; slot <= std::ssize(leg.grid.rows); ++slot) {
        writeEntry(record, slot, storedRow(leg.grid, slot));
    }
    sheet.chargeWork.put(legNo, record);
}

/// 0 stands for the passenger's own company and department.
int textNumberFor(const Logsheet& sheet, const PaxRow& row) {
    if (isBlank(row.companyDept)) return 0;
    const std::optional<PassengerRec> passenger = findPax(sheet.program.passengers, row.code);
    // An unknown passenger also gives 0. Trimming keeps mere padding from making two departments
    // differ.
    if (!passenger || trim((*passenger)[PassengerRec::companyDept]) == trim(row.companyDept)) return 0;
    return deptTextNumber(sheet, row.companyDept);
}

void storeAmounts(Logsheet& sheet, int legNo, const ChargedLeg& leg) {
    TripXHdr& header = sheet.trip.extension;
    const bool party = hasParty(leg.settings.mode);
    // An old party total is overwritten with 0 once the mode has no party; a leg that never had
    // one is left untouched.
    if (party || header.amount(TripXHdr::partyAmount(legNo)) > 0) {
        header.set(TripXHdr::partyAmount(legNo), party ? static_cast<float>(leg.grid.partyTotal) : 0);
    }

    TripXLeg& extension = sheet.trip.leg(legNo).extension;
    for (int slot = 1; slot <= std::ssize(leg.grid.rows); ++slot) {
        const PaxRow row = storedRow(leg.grid, slot);
        // A row without a charge stores 0, which paxLoad reads back as no charge.
        extension.set(TripXLeg::charge(slot), static_cast<float>(row.charge.value_or(0)));
        const Int16Field textNumber = TripXLeg::deptTextRecord(slot);
        if (!isBlank(row.companyDept) || extension.count(textNumber) > 0) {
            extension.set(textNumber, textNumberFor(sheet, row));
        }
    }
}

}  // namespace

ChargedLeg paxLoad(const Logsheet& sheet, int legNo) {
    const Leg& stored = sheet.trip.leg(legNo);
    const std::optional<ChgRec> own = ownChargeRecord(sheet, legNo);
    // The settings come first because assumeEntry compares each row's code with their party code.
    ChargedLeg leg{.settings = legSettings(sheet, legNo)};
    leg.grid.partyTotal = sheet.trip.extension.amount(TripXHdr::partyAmount(legNo));
    leg.grid.rows.resize(rowCount(sheet, stored.record));
    for (int slot = 1; slot <= std::ssize(leg.grid.rows); ++slot) {
        PaxRow& row = leg.grid.rows[slot - 1];
        row.code = stored.record[TripLeg::paxCode(slot)];
        if (!row.counts()) continue;
        if (own) {
            readEntry(*own, slot, row);
        } else {
            assumeEntry(sheet, leg, stored.extension.count(TripXLeg::deptTextRecord(slot)), row);
        }
        // Must follow the entry filled in above, which would otherwise overwrite the scheduled
        // details.
        if (const auto& scheduled = sheet.schedPaxInfo.at(legNo - 1).at(slot - 1)) {
            takeScheduled(*scheduled, row);
        }
        if (const double charge = stored.extension.amount(TripXLeg::charge(slot)); charge > 0) {
            row.charge = billed(charge, sheet.program.money());
        }
    }
    return leg;
}

void paxSave(Logsheet& sheet, int legNo, const ChargedLeg& leg) {
    storePassengers(sheet.trip.leg(legNo).record, leg, sheet.program.legTypes);
    storeChargeRecord(sheet, legNo, leg);
    // Set before the extension test below, so that the test sees the mark.
    if (sheet.program.company.chgPax) sheet.trip.header.set(TripHdr::extensionMark, 'X');
    // A stored trip without extension records would only seem changed by amounts that are never read back.
    if (!sheet.tripRec || sheet.trip.header.hasExtension()) storeAmounts(sheet, legNo, leg);
    // Once the leg is saved, its schedule has served its purpose; kept, it would override the
    // user's entries at the next paxLoad.
    sheet.schedPaxInfo.at(legNo - 1) = {};
    sheet.noteStores();
}

}  // namespace kova
