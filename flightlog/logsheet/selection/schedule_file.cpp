/*
 * Reads a copy of the schedule, taken when the object is built, and turns one aircraft's entries
 * into planned trips. Both public searches look for an entry that is due, one by scanning the
 * whole file and the other by a binary search on the date key, and then have the chain of legs
 * assembled from that record. Scans run until an entry holds no leg, which marks the end of the
 * data. The settings, company and aircraft are held by reference and must outlive the object.
 */
#include "flightlog/logsheet/selection/schedule_file.h"

#include <algorithm>
#include <map>

#include "toolkit/values/numbers.h"

namespace kova {
namespace {

/// What the scheduling program puts in place of an airport when the aircraft is not flying.
constexpr std::array<std::string_view, 3> groundCodes{"RRRR", "MMMM", "HHHH"};
constexpr std::string_view emptySeat = "XXXXX";

bool hasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](char character) { return codeOf(character) < ' '; });
}

/// A control character would make a leg that the trip file takes for the end of its data.
bool isAirport(std::string_view code) {
    return std::ranges::count(groundCodes, code) == 0 && !hasControlCharacter(code);
}

// Both ends have to be airports, so an entry from KAAA to MMMM does not count as a flight.
bool isFlight(const SchedRec& entry) {
    return isAirport(entry[SchedRec::from]) && isAirport(entry[SchedRec::to]);
}

NumericDate dateIn(const SchedRec& entry) {
    return roundToInt(valueOf(entry[SchedRec::dateKey]));
}

/// Gives a crewmember the first empty slot, unless they have one or all six are taken.
void addCrew(TripHdr& header, std::string_view code) {
    if (isBlank(code) || hasControlCharacter(code)) return;
    // A code that is already there ends the loop like a blank slot and is written over itself.
    // With AB in slot 1 and the rest blank, AB from a second leg changes nothing and CD goes to
    // slot 2. When all six hold other codes, the new one is dropped.
    for (int slot = 1; slot <= crewSlots; ++slot) {
        const TextField place = TripHdr::crewCode(slot);
        if (header.isBlank(place) || header[place] == code) return header.set(place, code);
    }
}

/// A leg with its route and type; the figures are left for the crew.
TripLeg plannedLeg(const SchedRec& entry) {
    const int legType = roundToInt(valueOf(entry[SchedRec::legType]));
    TripLeg leg;
    leg.set(TripLeg::from, entry[SchedRec::from]);
    leg.set(TripLeg::to, entry[SchedRec::to]);
    // An unknown type is replaced by 1, so the leg always carries a type that isLegType accepts or
    // that default.
    leg.set(TripLeg::legType, isLegType(legType) ? legType : 1);
    leg.set(TripLeg::partyCode, entry[SchedRec::partyCode]);
    // Zero and not blank, because addLeg raises this count by one for each passenger.
    leg.set(TripLeg::passengers, 0);
    for (const Int16Field figure : {TripLeg::distance, TripLeg::blockTime, TripLeg::flightTime,
                                    TripLeg::nightTime, TripLeg::instrumentTime}) {
        leg.set(figure, leftBlank);
    }
    leg.set(TripLeg::hobbsTime, 0);
    return leg;
}

void addLeg(ScheduledTrip& planned, const SchedRec& entry, bool withChargeDetails) {
    Trip& trip = planned.trip;
    // The trip has to grow first, so that legs().back() below is the new leg and not the previous
    // one. Crew codes go to the header, which all legs share.
    trip.setLegCount(trip.legCount() + 1);
    for (int member = 1; member <= SchedRec::crewCode.count; ++member) {
        addCrew(trip.header, entry[SchedRec::crewCode(member)]);
    }

    Leg& leg = trip.legs().back();
    leg.record = plannedLeg(entry);
    for (int seat = 1; seat <= paxSlots; ++seat) {
        const std::string_view code = entry[SchedRec::paxCode(seat)];
        if (codeOf(code.front()) <= ' ' || code == emptySeat) continue;
        // Seats are read by their own number but stored without gaps: passengers in seats 1 and 3
        // land in slots 1 and 2. Everything written for a passenger has to use slot, and
        // everything read from the entry has to use seat.
        const int slot = leg.record.paxCount() + 1;
        leg.record.set(TripLeg::passengers, slot);
        leg.record.set(TripLeg::paxCode(slot), code);
        if (!withChargeDetails) continue;
        leg.extension.set(TripXLeg::deptTextRecord(slot), entry[SchedRec::deptTextRecord(seat)]);
        if (entry.isBlank(SchedRec::paxDetails(seat))) continue;
        // Legs and slots count from 1 but this table from 0, so leg 2, slot 1 is kept at [1][0].
        planned.schedPaxInfo.at(trip.legCount() - 1).at(slot - 1) =
            SchedPaxInfo{entry[SchedRec::purpose(seat)], std::string(entry[SchedRec::reason(seat)])};
    }
}

}  // namespace

ScheduleFile::ScheduleFile(TripKeep& program, const AircraftRec& aircraft)
    : settings_(program.station.settings),
      company_(program.company),
      aircraft_(aircraft),
      file_(program.files.snapshot({{std::string(scheduleFile), SchedRec::length}}).front()) {}

std::vector<ScheduledDay> ScheduleFile::daysSince(std::optional<NumericDate> first, int most) const {
    struct Flights {
        int firstRecord = 0;
        std::vector<std::string> airports;
    };
    // The keys of 2000 and later sort before those of the 1990s, so a span of days is no span of records.
    std::map<int, Flights> byDay;
    for (int number = 1; const std::optional<SchedRec> leg = entry(number); ++number) {
        // The first day itself is included. Days are compared by day number, so the order of the
        // date keys does not matter.
        if (!isDue(*leg) || (first && dayNumber(dateIn(*leg)) < dayNumber(*first))) continue;
        Flights& flights = byDay[dayNumber(dateIn(*leg))];
        // An empty airport list marks a day seen for the first time; its first due flight in file
        // order supplies the record and the opening departure. Later flights add just their
        // arrival: KAAA to KBBB, then KCCC to KDDD, lists KAAA, KBBB, KDDD, while the day's first
        // trip holds the first leg alone.
        if (flights.airports.empty()) flights = {number, {std::string((*leg)[SchedRec::from])}};
        flights.airports.emplace_back((*leg)[SchedRec::to]);
    }
    std::vector<ScheduledDay> days;
    for (const auto& [day, flights] : byDay) {
        // The trip is loaded just for days that are kept, the earliest ones, as the map is in day
        // order.
        if (std::ssize(days) < most) days.push_back({flights.airports, schedLoad(flights.firstRecord)});
    }
    return days;
}

std::optional<ScheduledTrip> ScheduleFile::tripOn(NumericDate date) const {
    const std::string key = dateKey(date);
    // Starts at the first record with this key and passes over other aircraft until the key
    // changes, which relies on entries of one date standing together.
    for (int number = schedSeek(key); const std::optional<SchedRec> leg = entry(number); ++number) {
        if ((*leg)[SchedRec::dateKey] != key) break;
        if (isDue(*leg)) return schedLoad(number);
    }
    return std::nullopt;
}

ScheduledTrip ScheduleFile::schedLoad(int firstRecord) const {
    const SchedRec first = entry(firstRecord).value_or(SchedRec());
    ScheduledTrip planned{.trip = newLog(company_, aircraft_, keyOf(first))};
    std::string reached(first[SchedRec::from]);
    for (int number = firstRecord; const std::optional<SchedRec> leg = entry(number); ++number) {
        // Another aircraft or date ends the chain, as does a departure from elsewhere or a full
        // trip, but a ground entry is skipped. It has to be skipped before the departure is
        // compared, or it would break the chain. KAAA to KBBB, a ground entry, KBBB to KCCC and
        // KDDD to KEEE give two legs.
        if (!isOurs(*leg) || (*leg)[SchedRec::dateKey] != first[SchedRec::dateKey]) break;
        if (!isFlight(*leg)) continue;
        if ((*leg)[SchedRec::from] != reached || planned.trip.legCount() == maxLegs) break;
        addLeg(planned, *leg, company_.rec4Flag);
        reached = (*leg)[SchedRec::to];
    }
    return planned;
}

// Binary search that needs the file sorted by date key as text. Records before low are below the
// key; those from high on are not, or lie past the data. For keys 10, 10, 20, 30 and a search for
// 20, high falls to 3, low rises to 3, and 3 is returned.
int ScheduleFile::schedSeek(std::string_view key) const {
    int low = 1;
    int high = file_.lastRec() + 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const std::optional<SchedRec> leg = entry(middle);
        if (leg && (*leg)[SchedRec::dateKey] < key) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

std::optional<SchedRec> ScheduleFile::entry(int number) const {
    const auto record = file_.get<SchedRec>(number);
    return record.holdsLeg() ? std::optional(record) : std::nullopt;
}

bool ScheduleFile::isOurs(const SchedRec& entry) const {
    return entry[SchedRec::registration] == aircraft_[AircraftRec::registration];
}

/// A flight of this aircraft on a real date that is not after today.
bool ScheduleFile::isDue(const SchedRec& entry) const {
    if (!isOurs(entry) || !isFlight(entry)) return false;
    // The date has to come through its text form unchanged, which weeds out keys that are not real
    // dates. Today's own flights pass.
    const ParsedDate date = dateStr(keyOf(entry).tripDateText, settings_);
    return date.valid && date.value == dateIn(entry) &&
           dayNumber(date.value) <= dat2Jul(settings_.today.date);
}

/// The schedule's own date text stands if it says what the key says and can head a trip.
TripKey ScheduleFile::keyOf(const SchedRec& entry) const {
    const NumericDate date = dateIn(entry);
    const std::string text(entry[SchedRec::dateText]);
    // The key and text are tested together as the start of a trip header. If they fail or
    // disagree, the text is rebuilt from the key. The log number is left out and so stays blank.
    const bool sound = isTripHeader(dateKey(date) + text) && dateStr(text, settings_).value == date;
    return {date, sound ? text : dat2Str(dateOf(date), settings_.dateOrder)};
}

}  // namespace kova
