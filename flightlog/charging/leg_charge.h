#pragma once

// What a leg costs and who pays it. These are rules only: no screen and no file.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "flightlog/logsheet/logsheet.h"
#include "records/rates.h"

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
    double payable = 0;

    bool counts() const { return !isBlank(code); }
};

/// The passengers of one leg with their charges.
struct PaxGrid {
    std::vector<PaxRow> rows;  ///< one for each seat; passenger slot n is at index n - 1
    double totalCharges = 0;
    double partyTotal = 0;  ///< what the authorizer, client or requestor owes
};

}  // namespace kova
