#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "flightlog/logsheet/logsheet.h"
#include "tests/rig/trip_keep_test.h"

namespace kova::test {

/// A test of a logsheet, in a small flight department:
///
///  - the aircraft N100KV with 8 seats, charged at 1000 a flight hour, split among the passengers
///  - the airports KTEB, KBED, KORD and KPBI
///  - the crew ABC, DEF and GHI
///  - the passengers ADAMS (a control employee), BAKER (an employee) and CLARK (not an employee)
///
/// Change `plane` and `app.company` first, where a test wants them otherwise:
///
///     open(tripVia({"KTEB", "KBED"}));
///     start([&] { next = legScreen(*sheet); });
class LogsheetTest : public TripKeepTest {
protected:
    LogsheetTest() {
        app.aircraft.add(plane.bytes());
        addAirport("KTEB", "TETERBORO, NJ", "N 4051.0", "W 7403.6");
        addAirport("KBED", "BEDFORD, MA", "N 4228.2", "W 7117.3");
        addAirport("KORD", "CHICAGO, IL", "N 4158.7", "W 8754.3");
        addAirport("KPBI", "WEST PALM BEACH, FL", "N 2641.0", "W 8005.7");
        addCrew("ABC", "Carter, Ann", "Captain");
        addCrew("DEF", "Foster, Dan", "First Officer");
        addCrew("GHI", "Irwin, Gail", "Engineer");
        addPassenger("ADAMS", "Adams, John", "EXECUTIVE", "C");
        addPassenger("BAKER", "Baker, Mary", "SALES", "E");
        addPassenger("CLARK", "Clark, Paul", "GUEST", "N");
    }

    /// Log 101 of 10 May 1990, with a passenger flight from each airport to the next and nothing else.
    Trip tripVia(std::initializer_list<std::string_view> airports = {}) const {
        Trip trip = newLog(app.company, plane, {900510, " 5/10/90", "  101"});
        for (const auto* to = airports.begin(); to != airports.end(); ++to) {
            if (to == airports.begin()) continue;
            trip.setLegCount(trip.legCount() + 1);
            TripLeg& leg = trip.legs().back().record;
            leg.set(TripLeg::from, *(to - 1));
            leg.set(TripLeg::to, *to);
            leg.set(TripLeg::legType, 1);
        }
        return trip;
    }

    /// Opens a logsheet in place of the last one: a new trip, or the one stored at a record.
    Logsheet& open(const Trip& trip, LogMode mode = LogMode::Add, std::optional<int> storedAt = {}) {
        close();
        aircraft.emplace(app, plane);
        return sheet.emplace(app, *aircraft, mode, trip, storedAt);
    }

    /// Ends the job and leaves the aircraft.
    void close() {
        terminal.hangUp();
        sheet.reset();
        aircraft.reset();
    }

    void restart(std::vector<std::string> switches = {}) override {
        close();
        TripKeepTest::restart(std::move(switches));
    }

    AircraftRec plane = filled<AircraftRec>({{AircraftRec::registration, "N100KV"},
                                             {AircraftRec::typeText, "BUSINESS JET"},
                                             {AircraftRec::seats, " 8"},
                                             {AircraftRec::hobbs, "N"},
                                             {AircraftRec::fuelUnit, "L"},
                                             {AircraftRec::chargeBasis, "F"},
                                             {AircraftRec::chargeToMode, "S"},
                                             {AircraftRec::rate, " 1000"}});
    std::optional<LogAircraft> aircraft;
    std::optional<Logsheet> sheet;

private:
    using Text = std::string_view;

    template <class Layout>
    static Layout filled(std::initializer_list<std::pair<TextField, Text>> texts) {
        Layout record;
        for (const auto& [field, text] : texts) record.set(field, text);
        return record;
    }

    void addAirport(Text code, Text city, Text latitude, Text longitude) {
        using R = AirportRec;
        const R airport =
            filled<R>({{R::code, code}, {R::city, city}, {R::latitude, latitude}, {R::longitude, longitude}});
        app.airports.add(airport.bytes());
    }

    void addCrew(Text code, Text name, Text title) {
        using R = CrewRec;
        const R member =
            filled<R>({{R::code, code}, {R::name, name}, {R::title, title}, {R::flightCrew, "Y"}});
        app.crew.add(member.bytes());
    }

    void addPassenger(Text code, Text name, Text department, Text paxClass) {
        using R = PassengerRec;
        const R passenger = filled<R>(
            {{R::code, code}, {R::name, name}, {R::companyDept, department}, {R::employeeClass, paxClass}});
        app.passengers.add(passenger.bytes());
    }
};

}  // namespace kova::test
