#pragma once

#include <array>
#include <optional>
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
    /// The value and text of a field.
    struct FieldEntry {
        double value = 0;
        std::string text;
    };
    /// The fields of a slot that it takes from slot 1: duty on, duty off, duty time and position digit.
    using SlotTimes = std::array<FieldEntry, 4>;
    /// Slot 1's times in another slot, brought there by a code that is no crewmember's.
    struct BroughtTimes {
        int slot = 0;
        std::string code;
        SlotTimes replaced;  ///< what the slot held before
    };

    Verdict fldValidate(Form& form, const CheckedField& field) override;
    Verdict fldCalc(Form& form, const CheckedField& field) override;

    void load(const TripHdr& header);
    /// Shows the name and title of a slot's crewmember.
    void crewNameRow(int slot);
    void copyFirstSlot(int slot, bool codeChanged);
    void returnBroughtTimes();
    SlotTimes timesOf(int slot) const;
    void setTimes(int slot, const SlotTimes& times);
    void workOutDutyTime(int slot);

    TripKeep& program_;
    CrewHooks crewHooks_;
    TableCodes crewCodes_;
    Form form_;
    std::optional<BroughtTimes> brought_;
};

}  // namespace kova
