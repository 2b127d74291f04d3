#pragma once

// Whom a leg's passengers are charged to.

#include <optional>
#include <string>
#include <string_view>

#include "flightlog/charging/pax_grid.h"

namespace kova {

/// The client with this code. Once a client has been needed, clients can be charged for the rest of the run.
std::optional<ClientRec> clientFind(TripKeep& program, std::string_view code);

/// The company and department of whoever has this charge-to code: a client's name when clients are charged.
std::optional<std::string> companyDeptOf(TripKeep& program, ChargeTo mode, std::string_view code);

/// Charges a passenger of the leg to whom its mode says: the party, the requestor or the passenger.
void chgPartySet(TripKeep& program, const ChargedLeg& leg, PaxRow& row);

/// Does so for all who share the leg's charge, which without charging is everybody.
void paxChgFill(TripKeep& program, ChargedLeg& leg);

/// Gives each row the class of the person charged.
void paxDeptLookup(TripKeep& program, PaxGrid& grid);

/// The method with which a new passenger starts.
ChargeMethod defaultMethod(const Company& company);

}  // namespace kova
