#pragma once

// Finding an aircraft's scheduled trips, and making a logsheet's trip of one.

#include <optional>
#include <string>
#include <vector>

#include "flightlog/logsheet/logsheet.h"
#include "records/schedules.h"

namespace kova {

/// A trip as it was planned, for the crew to complete.
struct ScheduledTrip {
    Trip trip;
    decltype(Logsheet::schedPaxInfo) schedPaxInfo;
};

/// The flights of one day.
struct ScheduledDay {
    std::vector<std::string> airports;  ///< the first departure, then every arrival
    ScheduledTrip firstTrip;            ///< as far as each leg departs from where the last one arrived
};

/// The schedule file as one aircraft sees it. Entries that are no flights, or are too garbled to make a leg
/// of, are passed over, and so are flights that are still to come.
class ScheduleFile {
public:
    /// The file belongs to the scheduling program, so it is copied: that needs neither the right to write it
    /// nor a lock. A missing file holds no flights, and is not created.
    ScheduleFile(TripKeep& program, const AircraftRec& aircraft);

    /// The first `most` days with flights from a date on, in the order of the calendar.
    std::vector<ScheduledDay> daysSince(std::optional<NumericDate> first, int most) const;
    /// The first trip of a date.
    std::optional<ScheduledTrip> tripOn(NumericDate date) const;

private:
    /// The chain of legs that begins at a record. Its log number is blank.
    ScheduledTrip schedLoad(int firstRecord) const;
    /// The first record whose date key is not below this one; one past the last when there is none.
    int schedSeek(std::string_view key) const;
    /// Nothing at the end of the data.
    std::optional<SchedRec> entry(int number) const;
    bool isOurs(const SchedRec& entry) const;
    bool isDue(const SchedRec& entry) const;
    TripKey keyOf(const SchedRec& entry) const;

    const Settings& settings_;
    const Company& company_;
    const AircraftRec& aircraft_;
    RecordFile file_;
};

}  // namespace kova
