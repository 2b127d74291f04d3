/*
 * Fills a data directory with made-up aircraft, crew, airports, passengers, clients and trips.
 * buildDepartment adds the master data before the trips, since addTrips looks up each aircraft by
 * its registration and the trips name crew, airports and passengers by number. madeUpTrip draws a
 * trip from a seed, and addTrips puts it through the program's own save. The numbers in the codes
 * start from 0, so the counts of the tables also bound what may be drawn.
 */
#include "bench/departments.h"

#include <array>
#include <random>
#include <utility>

#include "sample/department.h"
#include "toolkit/values/numbers.h"

namespace kova::bench {
namespace {

constexpr int airportCount = 200;
constexpr int stateCount = 50;
constexpr int passengerCount = 2'000;
constexpr int departmentCount = 40;
constexpr int crewCount = 30;
/// An aircraft flies on so many days of a month.
constexpr int flyingDays = 28;
/// One passenger in so many is on a personal flight.
constexpr int personalEvery = 10;
/// Typed charges lie between these, in cents.
constexpr int leastTypedCents = 100'00;
constexpr int mostTypedCents = 999'99;

std::string numbered(char letter, int number) {
    return join(letter, decimalText(number));
}

void addMasterData(TripKeep& program) {
    constexpr std::array modes{ChargeTo::Split, ChargeTo::Group, ChargeTo::Requestor};
    sample::setOptions(program, {.chgPax = true});
    // The one rate is dated before the first trip, so that no personal flight, which madeUpTrip
    // marks as Sifl, is earlier than it.
    sample::addSiflRate(program, {beforeAllTrips, 0.30, 0.23, 0.22, 55});
    sample::listSiflSummary(program);
    for (int n = 0; n < aircraftCount; ++n) {
        // The modes take turns: aircraft 0, 3, 6 and 9 get Split, 1, 4 and 7 Group, and 2, 5 and 8
        // Requestor.
        sample::addAircraft(
            program,
            {.registration = registration(n), .typeCode = "C550", .mode = modes.at(n % modes.size())});
    }
    for (int n = 0; n < crewCount; ++n) {
        sample::addCrewmember(program,
                              {.code = numbered('C', n), .name = numbered('C', n), .types = {"C550"}});
    }
    for (int n = 0; n < airportCount; ++n) {
        // The state becomes two letters after the comma: airport 137 has state 37, so its city is
        // "CITY 137, DH". The fuel listing for sqlite3 finds the state by that comma.
        const int state = n % stateCount;
        sample::addAirport(program, {numbered('K', n),
                                     join("CITY ", decimalText(n), ", ", static_cast<char>('A' + state / 10),
                                          static_cast<char>('A' + state % 10))});
    }
    for (int n = 0; n < passengerCount; ++n) {
        sample::addPassenger(program, {numbered('P', n), join("PASSENGER ", decimalText(n)),
                                       join("DEPARTMENT ", decimalText(n % departmentCount))});
    }
}

void addTrips(TripKeep& program, int aircraftNo, int count, bool typedCharges) {
    LogAircraft aircraft(program, sample::aircraftRecord(program, registration(aircraftNo)));
    // Counts back so that the last trip falls in last month at the latest. With 2,000 trips,
    // months is 72: trip 0 is on day 1, 72 months ago, and trip 1,999 on day 12 of last month.
    // Every month has the 28 days used.
    const int months = count / flyingDays + 1;
    for (int trip = 0; trip < count; ++trip) {
        const NumericDate date =
            sample::monthsAgo(program, months - trip / flyingDays, 1 + trip % flyingDays);
        // The seed differs for each trip of a department: trip 5 of aircraft 3 has 6,005 when each
        // flies 2,000.
        madeUpTrip(date, decimalText(trip + 1), aircraftNo * count + trip, typedCharges)
            .save(program, aircraft);
    }
}

/// The clients are written as another program would leave them, and get their index when they are opened.
void addClients(TripKeep& program, int count) {
    RecordFile file =
        program.files.opener(program.clients().def().fileName, ClientRec::length, Sharing::Always);
    // Records count from 1 and clients from 0, so client 0 is in record 1.
    for (int n = 0; n < count; ++n) file.put(n + 1, recordOf<ClientRec>(clientCode(n)));
    openClients(program.console, program.files);
}

void addLongReport(Files& files, int lines) {
    TextWriter text(files.opener(longReportFile, 1, Sharing::Unshared));
    for (int line = 1; line <= lines; ++line) {
        text.writeLine(rightJustify(decimalText(line), screenColumns - 1));
    }
    text.close();
}

}  // namespace

std::string registration(int aircraft) {
    return join('N', decimalText(aircraft + 1), "00KV");
}

std::string clientCode(int client) {
    return decimalText(10'000 + client);
}

sample::TripBuilder madeUpTrip(NumericDate date, std::string_view logNumber, unsigned seed,
                               bool typedCharges) {
    std::mt19937 random(seed);
    // A plain remainder gives the same draws with every standard library, which the standard's
    // distributions do not promise. The order of the draws matters too: one more in the middle
    // changes all that follow for that seed.
    const auto below = [&](int count) { return static_cast<int>(random() % count); };
    const auto typedCharge = [&] {
        // Both ends can be drawn: below(90'000) gives 0 to 89'999, hence 100.00 to 999.99.
        return static_cast<float>(leastTypedCents + below(mostTypedCents - leastTypedCents + 1)) / 100;
    };

    sample::TripBuilder trip(date, logNumber);
    // Stops one short of the last crewmember, so that captain + 1 exists and is someone else.
    const int captain = below(crewCount - 1);
    trip.crew(numbered('C', captain), 700, 1900).crew(numbered('C', captain + 1), 700, 1900);
    trip.cost(CostItem::LandingFees, 120);

    std::string from = numbered('K', 0);
    for (int leg = 1; leg <= legsPerTrip; ++leg) {
        // The trip starts and ends at airport 0, which the stops between never draw.
        const std::string to = numbered('K', leg == legsPerTrip ? 0 : 1 + below(airportCount - 1));
        // Clock times, with hours and minutes in one number. Leg 1 is off at 800 and on between
        // 900 and 949; adding 5 still leaves the minutes below 60.
        const int off = 400 + 400 * leg;
        const int on = off + 100 + below(50);
        trip.leg(std::exchange(from, to), to, 300 + below(500)).times(off - 50, off, on, on + 5);
        trip.fuelBurned(5'000, 2'000 + below(1'000));
        trip.fuelBought(300, static_cast<float>(1'500 + below(600)));
        for (int seat = 0, first = below(passengerCount); seat < passengersPerLeg; ++seat) {
            const bool personal = seat > 0 && below(personalEvery) == 0;
            // Neighbouring numbers keep the passengers of a leg different. From 1,998 on they are
            // P1998, P1999, P0 and P1. Seat 0 is always on business.
            trip.passenger({.code = numbered('P', (first + seat) % passengerCount),
                            .method = personal ? ChargeMethod::Sifl : ChargeMethod::Normal,
                            .purpose = personal ? Purpose::Personal : Purpose::Business,
                            .charge = typedCharges ? typedCharge() : 0});
        }
    }
    return trip;
}

// Changes nest, so the saves of a whole aircraft share one wait for the disk.
void buildDepartment(TripKeep& program, const Size& size) {
    program.files.transact([&] {
        addMasterData(program);
        addClients(program, size.clients);
        addLongReport(program.files, size.reportLines);
    });
    for (int aircraft = 0; aircraft < aircraftCount; ++aircraft) {
        program.files.transact(
            [&] { addTrips(program, aircraft, size.tripsPerAircraft, size.typedCharges); });
    }
}

}  // namespace kova::bench
