#include "flightlog/logsheet/books/trip_file.h"

#include <algorithm>
#include <tuple>

#include "flightlog/logsheet/books/posting.h"

// A header's leg count is never trusted to find the next trip: only the header test is. So a damaged trip
// cannot take its neighbours' records with it.

namespace kova {
namespace {

/// The nearest header from record `from` down to record 1 that `wanted` accepts.
template <class Test>
std::optional<int> headerDownFrom(const RecordFile& tripFile, int from, Test wanted) {
    for (int number = from; number >= 1; --number) {
        const auto header = tripFile.get<TripHdr>(number);
        if (isTripHeader(header.bytes()) && wanted(header)) return number;
    }
    return std::nullopt;
}

/// The records that the trip at `tripRec` has: its header and as many of its legs as are there.
int runLength(const RecordFile& tripFile, int tripRec) {
    const int last = std::min(tripRec + tripFile.get<TripHdr>(tripRec).legCount(), tripFile.lastRec());
    int next = tripRec + 1;
    while (next <= last && !isTripHeader(tripFile.get(next))) ++next;
    return next - tripRec;
}

/// Within a date, a blank log number comes after all others.
bool goesBefore(const TripHdr& one, const TripHdr& other) {
    const auto order = [](const TripHdr& header) {
        return std::tuple(header[TripHdr::dateKey], header.isBlank(TripHdr::logNumber),
                          header[TripHdr::logNumber]);
    };
    return order(one) < order(other);
}

/// Looks from the end, as findTrip does, so that the trip is found again even where others are out of order.
int placeFor(const RecordFile& tripFile, const TripHdr& header) {
    int place = tripFile.lastRec() + 1;
    for (int number = place - 1; number >= 1; --number) {
        const auto stored = tripFile.get<TripHdr>(number);
        if (!isTripHeader(stored.bytes())) continue;
        if (!goesBefore(header, stored)) break;
        place = number;
    }
    return place;
}

bool holdsRecords(const RecordFile& file) {
    return file.size() > 0;
}

/// Makes a run of `length` records at `first` into one of `newLength`.
void resizeRun(LogAircraft& aircraft, int first, int length, int newLength) {
    if (newLength == length) return;
    // An extension record may well begin with byte 0, so only the trip file knows where the data ends.
    const int last = aircraft.tripFile.lastRec();
    aircraft.tripFile.moveRec(first + length, newLength - length, last);
    if (holdsRecords(aircraft.tripXFile)) {
        aircraft.tripXFile.moveRec(first + length, newLength - length, last);
    }
}

void writeRun(LogAircraft& aircraft, int first, const Trip& trip, bool withExtension) {
    std::string records(trip.header.bytes());
    std::string extensions(trip.extension.bytes());
    for (const Leg& leg : trip.legs()) {
        records += leg.record.bytes();
        extensions += leg.extension.bytes();
    }
    aircraft.tripFile.write(first, records);

    // What another trip has left at this place must not pass for this one's.
    if (!withExtension) std::ranges::fill(extensions, '\0');
    if (withExtension || holdsRecords(aircraft.tripXFile)) aircraft.tripXFile.write(first, extensions);
}

void readExtension(Trip& trip, const RecordFile& tripXFile, int tripRec) {
    const auto header = tripXFile.get<TripXHdr>(tripRec);
    const bool missing = header.bytes().find_first_not_of('\0') == std::string_view::npos;
    if (!missing) trip.extension = header;
    for (int legNo = 1; legNo <= trip.legCount(); ++legNo) {
        trip.leg(legNo).extension = tripXFile.get<TripXLeg>(tripRec + legNo);
    }
}

}  // namespace

std::optional<int> lastTrip(const RecordFile& tripFile) {
    return headerDownFrom(tripFile, tripFile.lastRec(), [](const TripHdr&) { return true; });
}

std::optional<int> findTrip(const RecordFile& tripFile, const TripKey& key, BlankLogNumber blankLogNumber) {
    const std::string wantedDate = dateKey(key.tripDate);
    const bool anyDate = isBlank(key.tripDateText);
    const bool anyNumber = !anyDate && isBlank(key.tripLogNo) && blankLogNumber == BlankLogNumber::MatchesAny;
    const auto matches = [&](const TripHdr& header) {
        return (anyDate || header[TripHdr::dateKey] == wantedDate) &&
               (anyNumber || header[TripHdr::logNumber] == key.tripLogNo);
    };

    const std::optional<int> stop = headerDownFrom(tripFile, tripFile.lastRec(), [&](const TripHdr& header) {
        return matches(header) || (!anyDate && header[TripHdr::dateKey] < wantedDate);
    });
    return stop && matches(tripFile.get<TripHdr>(*stop)) ? stop : std::nullopt;
}

Trip readTrip(const LogAircraft& aircraft, int tripRec) {
    Trip trip;
    trip.header = aircraft.tripFile.get<TripHdr>(tripRec);
    trip.setLegCount(runLength(aircraft.tripFile, tripRec) - 1);
    for (int legNo = 1; legNo <= trip.legCount(); ++legNo) {
        trip.leg(legNo).record = aircraft.tripFile.get<TripLeg>(tripRec + legNo);
    }
    if (trip.header.hasExtension()) readExtension(trip, aircraft.tripXFile, tripRec);
    return trip;
}

std::string prevTripDate(const RecordFile& tripFile, int tripRec) {
    const int limit = dayOf(tripFile.get<TripHdr>(tripRec));
    std::optional<int> latest;
    std::string dateText = blanks(TripHdr::dateText.width);
    // The file is in the order of date keys, which is not that of the calendar from the year 2000 on.
    for (int number = 1, last = tripFile.lastRec(); number <= last; ++number) {
        const auto header = tripFile.get<TripHdr>(number);
        if (number == tripRec || !isTripHeader(header.bytes())) continue;
        const int day = dayOf(header);
        if (day > limit || (latest && day < *latest)) continue;
        latest = day;
        dateText = header[TripHdr::dateText];
    }
    return dateText;
}

int insertTrip(LogAircraft& aircraft, const Trip& trip, bool withExtension) {
    const int place = placeFor(aircraft.tripFile, trip.header);
    resizeRun(aircraft, place, 0, trip.legCount() + 1);
    writeRun(aircraft, place, trip, withExtension);
    return place;
}

void replaceTrip(LogAircraft& aircraft, int tripRec, const Trip& trip, bool withExtension) {
    resizeRun(aircraft, tripRec, runLength(aircraft.tripFile, tripRec), trip.legCount() + 1);
    writeRun(aircraft, tripRec, trip, withExtension);
}

void removeTrip(LogAircraft& aircraft, int tripRec) {
    resizeRun(aircraft, tripRec, runLength(aircraft.tripFile, tripRec), 0);
}

}  // namespace kova
