#pragma once

// Where a leg's charge settings come from: its own charge record, else the leg before it, else the trip and
// the aircraft. They never depend on the order in which the legs were looked at.

#include <optional>
#include <vector>

#include "flightlog/logsheet/logsheet.h"

namespace kova {

/// The rate text that charges nothing, where a blank one would be taken from the leg before.
inline constexpr std::string_view zeroRate = "       0";

/// How the trip's costs were entered, which the company may have changed since.
CostForm costFormOf(const Trip& trip);

/// The leg's record in the charge work file, once charges have been entered for it.
std::optional<ChgRec> ownChargeRecord(const Logsheet& sheet, int legNo);

/// The aircraft's defaults, overridden by the trip's basis and rate.
LegChargeSettings paxChgDefault(const Logsheet& sheet);

/// The basis, rate and mode that a leg takes where it has none of its own.
LegChargeSettings inheritedSettings(const Logsheet& sheet, int legNo);

/// The settings with the leg's share of the trip's direct costs. A trip charge goes to leg 1, with its rate.
LegChargeSettings legCostAlloc(LegChargeSettings settings, const Logsheet& sheet, int legNo);

/// The settings in force for a leg.
LegChargeSettings legSettings(const Logsheet& sheet, int legNo);

/// The settings of every leg, with the costs as they are now. A trip charge that has changed reaches each leg
/// that has had the basis and rate of the one before it.
std::vector<LegChargeSettings> reallocatedSettings(const Logsheet& sheet);

/// Before a leg is inserted in front of leg 1: takes the trip charge off that leg, or both would bill it.
void releaseTripCharge(Logsheet& sheet);

}  // namespace kova
