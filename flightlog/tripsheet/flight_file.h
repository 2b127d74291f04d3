#pragma once

// The trip sheet's work file, in which its accounts are put in order.

#include <optional>
#include <string_view>
#include <vector>

#include "flightlog/tripsheet/sheet_figures.h"

namespace kova {

/// One account in the work file. Its amounts have six digits only, so sums are taken from the Account.
struct FltRec : Record<419> {
    static constexpr TextField code{1, 5};
    static constexpr TextField name{6, 27};
    static constexpr LetterField<PaxClass> paxClass{33};
    static constexpr TextField companyDept{34, 14};

    // One of each for every leg.
    static constexpr Repeated<LetterField<Purpose>> purpose{{48}, maxLegs};
    static constexpr Repeated<LetterField<ChargeMethod>> method{{68}, maxLegs};
    static constexpr Repeated<TextField> reason{{88, 2}, maxLegs};
    static constexpr Repeated<TextField> chargeTo{{128, 5}, maxLegs};
    static constexpr Repeated<TextField> legType{{228, 1}, maxLegs};  ///< "0" for a leg that was not flown
    static constexpr Repeated<PackedField> charge{{248}, maxLegs};
    static constexpr PackedField totalLessSifl{328};
    static constexpr Repeated<PackedField> hours{{332}, maxLegs};
};

using AccountOrder = std::vector<const Account*>;

/// The accounts of a sheet, one to a record, for as long as this lives.
class FlightFile {
public:
    FlightFile(Console& console, Files& files, std::string_view name, const SheetFigures& figures);

    /// Sorts the records on a key; equal ones keep their order. Nothing when the user has stopped the sort.
    std::optional<AccountOrder> sortedOn(TextField key);

private:
    Console& console_;
    Files& files_;
    const std::vector<Account>& accounts_;
    WorkFile file_;
};

}  // namespace kova
