#pragma once

// Calls between two signed-on users, who type lines to each other.

#include "toolkit/station/station.h"

namespace kova {

/// If somebody is calling, beeps and says so on line 25 until the next look; otherwise takes that away.
void userRing(Station& station);

/// Lets the user choose somebody and phones until they answer or the user hangs up. True if they answered.
bool userCall(Station& station);

/// Takes the call that is waiting. False if there is none.
bool userAnswer(Station& station);

/// The conversation of an answered call, until either side hangs up.
void userTalk(Station& station);

}  // namespace kova
