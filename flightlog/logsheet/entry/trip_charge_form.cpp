// One charge for the whole trip, with the costs that come on top of it and the tax.

#include "flightlog/field_rules.h"
#include "flightlog/logsheet/entry/cost_form.h"
#include "flightlog/logsheet/entry/entry_screens.h"
#include "flightlog/logsheet/entry/trip_costs.h"
#include "toolkit/values/numbers.h"

namespace kova {
namespace {

constexpr int costCount = flaggedCostItems.size();

/// Each of the costs has two fields: its amount, and whether it is charged.
enum ChargeField { Basis = 1, Rate, Charge, FirstAmount, TaxPercent = FirstAmount + 2 * costCount };

// Costs count from 1, and the three fixed fields come first: cost 1 has its amount in field 4 and
// its flag in field 5, cost 2 has fields 6 and 7. TaxPercent is the number after the last flag.
constexpr int amountField(int cost) {
    return FirstAmount + 2 * (cost - 1);
}

constexpr int flagField(int cost) {
    return amountField(cost) + 1;
}

// The order of flaggedCostItems decides which item a cost number means, on the screen as well as
// in store.
constexpr PackedField itemOf(int cost) {
    return TripHdr::cost(flaggedCostItems.at(cost - 1));
}

// Only the fields numbered 1 to 3 are laid out here; the constructor adds the others.
constexpr std::array<FieldDef, 3> chargeFields{{
    {10, 15, 1, FieldKind::Code},
    {11, 15, 5, FieldKind::Number},
    {12, 15, 8, sixDigitMoney},
}};

constexpr FormLayout chargeLayout{
    .screenId = ScreenId::TripCharge,
    .fields = chargeFields,
    .keyLine = "F2=Help  F4=Next Screen  F5=Previous Screen  F10=Done",
    .keyMask = "X0X00XXXX02",
    .helpTopics = true,
};

constexpr int sumWidth = 8;

/// Older files have "H" for the flight hour, and "M" or "D" for the company's unit of distance.
char currentLetter(ChargeBasis basis, DistUnit unit) {
    // The result is what the basis field shows, and store writes that letter back, so an older
    // trip takes on the current letter once it is stored from here.
    const char letter = static_cast<char>(basis);
    if (letter == 'H') return static_cast<char>(ChargeBasis::FlightHour);
    return letter == 'M' || letter == 'D' ? static_cast<char>(unit) : letter;
}

void showNumber(Field& field, double number) {
    // Zero or less leaves the field as it was, which is blank on a new form. The text is cut to
    // the field's length.
    if (number > 0) field.setValue(number, mid(decimalText(static_cast<float>(number)), 1, field.length));
}

// Entry screen for a charge on the trip as a whole. The constructor fills the form from the trip,
// run hands control to the form, and the form calls back into inpHook3 and fldCalc to keep the
// charge, tax and total current. store then copies the fields into the header and the extension.
class TripChargeEntry : private CostEntry {
public:
    explicit TripChargeEntry(Logsheet& sheet) : CostEntry(sheet, chargeLayout), totals_(legTotals(trip_)) {
        // The form keeps a pointer to bases_, so this object has to stay in place while the form
        // is in use.
        form_[Basis].codes = &bases_;
        loadCharge();
        // Field numbers follow the order of the add calls. Each cost must add its amount and then
        // its flag, and the tax percentage must come after the last cost, or the ChargeField
        // numbers point at the wrong fields.
        for (int cost = 1; cost <= costCount; ++cost) addCost(cost);
        showNumber(form_.add({22, 42, 4, FieldKind::Number}),
                   trip_.header.amount(TripHdr::cost(CostItem::TaxPercent)));
        markLoaded();
        // The fuel cost goes to the first cost's amount, which relies on fuel leading
        // flaggedCostItems.
        showFuelCost(amountField(1), totals_.fuelCost);
    }

    Key run() {
        showEntryScreen(sheet_, "FLOG6.OUT");
        form_.console().printAt(9, 7, Clr::Data, "Trip Charge:");
        form_.console().printAt(9, 64, Clr::Data, "Charge (Y/N)");
        return form_.fldInput();
    }

private:
    void loadCharge() {
        const TripXHdr& extension = trip_.extension;
        const LegChargeSettings& usual = sheet_.chargeSettings;
        // Basis and rate fall back separately: a trip that has a stored basis but no rate keeps
        // its basis and takes the usual rate.
        const ChargeBasis basis =
            extension.isBlank(TripXHdr::chargeBasis) ? usual.basis : extension[TripXHdr::chargeBasis];
        form_[Basis].text = currentLetter(basis, sheet_.program.company.distUnit);
        showNumber(form_[Rate], extension.isBlank(TripXHdr::rate)
                                    ? amountOf(usual.rate, sheet_.program.money())
                                    : extension.amount(TripXHdr::rate));
        showAmount(Charge, trip_.header.amount(TripHdr::cost(CostItem::TripCharge)));
    }

    /// Item n is on row 9 + n, which leaves the row of the miscellaneous costs to their heading.
    void addCost(int cost) {
        const int row = 9 + static_cast<int>(flaggedCostItems.at(cost - 1));
        form_.add({row, 56, 7, sixDigitMoney});
        form_.add({row, 70, 1, FieldKind::YesNo});
        showAmount(amountField(cost), trip_.header.amount(itemOf(cost)));
        showFlag(flagField(cost), cost);
    }

    ChargeBasis basis() const { return static_cast<ChargeBasis>(form_[Basis].text.front()); }

    /// The form begins at the basis, once it has drawn every field as an input.
    void inpHook3(Form& /*form*/, int field) override {
        if (field != Basis) return;
        applyRate();
        showSums();
    }

    // A new basis or rate changes the charge, but an entry in another field can still change the
    // sums, so those are redrawn each time.
    Verdict fldCalc(Form& /*form*/, const CheckedField& field) override {
        if (field.number == Basis || field.number == Rate) applyRate();
        showSums();
        return Verdict::Accepted;
    }

    /// A charge that comes from the rate is not typed.
    void applyRate() {
        const RatedCharge charge = ratedCharge(basis(), form_[Rate].value, totals_);
        // Padding to 7 characters, the length of "/flt hr", lets a shorter unit or none at all
        // erase the one before.
        form_.console().printAt(11, 21, Clr::Data, leftJustify(charge.perUnit, 7));
        // With no basis, no rate or nothing flown there is no computed charge. The field becomes
        // an input again and keeps the amount it had.
        if (charge.amount <= 0) return form_.showBracketed(Charge);
        showAmount(Charge, charge.amount);
        form_.showCaption(Charge);
    }

    TripCharge entered() const {
        TripCharge trip{.charge = form_[Charge].value, .taxPercent = form_[TaxPercent].value};
        for (int cost = 1; cost <= costCount; ++cost) {
            // Anything but "Y", a blank included, counts as not charged.
            trip.costs.at(cost - 1) = {form_[amountField(cost)].value, form_[flagField(cost)].text == "Y"};
        }
        return trip;
    }

    Money sumOf(double amount) const { return dolDec(amount, sumWidth, sheet_.program.money()); }

    void showSums() {
        const auto show = [&](int row, const Money& sum) {
            form_.console().printAt(row, 55, Clr::Data, leftJustify(sum.text, sumWidth + 2));
        };
        const TripCharge trip = entered();
        const Money tax = sumOf(trip.tax());
        show(22, tax);
        // Adds the tax as dolDec returned it, so the total agrees with the tax shown above it and
        // with the one that store saves.
        show(23, sumOf(trip.beforeTax() + tax.value));
    }

    void store() override {
        TripHdr& header = trip_.header;
        markExtension();
        trip_.extension.set(TripXHdr::chargeBasis, basis());
        storeAmount(trip_.extension, TripXHdr::rate, Rate);
        storeAmount(header, TripHdr::cost(CostItem::TripCharge), Charge);
        // The cost number also selects the stored include flag. Reordering flaggedCostItems would
        // therefore attach the flags of stored trips to other costs.
        for (int cost = 1; cost <= costCount; ++cost) {
            storeAmount(header, itemOf(cost), amountField(cost));
            trip_.extension.set(TripXHdr::includeFlag(cost), form_[flagField(cost)].text);
        }
        storeAmount(header, TripHdr::cost(CostItem::TaxPercent), TaxPercent);
        const TripCharge trip = entered();
        // These two items have no field of their own here and are derived again from the entries
        // on each store.
        header.set(TripHdr::cost(CostItem::Miscellaneous), static_cast<float>(trip.miscellaneous()));
        header.set(TripHdr::cost(CostItem::Tax), static_cast<float>(sumOf(trip.tax()).value));
    }

    LegFigures totals_;
    ListCodes bases_ = chargeBasisCodes({chargeFields[0].row + 1, chargeFields[0].col});
};

}  // namespace

Key tripChgScr(Logsheet& sheet) {
    return TripChargeEntry(sheet).run();
}

}  // namespace kova
