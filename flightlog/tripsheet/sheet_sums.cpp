/*
 * Adds up the gathered seats for the summaries: travel for an account, charges by department, and
 * SIFL values by the code they are charged to. Entries are merged by a linear search, so results
 * keep the order in which each key was first met.
 */
#include "flightlog/tripsheet/sheet_sums.h"

#include <algorithm>
#include <utility>

namespace kova {
namespace {

void addCharge(std::vector<DepartmentCharge>& charges, const Department& department, double amount) {
    // Only the text is compared.
    const auto known = std::ranges::find_if(
        charges, [&](const DepartmentCharge& charge) { return charge.department.text == department.text; });
    if (known == charges.end()) {
        charges.push_back({department, amount});
    } else {
        known->amount += amount;
    }
}

}  // namespace

Travel travelOf(const Account& account, const SheetFigures& figures) {
    Travel travel;
    int lastLegNo = 0;
    for (const SheetSeat& seat : account.seats) {
        // Counts a leg once although the passenger has several seats on it. Legs 1, 1, 2 add legs
        // 1 and 2, which works because seats are in leg order.
        if (std::exchange(lastLegNo, seat.legNo) == seat.legNo) continue;
        travel.hours += figures.leg(seat.legNo).hours;
        travel.distance += figures.leg(seat.legNo).distance;
    }
    return travel;
}

std::vector<DepartmentCharge> departmentCharges(const AccountOrder& accounts, const SheetFigures& figures) {
    std::vector<DepartmentCharge> charges;
    for (const Account* account : accounts) addCharge(charges, account->department, account->totalLessSifl());
    for (const SheetLeg& leg : figures.legs) {
        if (leg.assessed && leg.party) {
            // A party not on file is gathered under a blank department.
            addCharge(charges, leg.party->payer.value_or(Payer()).department, leg.party->remainder);
        }
    }
    // Done last, when the sums are complete.
    std::erase_if(charges, [](const DepartmentCharge& charge) { return charge.amount <= 0; });
    return charges;
}

std::vector<SiflCharge> siflCharges(const Account& account) {
    std::vector<SiflCharge> charges;
    for (const SheetSeat& seat : account.seats) {
        if (seat.method != ChargeMethod::Sifl) continue;
        const auto known = std::ranges::find(charges, seat.chargeTo, &SiflCharge::chargeTo);
        if (known == charges.end()) {
            charges.push_back({seat.chargeTo, seat.payer, seat.charge});
        } else {
            // Adds the full charge, not counted().
            known->amount += seat.charge;
        }
    }
    return charges;
}

}  // namespace kova
