/*
 * Works out what each passenger of a leg is charged, what each still has to pay, and the totals.
 * LegCharger prices the aircraft when it is built; charge() then gives each row its own charge,
 * shares the leg's cost among the rows with the normal method, adds up, and last moves amounts to
 * the party. These steps build on each other and must keep their order. A row's charge is what was
 * reckoned for it, while payable is what remains for that passenger to pay.
 */
#include "flightlog/charging/leg_charge.h"

#include <algorithm>
#include <set>

#include "toolkit/values/numbers.h"

namespace kova {
namespace {

constexpr double smallestCharge = 1;

// The default serves the distance bases; a city pair gets there too, but its charge ignores the
// quantity.
float quantityOf(ChargeBasis basis, const LegFigures& figures) {
    switch (basis) {
    case ChargeBasis::BlockHour: return figures.blockTime;
    case ChargeBasis::FlightHour: return figures.flightTime;
    case ChargeBasis::FlatRate: return 1;
    default: return static_cast<float>(figures.distance);
    }
}

/// An amount that is too small to be charged, or that could not be worked out, is 0.
double worthCharging(std::optional<double> amount) {
    // 0.99 becomes 0, while 1 is charged.
    return amount && *amount >= smallestCharge ? *amount : 0;
}

/// One calculation of a leg's charges.
class LegCharger {
public:
    LegCharger(const LegChargeSettings& settings, const FlownLeg& leg, const RateTables& tables,
               const MoneyFormat& money)
        : settings_(settings),
          leg_(leg),
          tables_(tables),
          money_(money),
          aircraftCharge_(worthCharging(byBasis(quantityOf(settings.basis, leg.figures), leg.to))),
          directCosts_(amountOf(settings.directCosts, money)) {}

    PaxGrid charge(PaxGrid grid) const {
        // These point into grid.rows, so no row may be added or removed while they are in use.
        std::vector<PaxRow*> sharers;
        for (PaxRow& row : grid.rows) {
            if (!row.counts()) continue;
            // A row with the normal method gets 0 here, which wipes the share of an earlier
            // calculation before shareOut() sets a new one.
            row.charge = ownCharge(row);
            if (row.method == ChargeMethod::Normal) sharers.push_back(&row);
        }
        if (!sharers.empty()) shareOut(sharers, grid.rows.front());
        // chargeParty() sums and clears the payables that this sets.
        addUp(grid);
        if (hasParty(settings_.mode)) chargeParty(grid);
        return grid;
    }

private:
    double legCost() const { return aircraftCharge_ + directCosts_; }
    // The minimum is applied before rounding to the money format.
    double computed(std::optional<double> amount) const { return billed(worthCharging(amount), money_); }

    std::optional<double> byBasis(float quantity, std::string_view to) const {
        return chgByBasis(settings_.basis, rateOf(settings_.rate, money_), {quantity, leg_.from, to},
                          tables_);
    }

    /// What a passenger is charged whoever else is on board.
    std::optional<double> ownCharge(const PaxRow& row) const {
        switch (row.method) {
        // Stays as typed, without minimum or rounding; one left empty counts as 0 in addUp().
        case ChargeMethod::UserDefined: return row.charge;
        case ChargeMethod::Sifl: return computed(siflCalc(statuteMiles(), row.paxClass, tables_.sifl));
        case ChargeMethod::CityPair: return computed(cityPairRate(tables_.cityPairs, leg_.from, leg_.to));
        case ChargeMethod::PointToPoint: return computed(pointToPoint(row.finalDestination));
        default: return 0;
        }
    }

    float statuteMiles() const {
        return inUnitOf(ChargeBasis::StatuteMile, static_cast<float>(leg_.figures.distance));
    }

    std::optional<double> pointToPoint(std::string_view destination) const {
        const std::optional<float> distance =
            isBlank(destination) ? std::nullopt : leg_.distanceTo(destination);
        // With a blank destination or no known distance there is no amount, and computed() makes
        // that 0.
        return distance ? byBasis(*distance, destination) : std::nullopt;
    }

    /// Gives the leg's cost to the passengers with the normal method.
    void shareOut(const std::vector<PaxRow*>& sharers, const PaxRow& firstRow) const {
        switch (settings_.mode) {
        case ChargeTo::Authorizer:
        // The rows keep their 0, as addUp() puts the leg's cost into partyTotal for a named party.
        case ChargeTo::Client: return;
        case ChargeTo::Split: return split(sharers);
        case ChargeTo::Group: return split(firstOfEachGroup(sharers));
        case ChargeTo::Requestor:
            // The first row bears the whole cost if it has the normal method; the other sharers
            // stay at 0.
            if (sharers.front() == &firstRow) sharers.front()->charge = computed(legCost());
            return;
        default:
            for (PaxRow* row : sharers) {
                // Each pays the aircraft's charge in full but only a part of the direct costs:
                // with 300 and 60 for three sharers, that is 320 each.
                row->charge = computed(aircraftCharge_ + directCosts_ / static_cast<double>(sharers.size()));
            }
        }
    }

    static std::vector<PaxRow*> firstOfEachGroup(const std::vector<PaxRow*>& sharers) {
        std::vector<PaxRow*> firsts;
        std::set<std::string> groups;
        for (PaxRow* row : sharers) {
            // Rows with the same companyDept form a group. Its first row pays the group's part and
            // the others stay at 0.
            if (groups.insert(row->companyDept).second) firsts.push_back(row);
        }
        return firsts;
    }

    // Needs at least one payer, which charge() ensures by calling shareOut() only when there are
    // sharers.
    void split(const std::vector<PaxRow*>& payers) const {
        const auto count = static_cast<double>(payers.size());
        const double share = computed(legCost() / count);
        for (PaxRow* row : payers) row->charge = share;
        // The first payer takes what rounding leaves over: 100 among three is 33.33 twice and
        // 33.34 for the first. A share below 1 becomes 0, so of a cost of 2 among three the first
        // pays all.
        payers.front()->charge = billed(billed(legCost(), money_) - share * (count - 1), money_);
    }

    void addUp(PaxGrid& grid) const {
        grid.partyTotal = namesParty(settings_.mode) ? billed(legCost(), money_) : 0;
        grid.totalCharges = grid.partyTotal;
        for (PaxRow& row : grid.rows) {
            row.payable = row.counts() ? row.charge.value_or(0) : 0;
            // Rounded at each step, so that small binary errors do not build up in the total.
            grid.totalCharges = billed(grid.totalCharges + row.payable, money_);
        }
    }

    /// Moves to the party what is charged to it. A SIFL value is income to be taxed, so nobody takes it over.
    void chargeParty(PaxGrid& grid) const {
        if (grid.rows.empty()) return;
        const bool named = namesParty(settings_.mode);
        // Without a named party it is whoever the first row is charged to.
        const std::string& party = named ? settings_.partyCode : grid.rows.front().chargeTo;
        PaxRow* onBoard = nullptr;
        for (PaxRow& row : grid.rows) {
            if (!row.counts() || row.chargeTo != party || row.method == ChargeMethod::Sifl) continue;
            // totalCharges is left alone, because the amount only changes hands.
            grid.partyTotal = billed(grid.partyTotal + row.payable, money_);
            const bool requestor = !named && &row == &grid.rows.front() && row.method == ChargeMethod::Normal;
            // The requestor's own normal charge counts in partyTotal but also stays payable on the
            // first row.
            if (!requestor) row.payable = 0;
            // A typed charge would be read back as typed, and grow by the total at every calculation.
            if (named && row.code == party && row.method != ChargeMethod::UserDefined) onBoard = &row;
        }
        // A named party who is also a passenger shows the whole total as his charge, while his
        // payable stays 0. This waits for the end of the loop, when the total is complete.
        if (onBoard != nullptr) onBoard->charge = grid.partyTotal;
    }

    // Members are initialized in this order, and aircraftCharge_ comes from byBasis(), which reads
    // these four references. They must stay ahead of it, and what they refer to must outlive the
    // calculation.
    const LegChargeSettings& settings_;
    const FlownLeg& leg_;
    const RateTables& tables_;
    const MoneyFormat& money_;
    double aircraftCharge_;
    double directCosts_;
};

}  // namespace

double billed(double amount, const MoneyFormat& money) {
    constexpr int roomForAnyCharge = 14;
    // Uses the same dolDec() as chargedText(), so that sums are made of amounts in the company's
    // money format.
    return dolDec(amount, roomForAnyCharge, money).value;
}

std::string chargedText(double amount, int width, const MoneyFormat& money) {
    // Anything that does not come out above 0 is written as a plain zero instead, with the
    // company's decimals; a negative dolDecimals counts as none.
    if (const Money shown = dolDec(amount, width, money); shown.value > 0) return shown.text;
    return padLeft(fixedText(0, std::max(money.dolDecimals, 0), money.decChar), width);
}

PaxGrid legCharge(PaxGrid grid, const LegChargeSettings& settings, const FlownLeg& leg,
                  const RateTables& tables, const MoneyFormat& money) {
    return LegCharger(settings, leg, tables, money).charge(std::move(grid));
}

}  // namespace kova
