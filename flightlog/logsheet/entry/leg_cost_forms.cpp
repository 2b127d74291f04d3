// Costs leg by leg: first which kinds of cost are charged, then five legs side by side.

#include "flightlog/logsheet/entry/cost_form.h"
#include "flightlog/logsheet/entry/entry_screens.h"
#include "flightlog/logsheet/entry/leg_columns.h"
#include "flightlog/logsheet/entry/trip_costs.h"

namespace kova {
namespace {

constexpr int itemCount = TripXLeg::costItem.count;
constexpr LegColumns columns{.headingRow = 9, .firstCol = 20, .spacing = 10};

// Item 1 stands on row 10, right under the headings. The flags and the legs' amounts share these
// rows, so they line up.
constexpr int rowOf(int item) {
    return columns.headingRow + item;
}

constexpr FormLayout includeLayout{
    .screenId = ScreenId::IncludeCosts,
    .keyLine = "F1=Continue  F4=Next Screen  F5=Previous Screen  F10=Done",
    .keyMask = "00X00XXXX02",
    .helpTopics = true,
};

constexpr FormLayout legLayout{
    .screenId = ScreenId::LegCosts,
    .keyLine = "F1=Next Leg  F3=Prev Leg  F4=Next Screen  F5=Prev Screen  F10=Done",
    .keyMask = "00000XXXX02",
    .helpTopics = true,
};

/// Field n says whether cost item n is charged.
class IncludeEntry : private CostEntry {
public:
    explicit IncludeEntry(Logsheet& sheet) : CostEntry(sheet, includeLayout) {
        for (int item = 1; item <= itemCount; ++item) {
            form_.add({rowOf(item), columns.firstCol, 1, FieldKind::YesNo});
            showFlag(item, item);
        }
        // Defaults shown for a trip without flags count as loaded too, so looking at them does not
        // store them.
        markLoaded();
    }

    Key run() {
        showEntryScreen(sheet_, "FLOG7.OUT");
        return form_.fldInput();
    }

    /// Draws the screen with the flags out of the legs' way.
    void showAside() {
        Console& console = form_.console();
        showEntryScreen(sheet_, "FLOG7.OUT");
        // Clears columns 15 to 29 of the heading row. The flags move from column 20 to 17, because
        // the first leg's amounts need that space.
        console.printAt(columns.headingRow, 15, Clr::Status, blanks(15));
        for (const Field& flag : form_.fields()) console.printAt(flag.row, 17, Clr::Caption, flag.text);
    }

    // Public, unlike in the other forms, because legCostScr also calls it directly. Besides the
    // flags it stores the charge basis and rate from the logsheet's settings.
    void store() override {
        const LegChargeSettings& usual = sheet_.chargeSettings;
        TripXHdr& extension = trip_.extension;
        markExtension();
        extension.set(TripXHdr::chargeBasis, usual.basis);
        extension.set(TripXHdr::rate, static_cast<float>(amountOf(usual.rate, sheet_.program.money())));
        for (int item = 1; item <= itemCount; ++item) {
            extension.set(TripXHdr::includeFlag(item), form_[item].text);
        }
    }
};

/// Field n is cost item n of one leg.
class LegCostEntry : private CostEntry {
public:
    LegCostEntry(Logsheet& sheet, int legNo, int current)
        : CostEntry(sheet, legLayout), legNo_(legNo), col_(columns.col(legNo, current)) {
        // The current leg's fields begin one column further left: as current leg, leg 2 has its
        // column at 30 and its fields at 29.
        const int fieldCol = legNo == current ? col_ - 1 : col_;
        for (int item = 1; item <= itemCount; ++item) {
            form_.add({rowOf(item), fieldCol, 8, sixDigitMoney});
            showAmount(item, costs().amount(TripXLeg::costItem(item)));
        }
        markLoaded();
    }

    void show() {
        columns.showHeading(form_.console(), legNo_, col_);
        form_.cover();
    }

    Key run() {
        // Shown only for the leg being entered, and after markLoaded, so a cost that differs from
        // the stored one counts as a change. Legs that merely stand beside it show their stored
        // amounts.
        showFuelCost(1, legFigures(trip_, legNo_).fuelCost);
        columns.showCurrentHeading(form_.console(), legNo_, col_);
        return form_.fldInput();
    }

private:
    // Looked up by legNo_, which must be set before the constructor's body fills the fields.
    TripXLeg& costs() { return trip_.leg(legNo_).extension; }

    void store() override {
        for (int item = 1; item <= itemCount; ++item) storeAmount(costs(), TripXLeg::costItem(item), item);
    }

    int legNo_;
    int col_;
};

Key enterLegCosts(Logsheet& sheet, IncludeEntry& flags) {
    const int legCount = sheet.trip.legCount();
    for (int legNo = 1;;) {
        // Everything is redrawn for each leg, and the forms are built afresh from the trip, so a
        // leg just left shows its stored amounts. The other legs are drawn first, as run() stays
        // in the current one until a key ends it.
        flags.showAside();
        for (const int other : LegColumns::others(legNo, legCount)) LegCostEntry(sheet, other, legNo).show();
        const Key key = LegCostEntry(sheet, legNo, legNo).run();
        // On the last leg F1 is returned to the caller, and costScreen then goes on to the
        // passengers as it does for F4.
        if (key == Key::F1 && legNo < legCount) {
            ++legNo;
        } else if (key == Key::F3) {
            // On leg 1 this stays at leg 1.
            legNo = std::max(legNo - 1, 1);
        } else {
            return key;
        }
    }
}

}  // namespace

Key legCostScr(Logsheet& sheet) {
    IncludeEntry flags(sheet);
    const Key flagsKey = flags.run();
    // Only F1 leads on to the legs. Without legs F1 is returned as it is, and costScreen tells the
    // user that the trip has none.
    if (flagsKey != Key::F1 || sheet.trip.legCount() == 0) return flagsKey;

    const Key key = enterLegCosts(sheet, flags);
    // Asked after the legs' forms have stored their fields, so that changes made there count. A
    // stored trip that was only looked at keeps its flags and sums.
    if (hasEntries(sheet)) {
        flags.store();  // the legs' costs are saved only with a trip that has extension records
        addUpLegCosts(sheet.trip);
    }
    return key;
}

}  // namespace kova
