#pragma once

#include "flightlog/charging/pax_display.h"

namespace kova {

enum class ChargeField { Basis = 1, Rate, Mode, Party, DirectCosts };

/// Asks for the open leg's charge settings; without charging, only for its authorizer or client. Returns F3
/// or F4, which store them, or F10, which does not.
Key paxChgScreen(OpenLeg& leg, ChargeField start);

}  // namespace kova
