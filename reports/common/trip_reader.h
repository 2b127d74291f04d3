#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/trips.h"
#include "reports/selection/selection.h"

namespace kova {

/// Reads one aircraft's trips in a date range, in the order of their dates. It reads them as they were when
/// it began, whatever other stations save meanwhile, and is in no station's way.
///
/// A damaged file gives what can be made of it: a trip has the legs that are really there, up to its count,
/// and records that belong to no trip are passed over.
///
///     for (TripReader trip(files, aircraft, range); trip.next();) {
///         for (const TripLeg& leg : trip.legs()) ...
class TripReader {
public:
    /// The files of the charges are three times as large as the trips. Without them, no trip has any.
    enum class Reading { TripsAlone, WithCharges };

    TripReader(Files& files, const AircraftRec& aircraft, const DateRange& range,
               Reading reading = Reading::WithCharges);

    /// Moves on to the next trip; false when the range has no more.
    bool next();

    /// Its date key is an alignedKey.
    const TripHdr& header() const { return header_; }
    /// The digits of its date key as a number, YYMMDD.
    NumericDate date() const { return date_; }
    /// Leg n is at index n - 1.
    std::span<const TripLeg> legs() const { return std::span(legs_).first(legCount_); }

    /// The extension records; blank where the trip has none.
    TripXHdr extension() const;
    TripXLeg extension(int legNo) const;
    /// How a leg is charged, into a record of the caller's: a charge record is over 500 bytes, and each leg
    /// has one. False when nothing is on file, and the record is left as it was.
    bool readChargeRecord(const TripLeg& leg, ChgRec& record) const;
    /// The company and department that a passenger slot is charged to, unless it is the passenger's own.
    std::optional<std::string> deptText(const TripXLeg& leg, int slot) const;

private:
    /// Where a trip begins.
    struct Log {
        NumericDate date = 0;
        int record = 0;
    };

    TripReader(const std::vector<RecordFile>& books, const DateRange& range);

    void listLogs();
    /// The place in logs_ of the first trip on or after a day, and the place after the last one up to a day.
    std::size_t findFirstLog(NumericDate date) const;
    std::size_t findLastLog(NumericDate date) const;
    void readLegs();
    bool extended() const { return header_.hasExtension() || header_.hasCrewGrid(); }

    RecordFile trips_;
    RecordFile extensions_;
    RecordFile charges_;
    RecordFile deptTexts_;

    int end_ = 0;            ///< the last record of the data
    std::vector<Log> logs_;  ///< every trip of the file, by date
    std::size_t next_ = 0;   ///< counts on past the end of logs_ in a range that runs past the year 99
    std::size_t stop_ = 0;

    TripHdr header_;
    int headerNumber_ = 0;
    NumericDate date_ = 0;
    std::array<TripLeg, maxLegs> legs_;
    std::array<int, maxLegs> legNumbers_{};  ///< the record of each leg
    int legCount_ = 0;
};

}  // namespace kova
