#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/ops_tally.h"

namespace kova {

/// A date as it was typed, and as the key by which trips are ordered.
struct RangeDate {
    std::string rangeText;
    std::string rangeKey;
};

/// The days that a report covers, both included. When they run from one century into the next, the first key
/// is the greater.
struct DateRange {
    RangeDate first;
    RangeDate last;
};

/// What passengers are grouped by.
enum class Grouping { WholeText, Company, Department, CompanyAndDepartment };

/// The city code that stands for every airport abroad.
inline constexpr std::string_view internationalCode = "INTL";

constexpr bool listsPassengers(ReptKind kind) {
    return kind == ReptKind::PassengerSummary || kind == ReptKind::PassengerSurvey ||
           kind == ReptKind::SiflSummary;
}

/// What a report is to cover. Each report reads the parts that were asked for it.
struct Selection {
    ReptKind reptKind = ReptKind::Operations;
    std::vector<AircraftRec> aircraft;  ///< in the order chosen
    Periods periods;
    DateRange range;
    std::string compFilter;  ///< as wide as a passenger's company; blank for all
    std::string deptFilter;  ///< as wide as a passenger's department; blank for all
    std::optional<std::vector<std::string>> passengers;  ///< their codes; nothing for all of them
    std::string legMask = "1111111";                     ///< "1" for each leg type included
    Grouping grouping = Grouping::WholeText;
    std::string departureCity = "    ";
    std::string destinationCity = "    ";
};

/// Asks what a report is to cover, under its title. `grouping` holds unless the user is asked for another.
/// Nothing: the user has quit.
std::optional<Selection> reptSelect(OpsTally& program, ReptKind kind, std::string_view reptTitle,
                                    Grouping grouping = Grouping::WholeText);

}  // namespace kova
