#pragma once

// The fields of the leg screen, and the items of a leg's record that they stand for.

#include "flightlog/logsheet/entry/leg_rules.h"
#include "toolkit/forms/form.h"

namespace kova {

class LegFields {
public:
    LegFields(bool hobbsMode, const Settings& settings) : hobbsMode_(hobbsMode), settings_(settings) {}

    /// Gives an empty form the fields of a leg, all in one screen column.
    void setLegScr(Form& form, int col) const;
    /// Fills the fields from a leg.
    void recToScr(Form& form, const TripLeg& leg) const;
    /// The leg with what the fields hold. An item that is shown rounded keeps its value until it is retyped.
    TripLeg withFields(TripLeg leg, const Form& form) const;

private:
    void load(Field& field, int number, const TripLeg& leg) const;

    bool hobbsMode_;
    const Settings& settings_;
};

}  // namespace kova
