#pragma once

// The figures of a trip sheet's three summaries.

#include <optional>
#include <string>
#include <vector>

#include "flightlog/tripsheet/flight_file.h"

namespace kova {

struct Travel {
    double hours = 0;
    int distance = 0;  ///< each leg's as its page shows it
};

/// The legs of an account, each counted once.
Travel travelOf(const Account& account, const SheetFigures& figures);

struct DepartmentCharge {
    Department department;
    double amount = 0;
};

/// What each department owes: first those of the accounts, then those that are only a leg's party.
std::vector<DepartmentCharge> departmentCharges(const AccountOrder& accounts, const SheetFigures& figures);

struct SiflCharge {
    std::string chargeTo;
    std::optional<Payer> payer;
    double amount = 0;
};

/// The SIFL values of an account, for each person to whom they are charged.
std::vector<SiflCharge> siflCharges(const Account& account);

}  // namespace kova
