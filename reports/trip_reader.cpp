/*
 * Reads the trips of one aircraft that fall in a date range, one for each call of next(). The
 * constructor turns the range into one or two stretches of record numbers, and next() walks them,
 * loading a header and its legs. The extension methods look up records by the numbers next() has
 * just stored, so they describe the current trip. Extensions, charges and department texts come
 * from companion files that are opened when first needed.
 */
#include "reports/trip_reader.h"

#include "records/periods.h"

namespace kova {
namespace {

// Keys are compared as text, and a blank sorts below the digits. These two are the open ends where
// a range is split at the century.
constexpr std::string_view lowestKey = "      ";
constexpr std::string_view highestKey = "999999";

/// As much of a record as tells a header and its date.
using RecordStart = Record<stretch(TripHdr::dateKey, TripHdr::dateText).width>;

/// One unused record is taken for damage; two in a row end the data.
int endOfData(const RecordFile& trips) {
    const auto used = [&](int number) { return trips.get<Record<1>>(number).isSet(); };
    const int count = trips.recordCount();
    int end = 0;
    while (end < count && (used(end + 1) || used(end + 2))) ++end;
    return end;
}

}  // namespace

std::optional<RecordFile> tripFileOpen(Files& files, const AircraftFileNames& names) {
    return files.openExisting(names.tripFileName, TripHdr::length, Sharing::Always);
}

std::optional<RecordFile> periodFileOpen(Files& files, const AircraftFileNames& names) {
    return files.openExisting(names.aFileName, PeriodRec::length, Sharing::Always);
}

template <class Layout>
std::optional<Layout> TripReader::Companion::get(int number) {
    // Opens the file on the first call only. If there is none, the count stays 0 and no further
    // attempt is made. The layout asked for first sets the record length, so all layouts read from
    // one companion must have the same length.
    if (!std::exchange(opened_, true)) {
        file_ = files_.openExisting(name_, Layout::length, sharing_);
        count_ = file_ ? file_->recordCount() : 0;
    }
    // Also keeps file_ from being used when it is empty, since a count of 0 turns every number
    // away.
    if (number < 1 || number > count_) return std::nullopt;
    return file_->get<Layout>(number);
}

TripReader::TripReader(Files& files, const AircraftRec& aircraft, const DateRange& range)
    : TripReader(files, acftFileNames(aircraft[AircraftRec::registration]), range) {}

TripReader::TripReader(Files& files, const AircraftFileNames& names, const DateRange& range)
    : trips_(tripFileOpen(files, names)),
      end_(trips_ ? endOfData(*trips_) : 0),
      extensions_(files, names.xFileName, Sharing::Always),
      charges_(files, names.purFileName, Sharing::InNetwork),
      deptTexts_(files, names.dFileName, Sharing::Always) {
    if (range.first.rangeKey <= range.last.rangeKey) {
        stretch_ = stretchOf(range.first.rangeKey, range.last.rangeKey);
    } else {
        // A first key above the last means a range across the century: 991115 to 000210 becomes
        // 991115 to 999999, then blank to 000210.
        stretch_ = stretchOf(range.first.rangeKey, highestKey);
        afterCentury_ = stretchOf(lowestKey, range.last.rangeKey);
    }
}

bool TripReader::next() {
    // The second stretch starts once the first is used up, so trips of the old century come first.
    return nextIn(stretch_) || nextIn(afterCentury_);
}

TripXHdr TripReader::extension() const {
    if (!extended()) return {};
    return extensions_.get<TripXHdr>(headerNumber_).value_or(TripXHdr());
}

TripXLeg TripReader::extension(int legNo) const {
    if (!extended() || legNo < 1 || legNo > legCount_) return {};
    // An extension has the same record number as its leg. That number is looked up rather than
    // counted from the header, because unused records may lie between the legs.
    return extensions_.get<TripXLeg>(legNumbers_[legNo - 1]).value_or(TripXLeg());
}

std::optional<ChgRec> TripReader::chargeRecord(const TripLeg& leg) const {
    const std::optional<int> number = leg.chargeRecordNumber();
    return number ? charges_.get<ChgRec>(*number) : std::nullopt;
}

std::optional<std::string> TripReader::deptText(const TripXLeg& leg, int slot) const {
    const int number = leg.count(TripXLeg::deptTextRecord(slot));
    // A number of 0 means that no text was stored for this slot.
    const std::optional<DeptText> stored = number > 0 ? deptTexts_.get<DeptText>(number) : std::nullopt;
    if (!stored || !stored->isSet()) return std::nullopt;
    return std::string((*stored)[DeptText::text]);
}

TripReader::Stretch TripReader::stretchOf(std::string_view firstKey, std::string_view lastKey) const {
    return {std::string(firstKey), std::string(lastKey), findFirstLog(firstKey), findLastLog(lastKey)};
}

// Each search comes in from its own end of the file, so that a key out of order hides no other trip.
int TripReader::findFirstLog(std::string_view key) const {
    for (int number = 1; number <= end_; ++number) {
        const auto record = trips_->get<RecordStart>(number);
        if (isTripHeader(record.bytes()) && record[TripHdr::dateKey] >= key) return number;
    }
    // One past the end, as findLastLog gives 0 when it finds nothing. Either way the stretch
    // starts above its last record and is empty.
    return end_ + 1;
}

int TripReader::findLastLog(std::string_view key) const {
    for (int number = end_; number >= 1; --number) {
        const auto record = trips_->get<RecordStart>(number);
        if (isTripHeader(record.bytes()) && record[TripHdr::dateKey] <= key) return number;
    }
    return 0;
}

bool TripReader::nextIn(Stretch& stretch) {
    while (stretch.next <= stretch.last) {
        headerNumber_ = stretch.next++;
        trips_->read(headerNumber_, header_.data());
        const std::string_view key = header_[TripHdr::dateKey];
        // The stretch can hold legs and trips whose dates are out of order, so each record is
        // checked again here.
        if (!isTripHeader(header_.bytes()) || key < stretch.firstKey || key > stretch.lastKey) continue;
        readLegs();
        // Counts only the used legs, so unused records can make it land short. With header 10 and
        // legs in 11, 13 and 14 it goes on at 14, which is no header and is passed over.
        stretch.next += legCount_;
        return true;
    }
    return false;
}

// Stops at the stated number of legs, at the next header or at the end of the data, so legCount_
// can be less than the header states.
void TripReader::readLegs() {
    const int stated = header_.legCount();
    legCount_ = 0;
    for (int number = headerNumber_ + 1; legCount_ < stated && number <= end_; ++number) {
        TripLeg& leg = legs_[legCount_];
        trips_->read(number, leg.data());
        if (isTripHeader(leg.bytes())) return;
        // An unused record isn't counted, so the next one read takes its place in legs_.
        if (leg.isSet()) legNumbers_[legCount_++] = number;
    }
}

}  // namespace kova
