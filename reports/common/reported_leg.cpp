/*
 * Derives a leg's report figures from its record and the trip's header, and fetches the extension
 * record only when something asks for it.
 */
#include "reports/common/reported_leg.h"

#include "toolkit/values/times.h"

namespace kova {

float ReportedLeg::distance(DistUnit unit) const {
    return static_cast<float>(record.count(TripLeg::distance)) * distFactor(unit);
}

int ReportedLeg::flightMinutes() const {
    if (!header.hobbsMode()) return record.minutes(TripLeg::flightTime);
    return timeSing(static_cast<float>(record.amount(TripLeg::hobbsTime))).minutes;
}

int ReportedLeg::namedIn(int slots) const {
    int named = 0;
    for (int slot = 1; slot <= slots; ++slot) named += hasPassenger(slot) ? 1 : 0;
    return named;
}

bool ReportedLeg::authorized() const {
    return record[TripLeg::chargeToMode] == ChargeTo::Authorizer && !record.isBlank(TripLeg::partyCode);
}

// With an authorizer's amount of 300, slot 1 gives 300 and slot 2 gives 0, so a sum counts it
// once.
double ReportedLeg::charge(int slot) const {
    if (!authorizerPays()) return slotCharge(slot);
    return slot == 1 ? partyAmount() : 0;
}

const TripXLeg& ReportedLeg::extension() const {
    // The reader answers for its current trip, so the first call must come before its next().
    if (!extension_) extension_.emplace(trip_.extension(number));
    return *extension_;
}

}  // namespace kova
