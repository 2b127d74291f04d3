#pragma once

// Stored bytes are read here by their positions, so that the tests also check the layouts.

#include <optional>
#include <string>
#include <vector>

#include "flightlog/logsheet/books/trip_file.h"
#include "flightlog/logsheet/books/trip_save.h"
#include "sample/department.h"
#include "sample/trip_builder.h"
#include "tests/rig/snapshot.h"
#include "tests/rig/trip_keep_test.h"
#include "toolkit/values/numbers.h"

namespace kova::test {

using sample::TripBuilder;

inline int int16At(std::string_view record, int position) {
    return Int16Field::decode(record.substr(position - 1, 2));
}

inline int int32At(std::string_view record, int position) {
    return Int32Field::decode(record.substr(position - 1, 4));
}

inline double packedAt(std::string_view record, int position, int width = 4) {
    return fcvd(record.substr(position - 1, width));
}

/// A trip of JRS and MLK whose legs each take 1:00 on the blocks and 0:40 in the air.
inline TripBuilder shuttle(NumericDate date, std::string_view logNumber, int legs = 1, float charge = 0) {
    TripBuilder trip(date, logNumber);
    trip.crew("JRS").crew("MLK");
    for (int leg = 1; leg <= legs; ++leg) {
        trip.leg("KTEB", "KBED", 160)
            .times(1000, 1010, 1050, 1100)
            .passenger({.code = "ADAMS", .charge = charge});
    }
    return trip;
}

/// A department that charges its passengers, with the twin jet N1 and three pilots.
class BooksTest : public TripKeepTest {
protected:
    BooksTest() {
        data.write("ATYPES.DAT",
                   leftJustify("CE-500  C550    " + leftJustify("CITATION", 30) + "JT2", 100) +
                       leftJustify("BH-206  B206    " + leftJustify("JETRANGER", 30) + "HT1", 100));
        sample::setOptions(app, {.chgPax = true});
        sample::addAircraft(app, {.registration = "N1", .typeCode = "C550"});
        for (const char* code : {"JRS", "MLK", "TOM"}) sample::addCrewmember(app, {code, code});
        sample::addPassenger(app, {"ADAMS", "ADAMS, JUNE", "SALES"});
        choose("N1");
    }

    void TearDown() override {
        TripKeepTest::TearDown();
        leave();
    }

    void choose(std::string_view registration) {
        leave();
        aircraft.emplace(app, sample::aircraftRecord(app, registration));
    }
    void leave() {
        sheet.reset();
        aircraft.reset();
    }

    TripKey key(NumericDate date, std::string_view logNumber) {
        return sample::tripKey(app, date, logNumber);
    }
    std::optional<int> find(NumericDate date, std::string_view logNumber) {
        return findTrip(aircraft->tripFile, key(date, logNumber), BlankLogNumber::MatchesBlank);
    }

    Logsheet& open(NumericDate date, std::string_view logNumber) {
        const int tripRec = find(date, logNumber).value();
        return sheet.emplace(app, *aircraft, LogMode::Modify, readTrip(*aircraft, tripRec), tripRec);
    }
    Logsheet& enter(const TripBuilder& trip) {
        trip.fill(sheet.emplace(app, *aircraft, LogMode::Add, newLog(app.company, aircraft->record, {})));
        return *sheet;
    }

    void add(const TripBuilder& trip) { ASSERT_EQ(flogSave(enter(trip)), SaveResult::Saved); }
    void modify(NumericDate date, std::string_view logNumber, const TripBuilder& trip) {
        trip.fill(open(date, logNumber));
        ASSERT_EQ(flogSave(*sheet), SaveResult::Saved);
    }
    void remove(NumericDate date, std::string_view logNumber) {
        ASSERT_EQ(deleteTrip(open(date, logNumber)), SaveResult::Saved);
    }
    void rekey(NumericDate date, std::string_view logNumber, const TripKey& to) {
        ASSERT_EQ(rekeyTrip(open(date, logNumber), to), SaveResult::Saved);
    }

    /// Changes a file as another program would, and starts afresh on N1.
    void plant(std::string_view name, std::string_view bytes) {
        leave();
        data.write(name, bytes);
        restart();
        choose("N1");
    }

    std::string recordOf(std::string_view file, int length, int number = 1) const {
        return mid(data.read(file), (number - 1) * length + 1, length);
    }

    /// The date key and log number of each trip of N1, in the order of the file.
    std::vector<std::string> storedKeys() const {
        std::vector<std::string> keys;
        const std::string file = data.read("N1.DAT");
        for (int at = 1; at < lengthOf(file); at += 175) {
            if (isTripHeader(mid(file, at, 175))) keys.push_back(mid(file, at, 6) + mid(file, at + 14, 5));
        }
        return keys;
    }

    /// Airframe minutes and landings.
    std::pair<int, int> airframe() const {
        const std::string record = recordOf("AIRCRAFT.DAT", 200);
        return {int32At(record, 92), int32At(record, 96)};
    }
    std::string lastLogUpdate() const { return mid(data.read("AIRCRAFT.DAT"), 140, 8); }

    /// Sets N1's airframe totals, as the aircraft times screen does.
    static void setTimes(TripKeep& program, int minutes, int landings, std::string_view asOf) {
        AircraftRec record = sample::aircraftRecord(program, "N1");
        record.set(AircraftRec::total(1), minutes);
        record.set(AircraftRec::total(2), landings);
        record.set(AircraftRec::manualUpdate, asOf);
        program.aircraft.rewrite(1, record.bytes());
    }

    /// Total 1 to 15, or as number 16 the date of the last flight.
    std::string crewTotal(std::string_view code, int number) {
        return trim(mid(recordOf("CREW.DAT", 600, app.crew.idxFind(code).value()), 101 + 8 * number, 8));
    }

    std::optional<LogAircraft> aircraft;
    std::optional<Logsheet> sheet;
};

}  // namespace kova::test
