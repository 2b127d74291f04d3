/*
 * Cuts a charge-to text by fixed widths into company and department, tests both against the wanted
 * ones, and forms the key, caption or name that a report groups by. The wanted filters are trimmed
 * once, in the constructor, and each part is trimmed as it is compared.
 */
#include "reports/common/departments.h"

#include <algorithm>

namespace kova {
namespace {

// For an empty or all-blank text the search gives npos, and npos + 1 wraps to 0, so the result is
// empty.
std::string_view withoutTrailingBlanks(std::string_view text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// `wanted` must come already trimmed; an all-blank filter is empty by then and lets every part
// pass.
bool passes(std::string_view part, std::string_view wanted) {
    return wanted.empty() || withoutTrailingBlanks(part) == wanted;
}

}  // namespace

Departments::Departments(const Selection& selection, const PaxWidths& widths)
    : selection_(selection),
      widths_(widths),
      companyWanted_(withoutTrailingBlanks(selection.compFilter)),
      departmentWanted_(withoutTrailingBlanks(selection.deptFilter)) {}

bool Departments::passesSomeFilter(std::string_view text) const {
    return passes(companyOf(text), companyWanted_) && passes(departmentOf(text), departmentWanted_);
}

std::string_view Departments::chgToKey(std::string_view text) const {
    if (byCompany()) return companyOf(text);
    return byDepartment() ? departmentOf(text) : text;
}

// With both parts in the key, the company keeps its padding, so the slashes of successive captions
// line up.
std::string Departments::caption(std::string_view key) const {
    return paxCoDept() ? trimRight(join(companyOf(key), '/', departmentOf(key))) : trim(key);
}

std::string Departments::name(std::string_view key) const {
    if (isBlank(key)) return std::string(noDepartment);
    return paxCoDept() ? join(trim(companyOf(key)), '/', trim(departmentOf(key))) : std::string(key);
}

// A selection without aircraft gives "AUTHORIZER" too, since all_of holds for an empty range.
std::string_view departmentCaption(const Selection& selection) {
    const auto authorized = [](const AircraftRec& aircraft) {
        return aircraft[AircraftRec::chargeToMode] == "A";
    };
    return std::ranges::all_of(selection.aircraft, authorized) ? "AUTHORIZER" : "DEPARTMENT";
}

}  // namespace kova
