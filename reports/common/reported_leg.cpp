#include "reports/common/reported_leg.h"

namespace kova {

ReportedLeg::ReportedLeg(const TripReader& trip, int legNo)
    : record(trip.legs()[legNo - 1]), trip_(trip), legNo_(legNo), extension_(trip.extension(legNo)) {}

float ReportedLeg::distance(DistUnit unit) const {
    return static_cast<float>(record.count(TripLeg::distance)) * distFactor(unit);
}

bool ReportedLeg::authorized() const {
    return record[TripLeg::chargeToMode] == ChargeTo::Authorizer && !record.isBlank(TripLeg::partyCode);
}

double ReportedLeg::charge(int slot) const {
    if (!authorizerPays()) return extension_.amount(TripXLeg::charge(slot));
    return slot == 1 ? trip_.extension().amount(TripXHdr::partyAmount(legNo_)) : 0;
}

}  // namespace kova
