#pragma once

#include <string>
#include <vector>

#include "flightlog/databases/crew_hooks.h"
#include "flightlog/logsheet/logsheet.h"

namespace kova {

/// The upper part of the crew screen: six crewmembers with their duty times.
class DutyForm : private FormHooks {
public:
    /// Takes its fields from the trip's header, which it never changes.
    explicit DutyForm(const Logsheet& sheet);
    DutyForm(const DutyForm&) = delete;
    DutyForm& operator=(const DutyForm&) = delete;

    /// Lets the user fill the form in, and returns the key that left it.
    Key edit();
    /// A header with the crew slots as the form has them.
    TripHdr storedIn(TripHdr header) const;
    /// The code and name of each crewmember on the form, for the grid to choose from.
    std::vector<std::string> pickList() const;

private:
    Verdict fldValidate(Form& form, const CheckedField& field) override;
    Verdict fldCalc(Form& form, const CheckedField& field) override;

    void load(const TripHdr& header);
    /// Shows the name and title of a slot's crewmember.
    void crewNameRow(int slot);
    void copyFirstSlot(int slot, bool codeChanged);
    void workOutDutyTime(int slot);

    TripKeep& program_;
    CrewHooks crewHooks_;
    TableCodes crewCodes_;
    Form form_;
};

}  // namespace kova
