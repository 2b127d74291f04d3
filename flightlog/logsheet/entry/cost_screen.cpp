// The cost screen, what its forms share, and the simplest of them.

#include "flightlog/charging/pax_grid.h"
#include "flightlog/logsheet/entry/cost_form.h"
#include "flightlog/logsheet/entry/entry_screens.h"
#include "flightlog/prompts.h"

namespace kova {
namespace {

constexpr FormLayout fuelLayout{
    .screenId = ScreenId::FuelCosts,
    .keyLine = "F4=Next Screen  F5=Previous Screen  F10=Done",
    .keyMask = "X0X00XXXX02",
    .helpTopics = true,
};

/// Field n is cost item n.
class FuelCostEntry : private CostEntry {
public:
    explicit FuelCostEntry(Logsheet& sheet) : CostEntry(sheet, fuelLayout) {
        for (int item = 1; item <= static_cast<int>(CostItem::Miscellaneous); ++item) {
            form_.add({10 + item, 42, 8, sixDigitMoney});
            showAmount(item, trip_.header.amount(TripHdr::costItem(item)));
        }
        // Taken before the legs' fuel cost is shown. If that cost differs from the stored one, the
        // field counts as changed and is stored although the user typed nothing.
        markLoaded();
        showFuelCost(1, legTotals(trip_).fuelCost);
    }

    Key run() {
        showEntryScreen(sheet_, "FLOG5.OUT");
        form_.console().printAt(7, 10, Clr::Status,
                                "The FUEL/OIL costs have been calculated from the leg entries.");
        return form_.fldInput();
    }

private:
    void store() override {
        for (int item = 1; item <= form_.fldCount(); ++item) {
            storeAmount(trip_.header, TripHdr::costItem(item), item);
        }
    }
};

// The fuel and oil form returns at once, so passenger charges are updated only after the other
// two. That update also needs at least one leg and a trip that is new or changed.
Key enterCosts(Logsheet& sheet) {
    const Company& company = sheet.program.company;
    if (company.costForm() == CostForm::FuelAndOil) return fuelCostScr(sheet);
    const Key key = company.costForm() == CostForm::PerLeg ? legCostScr(sheet) : tripChgScr(sheet);
    if (company.chgPax && sheet.trip.legCount() > 0 && hasEntries(sheet)) updPaxChg(sheet);
    return key;
}

}  // namespace

CostEntry::CostEntry(Logsheet& sheet, const FormLayout& layout)
    : sheet_(sheet), trip_(sheet.trip), form_(sheet.program.station.form(layout, this)) {}

Verdict CostEntry::fldValidate(Form& form, const CheckedField& field) {
    return checkAmount(form, field);
}

void CostEntry::scrToRec(Form& form) {
    // A new trip is stored even if no field was touched. For a stored trip one changed text is
    // enough to call store(), where storeAmount then decides field by field.
    if (sheet_.mode == LogMode::Add || asLoaded_.changed(form)) store();
    sheet_.noteStores();
}

void CostEntry::showAmount(int field, double amount) {
    fmtFieldMoney(form_[field], amount, sheet_.program.money());
}

void CostEntry::showFuelCost(int field, double fuelCost) {
    // With no fuel cost from the legs the field is left alone, so an amount entered by hand
    // survives.
    if (fuelCost > 0) showAmount(field, fuelCost);
}

void CostEntry::showFlag(int field, int flag) {
    const TripXHdr& extension = trip_.extension;
    // Judged for the flags as a whole: a trip either uses its own or takes all of them from the
    // default. With "YYN", flag 3 is "N".
    const bool hasFlags = !extension.isBlank(TripXHdr::includeFlags);
    form_[field].setText(mid(hasFlags ? extension[TripXHdr::includeFlags] : sheet_.inclDefault, flag, 1));
}

void CostEntry::markExtension() {
    trip_.header.set(TripHdr::extensionMark, 'X');
    // Keeps the company's options as they are now, so the trip records under which ones its costs
    // were entered.
    trip_.extension.set(TripXHdr::costOptions, sheet_.program.company.costOptions);
}

Key fuelCostScr(Logsheet& sheet) {
    return FuelCostEntry(sheet).run();
}

EntryScreen costScreen(Logsheet& sheet) {
    Console& console = sheet.program.console;
    while (true) {
        // Each pass builds the form anew from the trip, so after a refusal the user sees what the
        // last pass stored.
        const Key key = enterCosts(sheet);
        if (key == Key::F5) return EntryScreen::Crew;
        // Both keys lead on to the passengers, but only if the trip has a leg; otherwise the
        // message is shown and the costs are asked for again.
        if (key == Key::F1 || key == Key::F4) {
            if (sheet.trip.legCount() > 0) return EntryScreen::Passengers;
            flogMsg(console, "You may Not Proceed Further Because No Legs Exist For This Trip!", messageRow,
                    Clr::Error, MessageWait::Prompted);
        } else {
            // Reached by whatever other key ends a form. When savePrompt returns false, the beep
            // marks the return to the costs.
            if (savePrompt(sheet)) return EntryScreen::Done;
            console.beep();
        }
    }
}

}  // namespace kova
