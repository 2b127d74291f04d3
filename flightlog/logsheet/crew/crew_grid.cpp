/*
 * Reads each leg's crew as codes, turns codes back into slot digits for storing, and holds the
 * rules for filling in and checking one leg. Codes are looked up in the crew slots of the trip's
 * own header, so the header must have its new slots before the grid is saved. The save works on
 * its own copy of the trip, so a code without a slot yields nothing rather than a half-stored
 * grid.
 */
#include "flightlog/logsheet/crew/crew_grid.h"

#include <algorithm>

namespace kova {
namespace {

/// The crew positions, as indexes of a LegCrew.
enum Duty {
    FirstPilot,
    SecondPilot,
    SecondInCommand,
    FlightEngineer,
    TakeOff,
    Landing,
    FirstInstrument,
    SecondInstrument,
    Approach,
};

/// 0 for a blank code.
std::optional<int> slotOf(const TripHdr& header, std::string_view code) {
    if (isBlank(code)) return 0;
    for (int slot = 1; slot <= crewSlots; ++slot) {
        // Padding does not count, and a code that stands in two slots gives the lower one.
        if (trim(header[TripHdr::crewCode(slot)]) == trim(code)) return slot;
    }
    return std::nullopt;
}

}  // namespace

CrewGrid crewGridLoad(const Trip& trip) {
    CrewGrid grid;
    for (const Leg& leg : trip.legs()) grid.push_back(crewOf(trip.header, leg.record));
    return grid;
}

std::optional<Trip> crewGridSave(Trip trip, const CrewGrid& grid) {
    for (int legNo = 1; legNo <= trip.legCount(); ++legNo) {
        int digits = 0;
        for (const std::string& code : grid.at(legNo - 1)) {
            const std::optional<int> slot = slotOf(trip.header, code);
            if (!slot) return std::nullopt;
            // One decimal digit for each position, the first position leading: slots 1 and 2
            // followed by seven blanks give 120000000.
            digits = digits * 10 + *slot;
        }
        trip.leg(legNo).record.set(TripLeg::crewGrid, digits);
        trip.header.set(TripHdr::gridMark, TripHdr::gridMarked);
    }
    return trip;
}

void storeEmptyCrewGrid(Trip& trip) {
    const auto namesNobody = [](const Leg& leg) {
        return leg.record.isBlank(TripLeg::oldCrewCode(1)) && leg.record.isBlank(TripLeg::oldCrewCode(2));
    };
    if (trip.header.hasCrewGrid() || trip.legCount() == 0 || !std::ranges::all_of(trip.legs(), namesNobody)) {
        return;
    }
    for (Leg& leg : trip.legs()) leg.record.set(TripLeg::crewGrid, 0);
    trip.header.set(TripHdr::gridMark, TripHdr::gridMarked);
}

LegCrew withFirstPilot(LegCrew crew, bool instrumentTime) {
    // FirstPilot must stay the first Duty, since the others are taken to be all that follow from
    // SecondPilot on.
    if (!std::all_of(crew.begin() + SecondPilot, crew.end(), isBlank)) return crew;
    for (const Duty duty : {TakeOff, Landing, Approach}) crew[duty] = crew[FirstPilot];
    if (instrumentTime) crew[FirstInstrument] = crew[FirstPilot];
    return crew;
}

std::optional<std::string_view> doubledTime(const LegCrew& crew) {
    const auto same = [&](Duty one, Duty other) {
        return !isBlank(crew[one]) && trim(crew[one]) == trim(crew[other]);
    };
    if (same(FirstInstrument, SecondInstrument)) return "Instrument Time!!";
    if (same(FirstPilot, SecondPilot) || same(FirstPilot, SecondInCommand) ||
        same(SecondPilot, SecondInCommand)) {
        return "PIC or SIC Time!!";
    }
    return std::nullopt;
}

}  // namespace kova
