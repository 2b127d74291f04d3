#pragma once

// The planned flights of all aircraft, one record to a leg, in the order of their date keys. A scheduling
// program outside the system writes the file; only the fields named here are read.

#include <string_view>

#include "records/charges.h"
#include "toolkit/files/record.h"

namespace kova {

inline constexpr std::string_view scheduleFile = "SCHEDULE.SCH";

/// One scheduled leg. The legs of a trip follow one another.
struct SchedRec : Record<600> {
    static constexpr int paxBlock = 17;

    static constexpr TextField registration{6, 8};
    static constexpr TextField dateKey{16, 6};
    static constexpr TextField dateText{22, 8};
    static constexpr TextField legType{30, 1};
    static constexpr TextField from{31, 4};
    static constexpr TextField to{35, 4};
    static constexpr Repeated<TextField> crewCode{{76, 3}, 4};
    static constexpr TextField partyCode{187, 5};

    static constexpr Repeated<TextField> paxCode{{193, 5}, paxSlots, paxBlock};
    /// The DeptText that the passenger is charged to; 0 for the passenger's own company and department.
    static constexpr Repeated<Int16Field> deptTextRecord{{204}, paxSlots, paxBlock};
    /// The purpose, the reason and one more character.
    static constexpr Repeated<TextField> paxDetails{{206, 4}, paxSlots, paxBlock};
    static constexpr Repeated<LetterField<Purpose>> purpose{{206}, paxSlots, paxBlock};
    static constexpr Repeated<TextField> reason{{207, 2}, paxSlots, paxBlock};

    /// The data ends at the first record that begins with a byte of 26 or less.
    bool holdsLeg() const { return codeOf(bytes().front()) > '\x1A'; }
};

}  // namespace kova
