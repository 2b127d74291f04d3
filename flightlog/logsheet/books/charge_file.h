#pragma once

// The legs' charge records, between the aircraft's passenger charge file and the open trip's work file.

#include <exception>
#include <string>

#include "flightlog/logsheet/logsheet.h"

namespace kova {

/// The name of a trip's charge work file.
std::string purTempName(const TripKey& key);

RecordFile openChargeFile(Files& files, const LogAircraft& aircraft);

/// Fills the work file with the charge records of the stored legs, and with blanks for all other legs.
void purTempOpen(Logsheet& sheet);

/// The charge file has used up the record numbers that a leg can hold.
struct ChargeFileFull : std::exception {};

/// Writes the work records of `trip`, which is the logsheet's as it will be stored, into the charge file and
/// their numbers into its legs. A leg takes over the record of the stored leg at its position.
void purSave(RecordFile& chargeFile, const Logsheet& sheet, Trip& trip);

}  // namespace kova
