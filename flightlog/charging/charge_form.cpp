/*
 * Shows the charge settings of an open leg and stores what the user accepts: five fields when the
 * leg is charging, otherwise the party's code alone. The constructor fills the fields from the
 * leg, fldValidate() keeps mode_ and the party field in step during entry, and store() writes
 * everything back unless F10 ended the form. Until store() runs, the chosen mode lives only in
 * mode_, and the leg keeps its old settings.
 */
#include "flightlog/charging/charge_form.h"

#include <array>

#include "flightlog/charging/charge_party.h"
#include "flightlog/charging/leg_settings.h"
#include "flightlog/charging/party_codes.h"
#include "flightlog/field_rules.h"
#include "flightlog/prompts.h"

namespace kova {
namespace {

// The entries stand in the order of ChargeField, which counts from 1, so Party, number 4, is the
// fourth. A change to one needs the same change to the other.
constexpr std::array<FieldDef, 5> allFields{{
    {7, settingsCol, 1, FieldKind::Code},
    {8, settingsCol, 8, FieldKind::Text},
    {9, settingsCol, 1, FieldKind::Code},
    {10, settingsCol, 5, FieldKind::Code},
    {11, settingsCol, 8, FieldKind::Money},
}};
constexpr FormLayout allSettings{
    .screenId = ScreenId::ChargeSettings,
    .fields = allFields,
    .keyLine = "F2=Help     F3=Save/Pax Entry     F4=Save/Leg Type     F10=Done",
    .keyMask = "XX00XXXXX02XX",
    .helpTopics = true,
};

// The three empty entries keep Party at number 4, so that the same field numbers serve both
// layouts. There is no DirectCosts here, and the settings other than the party must not be
// touched.
constexpr std::array<FieldDef, 4> partyFields{{{}, {}, {}, {11, settingsCol, 5, FieldKind::Code}}};
constexpr FormLayout partyOnly{
    .screenId = ScreenId::ChargeSettings,
    .fields = partyFields,
    .keyLine = "F2=Help     F3/ENTER=Save/Pax Entry     F4=Save/Leg Type     F10=Done",
    .keyMask = "XX00XXXXX01XX",
    .helpTopics = true,
};

constexpr int pickListCol = 44;

constexpr int numberOf(ChargeField field) {
    return static_cast<int>(field);
}

class ChargeForm : public FormHooks {
public:
    // The form gets this object as its hooks and the leg is held by reference, so neither may move
    // or go away while the form is in use.
    explicit ChargeForm(OpenLeg& leg)
        : leg_(leg),
          program_(leg.program()),
          form_(program_.station.form(leg.charging() ? allSettings : partyOnly, this)),
          modes_({10, pickListCol}, program_.company.quoteClients || leg.settings.mode == ChargeTo::Client),
          parties_(program_, 13, 12),
          mode_(leg.settings.mode) {
        field(ChargeField::Party).setText(leg.settings.partyCode);
        field(ChargeField::Party).codes = parties_.forMode(mode_);
        if (leg.charging()) fillSettings();
    }

    Key run(ChargeField start) {
        Key key = form_.fldEntry(numberOf(start)).key;
        // F10 leaves even without a party. Any other key brings the user back to the party field
        // until it is filled, if the mode names one.
        while (key != Key::F10 && namesParty(mode_) && field(ChargeField::Party).isBlank()) {
            flogMsg(program_.console,
                    join("You must Select an ", mode_ == ChargeTo::Client ? "Client" : "Authorizer"),
                    messageRow, Clr::Error, MessageWait::Prompted);
            key = form_.fldEntry(numberOf(ChargeField::Party)).key;
        }
        if (key != Key::F10) store();
        form_.cover();
        // Enter ends the form as F3 does, so the caller need not know it.
        return key == Key::Enter ? Key::F3 : key;
    }

private:
    Field& field(ChargeField which) { return form_[numberOf(which)]; }

    void fillSettings() {
        const LegChargeSettings& settings = leg_.settings;
        field(ChargeField::Basis).setText(textOf(settings.basis));
        field(ChargeField::Basis).codes = &bases_;
        field(ChargeField::Rate).setText(settings.rate);
        field(ChargeField::Mode).setText(textOf(settings.mode));
        field(ChargeField::Mode).codes = &modes_;
        field(ChargeField::DirectCosts).setText(settings.directCosts);
    }

    Verdict fldValidate(Form& form, const CheckedField& checked) override {
        if (checked.number == numberOf(ChargeField::Rate)) return checkRate(form, checked.number);
        // Taken as soon as the mode is checked, so that the party field has the right list of
        // codes when the user gets there.
        if (checked.number == numberOf(ChargeField::Mode)) takeMode();
        return Verdict::Accepted;
    }

    /// The party's code is asked for only where there is one, and an authorizer's is no client's.
    void takeMode() {
        const ChargeTo before = mode_;
        // A blank field leaves the mode that was last accepted.
        if (!field(ChargeField::Mode).isBlank()) mode_ = letterIn<ChargeTo>(field(ChargeField::Mode));
        Field& party = field(ChargeField::Party);
        party.codes = parties_.forMode(mode_);
        // Passing through the mode field without a change keeps the party's code; going from
        // Client to Authorizer clears it.
        if (mode_ != before || !namesParty(mode_)) party.clear();
        if (namesParty(mode_)) {
            form_.showBracketed(numberOf(ChargeField::Party));
        } else {
            form_.showCaption(numberOf(ChargeField::Party));
        }
    }

    void store() {
        LegChargeSettings& settings = leg_.settings;
        // Compared before the next line overwrites the old mode.
        const bool modeChanged = mode_ != settings.mode;
        settings.mode = mode_;
        if (!namesParty(mode_)) field(ChargeField::Party).clear();
        settings.partyCode = field(ChargeField::Party).text;
        if (leg_.charging()) storeRates();
        // This reads the mode and party code from the leg, so both must be stored by now. It also
        // runs when the mode is unchanged but has a party, as the code may be a new one.
        if (modeChanged || hasParty(mode_)) paxChgFill(program_, leg_);
    }

    /// A setting that is stored blank is inherited when the leg is next loaded, so none is left blank here.
    void storeRates() {
        LegChargeSettings& settings = leg_.settings;
        const auto basis = letterIn<ChargeBasis>(field(ChargeField::Basis));
        // A blank basis changes nothing: the leg keeps the one it had.
        if (basis != settings.basis && basis != ChargeBasis::None) {
            settings.basis = basis;
            // The basis of a trip charge goes with the trip's own rate, which would not fit another.
            Trip& trip = leg_.sheet.trip;
            if (costFormOf(trip) != CostForm::TripCharge) trip.extension.set(TripXHdr::chargeBasis, basis);
        }
        const Field& rate = field(ChargeField::Rate);
        if (rate.text != settings.rate) settings.rate = rate.isBlank() ? std::string(zeroRate) : rate.text;
        settings.directCosts = field(ChargeField::DirectCosts).text;
    }

    OpenLeg& leg_;
    TripKeep& program_;
    Form form_;
    ListCodes bases_ = chargeBasisCodes({8, pickListCol});
    ChargeToCodes modes_;
    PartyCodes parties_;
    ChargeTo mode_;  ///< as last accepted
};

}  // namespace

// The charges are worked out again after F10 too, then from the settings as they were before.
Key paxChgScreen(OpenLeg& leg, ChargeField start) {
    const Key key = ChargeForm(leg).run(start);
    recharge(leg);
    return key;
}

}  // namespace kova
