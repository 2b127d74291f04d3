#pragma once

// What a leg costs and who pays it. These are rules only: no screen and no file.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flightlog/charging/charge_rates.h"
#include "flightlog/logsheet/logsheet.h"

namespace kova {

/// One passenger of a leg. Texts have the widths of the fields that store them.
struct PaxRow {
    std::string code = blanks(5);
    Purpose purpose = Purpose::None;
    ChargeMethod method = ChargeMethod::None;
    std::string reason = blanks(2);
    std::string chargeTo = blanks(5);  ///< a passenger, or a client
    std::string companyDept = blanks(14);
    std::string finalDestination = blanks(4);
    PaxClass paxClass = PaxClass::Unknown;  ///< of the person charged
    std::optional<double> charge;           ///< nothing while it is blank
    double payable = 0;                     ///< the charge, unless the leg's party pays it

    bool counts() const { return !isBlank(code); }
};

/// The passengers of one leg with their charges.
struct PaxGrid {
    std::vector<PaxRow> rows;  ///< one for each seat; passenger slot n is at index n - 1
    double totalCharges = 0;
    double partyTotal = 0;  ///< what the authorizer, client or requestor owes
};

/// Whether the mode charges an authorizer or a client, who has to be named.
constexpr bool namesParty(ChargeTo mode) {
    return mode == ChargeTo::Authorizer || mode == ChargeTo::Client;
}

/// Whether the mode charges one party for the whole leg.
constexpr bool hasParty(ChargeTo mode) {
    return namesParty(mode) || mode == ChargeTo::Requestor;
}

/// What was flown on a leg.
struct FlownLeg {
    std::string from;
    std::string to;
    LegFigures figures;
    /// The nautical miles from the departure to any airport, if both are known.
    std::function<std::optional<float>(std::string_view airport)> distanceTo;
};

/// An amount as it is billed: rounded to the company's decimals, and never negative.
double billed(double amount, const MoneyFormat& money);

/// A charge or total as it is shown: nothing, which money texts leave blank, is written as 0.00.
std::string chargedText(double amount, int width, const MoneyFormat& money);

/// The grid with its charges and totals worked out; doing so again changes nothing.
///
/// A computed charge below 1 is not made, and the first of those who split a charge takes what rounding
/// leaves over. A requestor's row carries the leg's charge. So does that of an authorizer or client who is on
/// board: it shows all that the party owes, unless its charge was typed.
PaxGrid legCharge(PaxGrid grid, const LegChargeSettings& settings, const FlownLeg& leg,
                  const RateTables& tables, const MoneyFormat& money);

}  // namespace kova
