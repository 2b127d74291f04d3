#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/tables/table.h"

namespace kova {

/// A crewmember's running totals, numbered as the record holds them.
enum class CrewTotal {
    Day = 1,
    Night = 2,
    Instrument = 3,
    Hood = 4,
    Simulator = 5,
    PilotInCommand = 6,
    SecondInCommand = 7,
    FlightEngineer = 8,
    Instructor = 9,
    AllFlying = 10,
    SingleEngine = 11,
    MultiEngine = 12,
    Turbine = 13,
    Jet = 14,
    Helicopter = 15,
};

/// One crewmember of CREW.DAT.
struct CrewRec : Record<600> {
    static constexpr TextField code{1, 3};
    static constexpr TextField name{4, 25};
    static constexpr TextField title{29, 15};
    static constexpr TextField flightCrew{44, 1};  ///< "Y" or "N"
    static constexpr TextField details{45, 556};

    static constexpr TextField address{45, 20};
    static constexpr TextField city{65, 20};
    static constexpr TextField state{85, 2};
    static constexpr TextField zipCode{87, 10};
    static constexpr TextField phone{97, 12};

    /// Hours and minutes, right-justified. Hood, simulator and instructor times are only ever set by hand.
    static constexpr Repeated<TextField> totals{{109, 8}, 15};
    static constexpr TextField lastFlight{229, 8};
    static constexpr TextField cutOff{237, 8};  ///< flights before this date are in the totals already

    static constexpr TextField employeeNumber{251, 12};
    static constexpr TextField hireDate{263, 8};
    static constexpr TextField passport{271, 12};
    static constexpr TextField passportExpiry{283, 8};
    static constexpr TextField nationality{291, 20};
    static constexpr TextField birthDate{311, 8};
    static constexpr TextField mobilePhone{319, 12};
    static constexpr TextField emergencyContact{331, 25};
    static constexpr TextField certificate{356, 10};
    static constexpr TextField certificateNumber{366, 10};
    static constexpr TextField otherCertificate{376, 10};
    static constexpr TextField otherCertificateNumber{386, 10};
    static constexpr TextField medicalClass{396, 6};
    static constexpr TextField medicalDate{402, 8};
    static constexpr TextField ratings{410, 20};
    static constexpr TextField flightReview{430, 8};
    static constexpr TextField checkRideType{438, 10};
    static constexpr TextField checkRideDate{448, 8};
    static constexpr Repeated<TextField> remarks{{456, 40}, 3};

    static constexpr TextField total(CrewTotal which) { return totals(static_cast<int>(which)); }
};

/// A crewmember's times on one aircraft type. Each member has a file of these.
struct CrewTypeRec : Record<70> {
    static constexpr TextField typeCode{1, 8};
    static constexpr TextField instrument{9, 8};
    static constexpr TextField pilotInCommand{17, 8};
    static constexpr TextField total{25, 8};
    static constexpr TextField description{33, 30};
};

/// The name of a member's file of aircraft types.
std::string crewTypeFileName(std::string_view crewCode);

/// Opens a member's type file; nothing when there is none.
std::optional<RecordFile> typeOpen(Files& files, std::string_view crewCode);
/// Opens it, creating it if need be.
RecordFile typeCreate(Files& files, std::string_view crewCode);

/// The first record of a type file with this code and either this description or none.
std::optional<int> typeFind(const RecordFile& types, std::string_view typeCode, std::string_view description);

Table openCrew(Console& console, Files& files);

inline std::optional<CrewRec> findCrew(Table& crew, std::string_view code) {
    return crew.find<CrewRec>(code);
}

}  // namespace kova
