#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "reports/common/trip_reader.h"

namespace kova {

/// A leg of the reader's current trip, for the reports that put its charges down to those aboard.
class ReportedLeg {
public:
    ReportedLeg(const TripReader& trip, int legNo);

    /// The leg type; the first for a stored number that is none.
    int type() const { return isLegType(record[TripLeg::legType]) ? record[TripLeg::legType] : 1; }
    /// Whether the stored number of passengers is more than all slots and the party together.
    bool overbooked() const { return record.count(TripLeg::passengers) > paxSlots + 1; }
    float distance(DistUnit unit) const;

    /// Whether the leg names an authorizer who is charged for it.
    bool authorized() const;
    /// Whether the trip also holds what that authorizer owes, which then stands for the charges of all
    /// aboard.
    bool authorizerPays() const { return authorized() && trip_.header().hasCrewGrid(); }

    std::string_view paxCode(int slot) const { return record[TripLeg::paxCode(slot)]; }
    /// What is put down to a slot. An authorizer's whole amount goes to the first.
    double charge(int slot) const;
    /// The company and department that the leg names for a slot, if any.
    std::optional<std::string> deptText(int slot) const { return trip_.deptText(extension_, slot); }

    const TripLeg& record;

private:
    const TripReader& trip_;
    int legNo_;
    TripXLeg extension_;
};

}  // namespace kova
