#include "flightlog/logsheet/books/charge_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "toolkit/values/numbers.h"

namespace kova {
namespace {

constexpr int highestRecord = std::numeric_limits<std::int16_t>::max();

/// The charge record of each stored leg, at index 0 to 19; 0 where it has none that the file holds.
std::array<int, maxLegs> purRecNo(const RecordFile& chargeFile, const Logsheet& sheet) {
    std::array<int, maxLegs> numbers{};
    if (!sheet.tripRec) return numbers;
    for (int legNo = 1; legNo <= sheet.asOpened.legCount(); ++legNo) {
        const int number = sheet.asOpened.leg(legNo).record.chargeRecordNumber().value_or(0);
        // Of two legs that name one record, the second would overwrite the first one's charges.
        if (number <= chargeFile.recordCount() && std::ranges::count(numbers, number) == 0) {
            numbers.at(legNo - 1) = number;
        }
    }
    return numbers;
}

/// The number for a record that is to follow record `last`.
int recordAfter(RecordFile& chargeFile, int last) {
    if (last >= highestRecord) throw ChargeFileFull();
    if (last + 1 != blankInt16) return last + 1;
    // A leg with this number would seem to have none.
    chargeFile.put(blankInt16, ChgRec());
    return blankInt16 + 1;
}

/// The key and the leg number may both have changed since the charges were entered.
ChgRec labelled(ChgRec charges, const TripKey& key, int legNo) {
    if (charges.isBlank(ChgRec::registration)) return charges;
    charges.set(ChgRec::date, decimalText(key.tripDate));
    charges.set(ChgRec::logNumber, key.tripLogNo);
    charges.set(ChgRec::legNumber, rightJustify(decimalText(legNo), ChgRec::legNumber.width));
    return charges;
}

}  // namespace

std::string purTempName(const TripKey& key) {
    const std::string logNumber = decimalText(floorToInt(std::abs(valueOf(key.tripLogNo))));
    return join('T', decimalText(key.tripDate), '.', trim(rightJustify(logNumber, 3)));
}

RecordFile openChargeFile(Files& files, const LogAircraft& aircraft) {
    return files.opener(aircraft.names.purFileName, ChgRec::length, Sharing::InNetwork);
}

void purTempOpen(Logsheet& sheet) {
    const RecordFile chargeFile = openChargeFile(sheet.program.files, sheet.aircraft);
    std::string records;
    for (const int number : purRecNo(chargeFile, sheet)) {
        const ChgRec stored = number > 0 ? chargeFile.get<ChgRec>(number) : ChgRec();
        records += stored.inUse() ? stored.bytes() : ChgRec().bytes();
    }
    sheet.chargeWork.replaceAll(records);
}

void purSave(RecordFile& chargeFile, const Logsheet& sheet, Trip& trip) {
    const std::array<int, maxLegs> numbers = purRecNo(chargeFile, sheet);
    int last = std::max(chargeFile.lastRec(), std::ranges::max(numbers));
    for (int legNo = 1; legNo <= trip.legCount(); ++legNo) {
        int number = numbers.at(legNo - 1);
        if (number == 0) number = last = recordAfter(chargeFile, last);
        trip.leg(legNo).record.set(TripLeg::chargeRecord, number);
        chargeFile.put(number, labelled(sheet.chargeWork.get<ChgRec>(legNo), trip.key(), legNo));
    }
}

}  // namespace kova
