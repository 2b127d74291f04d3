#pragma once

// What a trip adds to the logbook totals of its crew.

#include <string>
#include <string_view>

#include "flightlog/logsheet/books/posting.h"

namespace kova {

/// Who flew one leg, and for how many decimal hours. Record n of the crew transfer file is leg n as opened.
struct CrewXferRec : Record<43> {
    static constexpr Repeated<TextField> code{{1, 3}, crewPositions};
    static constexpr FloatField flightTime{28};
    static constexpr FloatField blockTime{32};
    static constexpr FloatField nightTime{36};
    static constexpr FloatField instrumentTime{40};
};

/// Makes the crew transfer file that of a trip.
void crwSave(RecordFile& crewTransfer, const Trip& trip);

/// A logbook total with minutes added. It stays between 0 and the most that its field holds.
std::string totalAdd(std::string_view total, double minutes);

/// The crew's step of a save: takes out the legs of the transfer file and adds those of the trip that comes
/// in, for each member in the records as they stand now.
void crewUpdate(const Logsheet& sheet, const Posting& posting);

}  // namespace kova
