#pragma once

// Who flew in which position on each leg. These are rules only: no screen and no file.

#include <optional>
#include <string_view>
#include <vector>

#include "flightlog/logsheet/trip.h"

namespace kova {

/// Leg n is at index n - 1. The grid holds codes where the legs hold slot numbers, so a crewmember's flying
/// stays theirs whichever slot they are moved to.
using CrewGrid = std::vector<LegCrew>;

CrewGrid crewGridLoad(const Trip& trip);

/// The trip with the grid stored in its legs; nothing when a code of the grid is in none of its crew slots.
std::optional<Trip> crewGridSave(Trip trip, const CrewGrid& grid);

/// Puts the trip in the grid layout, with nobody in any position, when it is still in the older layout and
/// none of its legs names a crew code: a new trip whose crew screen was never opened. Leaves any other trip
/// alone.
void storeEmptyCrewGrid(Trip& trip);

/// A leg's crew once its first pilot has been named. Where nobody else is named yet, that pilot is taken to
/// have flown the leg throughout.
LegCrew withFirstPilot(LegCrew crew, bool instrumentTime);

/// The kind of time that somebody would get twice on this leg, in the words of the message.
std::optional<std::string_view> doubledTime(const LegCrew& crew);

}  // namespace kova
