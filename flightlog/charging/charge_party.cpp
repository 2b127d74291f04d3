/*
 * Decides whose code each passenger's charge goes to, and fills in that party's company and
 * department. paxChgFill() picks the rows, chgPartySet() sets the code from the leg's mode, and
 * companyDeptOf() looks it up among clients or passengers.
 */
#include "flightlog/charging/charge_party.h"

namespace kova {

std::optional<ClientRec> clientFind(TripKeep& program, std::string_view code) {
    program.company.quoteClients = true;
    return findClient(program.clients(), code);
}

std::optional<std::string> companyDeptOf(TripKeep& program, ChargeTo mode, std::string_view code) {
    // A blank code must stop here: clientFind() would turn quoteClients on even if it found
    // nobody.
    if (isBlank(code)) return std::nullopt;
    if (mode == ChargeTo::Client) {
        const std::optional<ClientRec> client = clientFind(program, code);
        if (!client) return std::nullopt;
        return leftJustify((*client)[ClientRec::name], DeptText::length);
    }
    const std::optional<PassengerRec> passenger = findPax(program.passengers, code);
    if (!passenger) return std::nullopt;
    return std::string((*passenger)[PassengerRec::companyDept]);
}

void chgPartySet(TripKeep& program, const ChargedLeg& leg, PaxRow& row) {
    const ChargeTo mode = leg.settings.mode;
    // The requestor is the first row, so the grid must not be empty.
    const PaxRow& requestor = leg.grid.rows.front();
    if (namesParty(mode)) {
        row.chargeTo = leg.settings.partyCode;
    } else {
        // If the first row does not count, each passenger is charged to himself.
        row.chargeTo = mode == ChargeTo::Requestor && requestor.counts() ? requestor.code : row.code;
    }
    // A code that is not found leaves the old text in place.
    row.companyDept = companyDeptOf(program, mode, row.chargeTo).value_or(row.companyDept);
}

void paxChgFill(TripKeep& program, ChargedLeg& leg) {
    for (PaxRow& row : leg.grid.rows) {
        const bool shares = row.method == ChargeMethod::Normal || !program.company.chgPax;
        if (row.counts() && shares) chgPartySet(program, leg, row);
    }
}

void paxDeptLookup(TripKeep& program, PaxGrid& grid) {
    for (PaxRow& row : grid.rows) {
        if (!row.counts()) continue;
        const auto charged = findPax(program.passengers, isBlank(row.chargeTo) ? row.code : row.chargeTo);
        row.paxClass = charged ? charged->paxClass() : PaxClass::Unknown;
    }
}

ChargeMethod defaultMethod(const Company& company) {
    return company.pointToPointDefault() ? ChargeMethod::PointToPoint : ChargeMethod::Normal;
}

}  // namespace kova
