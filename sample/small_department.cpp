/*
 * Holds the department's fixed data as literal tables and feeds them, one record at a time, to the
 * add functions of department.h. The options go first and the trips last, since the trips refer to
 * aircraft, crew, airports and passengers by the keys added here. An exception from any step
 * passes to the caller and leaves the later steps undone.
 */
#include "sample/small_department.h"

#include <vector>

#include "sample/department.h"
#include "sample/small_trips.h"

namespace kova::sample {
namespace {

// The three aircraft differ in charge basis and in who is charged; N100KV takes both from the
// defaults, flight hour and split. The rate is per unit of the basis, hence 6 a mile beside 2400
// an hour. The 6,530 hours of N300KV match the first Hobbs reading in its trips, so change the two
// together.
std::vector<Aircraft> fleet() {
    return {
        {.registration = "N100KV",
         .typeText = "CITATION XLS",
         .typeCode = "C56X",
         .grossWeight = 20'200,
         .rate = "2400",
         .airframeHours = 4'210,
         .landings = 3'388},
        {.registration = "N200KV",
         .typeText = "CHALLENGER 350",
         .typeCode = "CL35",
         .seats = 9,
         .grossWeight = 40'600,
         .basis = ChargeBasis::BlockHour,
         .mode = ChargeTo::Group,
         .rate = "4000",
         .airframeHours = 1'875,
         .landings = 942},
        {.registration = "N300KV",
         .typeText = "KING AIR 350",
         .typeCode = "B350",
         .grossWeight = 15'000,
         .hobbs = true,
         .basis = ChargeBasis::NauticalMile,
         .mode = ChargeTo::Requestor,
         .rate = "6",
         .airframeHours = 6'530,
         .landings = 6'104},
    };
}

// The types cover the aircraft that each member flies in the trips: RRU has no CL35 and is never
// on N200KV. A member without a title here is a captain.
std::vector<Crewmember> crew() {
    return {
        {.code = "AAL", .name = "AILERON, ALICE", .title = "CHIEF PILOT", .types = {"C56X", "CL35"}},
        {.code = "RRU", .name = "RUDDER, RAY", .types = {"B350", "C56X"}},
        {.code = "FFL", .name = "FLAPS, FRAN", .title = "FIRST OFFICER", .types = {"C56X", "CL35"}},
        {.code = "TTR", .name = "TRIM, TOM", .title = "FIRST OFFICER", .types = {"B350", "C56X", "CL35"}},
    };
}

std::vector<Airport> airports() {
    return {
        {"CYYZ", "TORONTO, ON", "N4340.6", "W7937.8"},
        {"KACK", "NANTUCKET, MA", "N4115.2", "W7003.6"},
        {"KAGC", "PITTSBURGH, PA", "N4021.3", "W7955.7"},
        {"KAPA", "DENVER, CO", "N3934.2", "W10451.0"},
        {"KBED", "BEDFORD, MA", "N4228.2", "W7117.3"},
        {"KDAL", "DALLAS, TX", "N3250.8", "W9651.1"},
        {"KIAD", "WASHINGTON, DC", "N3856.8", "W7727.6"},
        {"KICT", "WICHITA, KS", "N3739.0", "W9726.0"},
        {"KMDW", "CHICAGO, IL", "N4147.2", "W8745.1"},
        {"KPBI", "WEST PALM BEACH, FL", "N2641.0", "W8005.7"},
        {"KPDK", "ATLANTA, GA", "N3352.5", "W8418.1"},
        {"KTEB", "TETERBORO, NJ", "N4051.0", "W7403.6"},
        {"KVNY", "VAN NUYS, CA", "N3412.6", "W11829.4"},
    };
}

// Entries without a class are employees. JOE, a non-employee, has his seats charged to ANN in the
// trips.
std::vector<Passenger> passengers() {
    return {
        {"ANN", "SAMPLE, ANN", "EXECUTIVE", PaxClass::ControlEmployee},
        {"BEN", "EXAMPLE, BEN", "EXECUTIVE", PaxClass::ControlEmployee},
        {"CORA", "MOCKUP, CORA", "SALES"},
        {"DAN", "PLACEHOLDER, DAN", "SALES"},
        {"EVE", "FICTION, EVE", "SALES"},
        {"FRED", "PROTOTYPE, FRED", "ENGINEERING"},
        {"GAIL", "TEMPLATE, GAIL", "ENGINEERING"},
        {"HAL", "PRETEND, HAL", "LEGAL"},
        {"IDA", "IMAGINARY, IDA", "LEGAL"},
        {"JOE", "SAMPLE, JOE", "EXECUTIVE", PaxClass::NonEmployee},
    };
}

}  // namespace

void addSmallDepartment(TripKeep& program) {
    setOptions(program, {.chgPax = true});
    for (const Aircraft& aircraft : fleet()) addAircraft(program, aircraft);
    for (const Crewmember& member : crew()) addCrewmember(program, member);
    for (const Airport& airport : airports()) addAirport(program, airport);
    for (const Passenger& passenger : passengers()) addPassenger(program, passenger);
    // The first rate takes effect before the oldest trip, three months back, and the second falls
    // among the trips, so both periods are represented.
    addSiflRate(program, {monthsAgo(program, 8, 1), 0.28, 0.21, 0.20, 50});
    addSiflRate(program, {monthsAgo(program, 2, 1), 0.30, 0.23, 0.22, 55});
    listSiflSummary(program);
    addSmallTrips(program);
}

}  // namespace kova::sample
