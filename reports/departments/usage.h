#pragma once

// The figures of the department utilization report.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/common/figures.h"
#include "reports/selection/selection.h"

namespace kova {

inline constexpr int maxDepartments = 300;

/// The use that a department, or several, made of the aircraft.
struct Usage {
    std::int64_t count = 0;  ///< trips or legs, as the company counts
    std::int64_t passengers = 0;
    double paxDistance = 0;
    std::int64_t minutes = 0;
    double charges = 0;

    double hours() const { return hoursOf(minutes); }
    double averageDistance() const { return ratio(paxDistance, static_cast<double>(passengers)); }
    Usage& operator+=(const Usage& other);
};

/// Each figure of a Usage as a percentage of the whole report's.
struct UsageShares {
    double count = 0;
    double passengers = 0;
    double paxDistance = 0;
    double hours = 0;
    double charges = 0;
};

struct DepartmentRow {
    std::string name;
    std::string company;  ///< under which it is subtotalled, in a report by company and department
    Usage usage;
};

/// What the aircraft flew in the range, whoever was aboard.
struct ActualTotals {
    std::int64_t logsheets = 0;
    std::int64_t legs = 0;
    double distance = 0;
    std::int64_t minutes = 0;
};

struct DepartmentUsage {
    std::string_view keyCaption;      ///< what the rows are, 10 characters
    std::vector<DepartmentRow> rows;  ///< in the order of the report
    Usage total;                      ///< of the rows, so a leg counts once for each department aboard
    std::int64_t basisTotal = 0;      ///< the trips or legs behind the rows, each counted once
    ActualTotals actual;

    UsageShares sharesOf(const Usage& part) const;
};

/// Reads the selection's trips. Nothing: they have more than maxDepartments departments.
std::optional<DepartmentUsage> gatherUsage(OpsTally& program, const Selection& selection, bool withSifl);

/// The caption of passenger distances, 10 characters.
constexpr std::string_view paxDistanceCaption(DistUnit unit) {
    if (unit == DistUnit::StatuteMiles) return "MILES (SM)";
    return unit == DistUnit::Kilometres ? "KILOMETERS" : "MILES (NM)";
}

/// The two figures that the report and the spreadsheet file both state as texts.
std::string averageText(const Usage& usage);
std::string paxDistanceText(const Usage& usage);

}  // namespace kova
