#pragma once

#include <string>
#include <vector>

#include "flightlog/charging/pax_grid.h"
#include "flightlog/logsheet/books/trip_file.h"
#include "flightlog/logsheet/books/trip_save.h"
#include "tests/rig/logsheet_test.h"

namespace kova::test {

/// A department that charges its passengers.
class ChargingTest : public LogsheetTest {
protected:
    ChargingTest() { app.company.chgPax = true; }

    /// A trip whose leg n is 100 x n miles long and takes n hours, in the air and on the blocks.
    Trip flown(std::initializer_list<std::string_view> airports) const {
        Trip trip = tripVia(airports);
        int number = 0;
        for (Leg& leg : trip.legs()) {
            number += 100;
            for (const Int16Field field : {TripLeg::distance, TripLeg::blockTime, TripLeg::flightTime}) {
                leg.record.set(field, number);
            }
        }
        return trip;
    }

    /// Saves the open trip, the aircraft's only one, and opens it again to be modified.
    void saveAndReopen() {
        ASSERT_EQ(flogSave(*sheet), SaveResult::Saved);
        reopen();
    }
    void reopen() {
        open(tripVia());
        open(readTrip(*aircraft, 1), LogMode::Modify, 1);
    }

    /// The stored charges of a leg's passengers.
    std::vector<double> charges(int legNo) const {
        const Leg& leg = sheet->trip.leg(legNo);
        std::vector<double> amounts;
        for (int slot = 1; slot <= paxSlots && !leg.record.isBlank(TripLeg::paxCode(slot)); ++slot) {
            amounts.push_back(leg.extension.amount(TripXLeg::charge(slot)));
        }
        return amounts;
    }
    double partyAmount(int legNo) const { return sheet->trip.extension.amount(TripXHdr::partyAmount(legNo)); }
};

}  // namespace kova::test
