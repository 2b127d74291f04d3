#include "reports/common/trip_reader.h"

#include <algorithm>
#include <array>
#include <span>

namespace kova {
namespace {

NumericDate dateOf(std::string_view key) {
    NumericDate date = 0;
    for (const char character : key) {
        if (isDigit(character)) date = date * 10 + (character - '0');
    }
    return date;
}

/// The trip file and the three that go with it, as they stand at one moment.
std::vector<RecordFile> tripFileOpen(Files& files, const AircraftRec& aircraft, TripReader::Reading reading) {
    AircraftFileNames names = acftFileNames(aircraft[AircraftRec::registration]);
    // No file has an empty name.
    if (reading == TripReader::Reading::TripsAlone) names = {.tripFileName = names.tripFileName};
    return files.snapshot({{names.tripFileName, TripHdr::length},
                           {names.xFileName, TripXHdr::length},
                           {names.purFileName, ChgRec::length},
                           {names.dFileName, DeptText::length}});
}

/// False when the file has no such record, which is left as it is.
template <class Layout>
bool readIn(const RecordFile& file, int number, Layout& record) {
    if (number < 1 || number > file.recordCount()) return false;
    file.read(number, record.data());
    return true;
}

}  // namespace

TripReader::TripReader(Files& files, const AircraftRec& aircraft, const DateRange& range, Reading reading)
    : TripReader(tripFileOpen(files, aircraft, reading), range) {}

TripReader::TripReader(const std::vector<RecordFile>& books, const DateRange& range)
    : trips_(books.at(0)), extensions_(books.at(1)), charges_(books.at(2)), deptTexts_(books.at(3)) {
    listLogs();
    const NumericDate first = dateOf(range.first.rangeKey);
    const NumericDate last = dateOf(range.last.rangeKey);
    next_ = findFirstLog(first);
    stop_ = findLastLog(last) + (first > last ? logs_.size() : 0);
}

bool TripReader::next() {
    if (next_ >= stop_) return false;
    const Log& log = logs_[next_++ % logs_.size()];
    headerNumber_ = log.record;
    date_ = log.date;
    trips_.read(headerNumber_, header_.data());
    // Most keys are aligned as they stand: those that end in a digit.
    if (header_[TripHdr::dateKey].ends_with(' ')) {
        header_.set(TripHdr::dateKey, alignedKey(header_[TripHdr::dateKey]));
    }
    readLegs();
    return true;
}

TripXHdr TripReader::extension() const {
    TripXHdr record;
    if (extended()) readIn(extensions_, headerNumber_, record);
    return record;
}

TripXLeg TripReader::extension(int legNo) const {
    TripXLeg record;
    if (extended() && legNo >= 1 && legNo <= legCount_) readIn(extensions_, legNumbers_[legNo - 1], record);
    return record;
}

bool TripReader::readChargeRecord(const TripLeg& leg, ChgRec& record) const {
    const std::optional<int> number = leg.chargeRecordNumber();
    return number && readIn(charges_, *number, record);
}

std::optional<std::string> TripReader::deptText(const TripXLeg& leg, int slot) const {
    // Most slots name no text, so the record is read only for one that does.
    const int number = leg.count(TripXLeg::deptTextRecord(slot));
    if (number < 1 || number > deptTexts_.recordCount()) return std::nullopt;
    const auto stored = deptTexts_.get<DeptText>(number);
    if (!stored.isSet()) return std::nullopt;
    return std::string(stored[DeptText::text]);
}

// One unused record is taken for damage; two in a row end the data. The file's own order cannot be relied on:
// it is that of the keys as texts, which mixes up the days of the year 2000.
void TripReader::listLogs() {
    // Every record is looked at, so they are read a run at a time.
    constexpr int run = 64;
    std::array<char, run * TripHdr::length> bytes;
    const int count = trips_.recordCount();
    for (int number = 1; number <= std::min(count, end_ + 2); ++number) {
        const int place = (number - 1) % run;
        if (place == 0) {
            trips_.read(number, std::span(bytes).first(std::min(run, count - number + 1) * TripHdr::length));
        }
        const std::string_view record(bytes.data() + place * TripHdr::length, TripHdr::length);
        if (codeOf(record.front()) >= ' ') end_ = number;  // it has been written
        if (isTripHeader(record)) {
            const std::string_view key = record.substr(TripHdr::dateKey.position - 1, TripHdr::dateKey.width);
            logs_.push_back({dateOf(key), number});
        }
    }
    if (!std::ranges::is_sorted(logs_, {}, &Log::date)) std::ranges::stable_sort(logs_, {}, &Log::date);
}

std::size_t TripReader::findFirstLog(NumericDate date) const {
    return std::ranges::lower_bound(logs_, date, {}, &Log::date) - logs_.begin();
}

std::size_t TripReader::findLastLog(NumericDate date) const {
    return std::ranges::upper_bound(logs_, date, {}, &Log::date) - logs_.begin();
}

void TripReader::readLegs() {
    const int stated = header_.legCount();
    legCount_ = 0;
    for (int number = headerNumber_ + 1; legCount_ < stated && number <= end_; ++number) {
        TripLeg& leg = legs_[legCount_];
        trips_.read(number, leg.data());
        if (isTripHeader(leg.bytes())) return;
        if (leg.isSet()) legNumbers_[legCount_++] = number;
    }
}

}  // namespace kova
