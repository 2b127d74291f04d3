#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "reports/selection/selection.h"

namespace kova {

/// How a report divides, filters and names the texts of company and department.
class Departments {
public:
    /// The selection must outlive it.
    Departments(const Selection& selection, const PaxWidths& widths);

    /// Whether a charge-to key has both a company and a department.
    bool paxCoDept() const { return widths_.compDept() && !byCompany() && !byDepartment(); }
    bool byCompany() const { return selection_.grouping == Grouping::Company; }
    bool byDepartment() const { return selection_.grouping == Grouping::Department; }

    std::string_view companyOf(std::string_view text) const { return text.substr(0, widths_.company); }
    std::string_view departmentOf(std::string_view text) const {
        return text.substr(std::min<std::size_t>(widths_.company, text.size()), widths_.department);
    }

    /// Whether a text is of the company and the department that were asked for.
    bool passesFilters(std::string_view text) const {
        return (companyWanted_.empty() && departmentWanted_.empty()) || passesSomeFilter(text);
    }
    /// The part of a text by which the report is grouped.
    std::string_view chgToKey(std::string_view text) const;

    /// A key as a group's caption has it: "ACME  /SALES".
    std::string caption(std::string_view key) const;
    /// A key as a row of totals has it: "ACME/SALES".
    std::string name(std::string_view key) const;

private:
    bool passesSomeFilter(std::string_view text) const;

    const Selection& selection_;
    PaxWidths widths_;
    std::string_view companyWanted_;     ///< the company filter without its trailing blanks
    std::string_view departmentWanted_;  ///< and the department filter
};

/// "AUTHORIZER" when every aircraft of the selection is charged to authorizers, and else "DEPARTMENT".
std::string_view departmentCaption(const Selection& selection);

/// Where the reports by department list a passenger who is not on file and is charged to nobody.
inline constexpr std::string_view noDept = "NO DEPT";

/// What stands for a blank key.
inline constexpr std::string_view noDepartment = "NO COMPANY/DEPT";

}  // namespace kova
