#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "reports/common/trip_reader.h"

namespace kova {

/// A leg of the reader's current trip, as the reports read it. A number that was left blank is 0.
class ReportedLeg {
public:
    ReportedLeg(const TripReader& trip, int legNo)
        : header(trip.header()), record(trip.legs()[legNo - 1]), number(legNo), trip_(trip) {}

    /// The leg type; the first for a stored number that is none.
    int type() const { return isLegType(record[TripLeg::legType]) ? record[TripLeg::legType] : 1; }
    float distance(DistUnit unit) const;
    /// The time by the Hobbs meter in a trip that goes by one, and else the flight time.
    int flightMinutes() const;

    /// Whether the stored number of passengers is more than all slots and the party together.
    bool overbooked() const { return record.count(TripLeg::passengers) > paxSlots + 1; }
    std::string_view paxCode(int slot) const { return record[TripLeg::paxCode(slot)]; }
    /// Whether the code sorts after blanks: its first byte that is no blank is above one.
    bool hasPassenger(int slot) const {
        for (const char byte : paxCode(slot)) {
            if (byte != ' ') return static_cast<unsigned char>(byte) > ' ';
        }
        return false;
    }
    /// How many of the first slots name somebody.
    int namedIn(int slots) const;

    /// How the leg is charged, into a record of the caller's, for one that reads many: false when that is not
    /// on file.
    bool readChargeRecord(ChgRec& into) const { return trip_.readChargeRecord(record, into); }
    /// The company and department that the leg names for a slot, if any.
    std::optional<std::string> deptText(int slot) const { return trip_.deptText(extension(), slot); }
    double slotCharge(int slot) const { return extension().amount(TripXLeg::charge(slot)); }
    /// What the leg's requester or authorizer owes.
    double partyAmount() const { return trip_.extension().amount(TripXHdr::partyAmount(number)); }

    /// Whether the leg names an authorizer who is charged for it.
    bool authorized() const;
    /// Whether the trip also holds that authorizer's amount, which then stands for the charges of all aboard.
    /// Only a trip with a crew grid does; one of the older layout holds the charges slot by slot.
    bool authorizerPays() const { return authorized() && header.hasCrewGrid(); }
    /// What the reports by department put down to a slot. An authorizer's whole amount goes to the first.
    double charge(int slot) const;

    /// The trip's date as a number, YYMMDD.
    NumericDate date() const { return trip_.date(); }

    const TripHdr& header;
    const TripLeg& record;
    const int number;

private:
    const TripXLeg& extension() const;

    const TripReader& trip_;
    mutable std::optional<TripXLeg> extension_;  ///< once it has been needed
};

/// Calls `visit` with each leg of the reader's current trip.
template <class Visit>
void forEachLeg(const TripReader& trip, Visit visit) {
    for (int legNo = 1; legNo <= std::ssize(trip.legs()); ++legNo) visit(ReportedLeg(trip, legNo));
}

/// Calls `visit` with each leg that an aircraft flew in a date range, without its charges. False: the user
/// has stopped it with Esc.
template <class Visit>
[[nodiscard]] bool scanLegs(OpsTally& program, const AircraftRec& aircraft, const DateRange& range,
                            Visit visit) {
    for (TripReader trip(program.files, aircraft, range, TripReader::Reading::TripsAlone); trip.next();) {
        forEachLeg(trip, visit);
        if (program.console.escapeTyped()) return false;
    }
    return true;
}

}  // namespace kova
