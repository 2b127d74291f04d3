#pragma once

// The three forms in which a trip's costs are entered. Each returns the key that ended it.

#include "flightlog/logsheet/entry/stored_fields.h"
#include "flightlog/logsheet/logsheet.h"

namespace kova {

/// The trip's costs as seven totals.
Key fuelCostScr(Logsheet& sheet);
/// One charge for the whole trip, and the costs that come on top of it.
Key tripChgScr(Logsheet& sheet);
/// Which costs are charged, and then the costs of each leg.
Key legCostScr(Logsheet& sheet);

/// What those forms have in common. Where a stored trip's form is left as it was found, nothing is stored.
class CostEntry : protected FormHooks {
public:
    CostEntry(const CostEntry&) = delete;
    CostEntry& operator=(const CostEntry&) = delete;

protected:
    CostEntry(Logsheet& sheet, const FormLayout& layout);

    /// Copies the fields into the trip.
    virtual void store() = 0;

    Verdict fldValidate(Form& form, const CheckedField& field) override;

    /// Takes the fields as they are now for what the trip holds.
    void markLoaded() { asLoaded_ = FormTexts(form_); }
    void showAmount(int field, double amount);
    /// The legs' fuel costs, where there are any, replace whatever the field holds.
    void showFuelCost(int field, double fuelCost);
    /// Include flag n, or its default while the trip has none.
    void showFlag(int field, int flag);

    /// An amount that is shown rounded keeps its value until it is retyped.
    template <class Layout>
    void storeAmount(Layout& record, PackedField item, int field) const {
        if (asLoaded_.changed(form_, field) || record.isBlank(item)) {
            record.set(item, storedAmount(form_[field]));
        }
    }
    /// Gives the trip extension records, and notes in them how its costs were entered.
    void markExtension();

    Logsheet& sheet_;
    Trip& trip_;
    Form form_;

private:
    void scrToRec(Form& form) override;

    FormTexts asLoaded_;
};

}  // namespace kova
