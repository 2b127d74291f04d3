#pragma once

// Sets up a flight department without its screens, for tests, benchmarks and demonstrations:
//
//     addAircraft(program, {.registration = "N100KV", .rate = "1200"});
//     addPassenger(program, {.code = "ADAMS", .name = "ADAMS, JUNE", .companyDept = "SALES"});
//
// What cannot be done, such as adding a key twice, throws std::invalid_argument.

#include <string>
#include <vector>

#include "flightlog/trip_keep.h"
#include "records/charges.h"

namespace kova::sample {

struct Aircraft {
    std::string registration;
    std::string typeText = "CITATION II";
    std::string typeCode;  ///< a key of ATYPES.DAT; without one the aircraft is a twin jet
    int seats = 8;
    int grossWeight = 13'300;
    bool hobbs = false;
    char fuelUnit = 'L';
    ChargeBasis basis = ChargeBasis::FlightHour;
    ChargeTo mode = ChargeTo::Split;
    std::string rate = "1000";
    int airframeHours = 0;  ///< before its first logsheet; its two engines are as old
    int landings = 0;
};

struct Airport {
    std::string code;
    std::string city;
    std::string latitude;   ///< as it is typed: "N4051.0"
    std::string longitude;  ///< "W7403.6"
};

struct Passenger {
    std::string code;
    std::string name;
    std::string companyDept;
    PaxClass paxClass = PaxClass::Employee;
};

struct Crewmember {
    std::string code;
    std::string name;
    std::string title = "CAPTAIN";
    NumericDate cutOff = 0;          ///< 0 for none
    std::vector<std::string> types;  ///< the codes of the aircraft types on which times are kept
};

struct Client {
    std::string code;
    std::string name;
};

struct SiflRate {
    NumericDate effective = 0;
    double rateTo500 = 0;
    double rateTo1500 = 0;
    double rateBeyond = 0;
    double terminalCharge = 0;
};

struct Options {
    std::string companyName = "SAMPLE FLIGHT DEPARTMENT";
    bool chgPax = false;
    std::string costOptions = "NN";
    DistUnit distUnit = DistUnit::NauticalMiles;
    bool quoteClients = false;
};

/// A date as this station writes it.
std::string dateText(const TripKeep& program, NumericDate date);
/// A day of an earlier month; 1 is last month.
NumericDate monthsAgo(const TripKeep& program, int months, int day);

void addAircraft(TripKeep& program, const Aircraft& aircraft);
void addAirport(TripKeep& program, const Airport& airport);
void addPassenger(TripKeep& program, const Passenger& passenger);
void addCrewmember(TripKeep& program, const Crewmember& member);
void addClient(TripKeep& program, const Client& client);
void addSiflRate(TripKeep& program, const SiflRate& rate);
/// Makes the SIFL summary the first entry of "Other Reports".
void listSiflSummary(TripKeep& program);
/// Writes the company's name and options, and has the program read them again.
void setOptions(TripKeep& program, const Options& options);

/// An aircraft's record as it stands now.
AircraftRec aircraftRecord(TripKeep& program, std::string_view registration);

}  // namespace kova::sample
