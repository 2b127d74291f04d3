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
    PilotInCommand = 6,
    SecondInCommand = 7,
    FlightEngineer = 8,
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

    /// Hours and minutes, right-justified. Totals 4, 5 and 9 are only ever set by hand.
    static constexpr Repeated<TextField> totals{{109, 8}, 15};
    static constexpr TextField lastFlight{229, 8};
    static constexpr TextField cutOff{237, 8};  ///< flights before this date are in the totals already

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

/// The first record of a type file with this code and either this description or none.
std::optional<int> typeFind(const RecordFile& types, std::string_view typeCode, std::string_view description);

Table openCrew(Console& console, Files& files);

inline std::optional<CrewRec> findCrew(Table& crew, std::string_view code) {
    return crew.find<CrewRec>(code);
}

}  // namespace kova
