#pragma once

#include "reports/passengers/pax_work.h"
#include "reports/selection/selection.h"

namespace kova {

/// Writes and offers the passenger survey: how far and how long each passenger has flown.
void paxSurvey(OpsTally& program, const Selection& selection, const PaxTravels& travels);

}  // namespace kova
