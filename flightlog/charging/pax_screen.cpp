// The passenger screen: for each leg its type, its charge settings and its passengers.

#include <algorithm>

#include "flightlog/charging/charge_form.h"
#include "flightlog/charging/charge_party.h"
#include "flightlog/charging/leg_settings.h"
#include "flightlog/charging/pax_form.h"
#include "flightlog/logsheet/entry/entry_screens.h"
#include "flightlog/prompts.h"
#include "toolkit/screen/box.h"
#include "toolkit/screen/glyphs.h"
#include "toolkit/tables/browser.h"
#include "toolkit/values/numbers.h"

namespace kova {
namespace {

constexpr Box helpWindow{
    .area = {4, 3, 12, 38}, .ink = Clr::Label, .fill = Fill::Explode, .title = "Help Window", .titleCol = 14};

/// The leg types as a table to choose from.
Table legTypePick(TripKeep& program) {
    return {program.console,
            program.files,
            {.fileName = std::string(legTypesFile),
             .recLen = LegTypeRec::length,
             .fields = {{LegTypeRec::title}},
             .sortFld = 0,
             .view = {.row = 5, .col = 26, .height = legTypeCount}}};
}

std::string legTypeKeys(bool charging) {
    const std::string gap = blanks(charging ? 4 : 5);
    return join(glyph::arrowUp, glyph::arrowDown, gap, "F1=Next Leg", gap, "F3=Prev Leg", gap, "F4=Next", gap,
                "F5=Prev", charging ? gap + "F7=Rates" : "", gap, "F10=Done");
}

/// Tells the user which legs have no type, and returns the first of them.
std::optional<int> chkLegTypes(const Logsheet& sheet) {
    std::optional<int> first;
    std::string list;
    for (int legNo = 1; legNo <= sheet.trip.legCount(); ++legNo) {
        if (isLegType(sheet.trip.leg(legNo).record[TripLeg::legType])) continue;
        list += join(first ? "," : "", numberText(legNo));
        first = first.value_or(legNo);
    }
    if (!first) return std::nullopt;
    const std::string legs = contains(list, ',') ? join("Legs", list, " have") : join("Leg", list, " has");
    flogMsg(sheet.program.console, legs + " no TYPE OF FLIGHT defined...You must define the Type of Leg!",
            messageRow, Clr::Error, MessageWait::Prompted);
    return first;
}

/// Empties every row.
void paxClear(PaxGrid& grid) {
    std::ranges::fill(grid.rows, PaxRow());
}

/// Gives a new leg the passengers and settings of the one before it. Whoever was charged point to point there
/// has paid for the whole way.
void copyPreviousLeg(OpenLeg& leg) {
    ChargedLeg previous = paxLoad(leg.sheet, leg.legNo - 1);
    previous.settings.rate = inheritedSettings(leg.sheet, leg.legNo).rate;
    if (costFormOf(leg.sheet.trip) != CostForm::FuelAndOil) {
        previous.settings.directCosts = leg.settings.directCosts;
    }
    for (PaxRow& row : previous.grid.rows) {
        if (row.method != ChargeMethod::PointToPoint) continue;
        row.method = ChargeMethod::Exempt;
        row.finalDestination = PaxRow().finalDestination;
    }
    previous.grid.rows.resize(std::max(previous.grid.rows.size(), leg.grid.rows.size()));
    leg.settings = std::move(previous.settings);
    leg.grid = std::move(previous.grid);
}

/// Charges a leg that keeps its passengers in the same way as the one before it.
void followPreviousLeg(OpenLeg& leg) {
    LegChargeSettings settings = inheritedSettings(leg.sheet, leg.legNo);
    const bool sameMode = settings.mode == leg.settings.mode;
    settings.directCosts = leg.settings.directCosts;
    if (sameMode) settings.partyCode = leg.settings.partyCode;
    leg.settings = std::move(settings);
    if (!sameMode) paxChgFill(leg.program(), leg);
}

class PaxScreen {
public:
    explicit PaxScreen(Logsheet& sheet)
        : sheet_(sheet),
          console_(sheet.program.console),
          types_(sheet.program.legTypes),
          rates_(tripRates(sheet)),
          leg_{{}, sheet, rates_} {}

    EntryScreen run() {
        Leaving leaving;
        while (!leaving) leaving = visitLeg();
        return *leaving;
    }

private:
    /// The screen that is to follow; nothing while the user stays, perhaps at another leg.
    using Leaving = std::optional<EntryScreen>;

    Leaving visitLeg() {
        openLeg();
        bool ratesWanted = false;
        if (typeWanted_ || !isLegType(leg_.legType())) {
            const TableChoice choice = askLegType();
            if (choice.key != Key::Enter && choice.key != Key::F7) return leaveLeg(choice.key);
            takeLegType(choice.row.number);
            ratesWanted = choice.key == Key::F7 && leg_.charging();
        }
        legTypeLine(leg_);
        if (leg_.seats() > 0 && types_.takesNames(leg_.legType())) return enterLeg(ratesWanted);
        flogMsg(console_,
                leg_.seats() == 0
                    ? "No Seats Are Available for this aircraft"
                    : "This Flight Type has been defined under System Options for no passenger input",
                messageRow, Clr::Status, MessageWait::Prompted);
        return leaveLeg(Key::F6);
    }

    void openLeg() {
        furthestLeg_ = std::max(furthestLeg_, leg_.legNo);
        static_cast<ChargedLeg&>(leg_) = paxLoad(sheet_, leg_.legNo);
        leg_.top = leg_.passenger = 1;
        if (!types_.takesNames(leg_.legType())) paxClear(leg_.grid);
        showLegHeader(leg_);
        recharge(leg_);
    }

    /// Whether a key asks for a leg that the trip does not have.
    bool leadsNowhere(Key key) const {
        return (key == Key::F1 && leg_.legNo >= sheet_.trip.legCount()) ||
               (key == Key::F3 && leg_.legNo == 1);
    }

    TableChoice askLegType() {
        Table table = legTypePick(sheet_.program);
        Browser browser(console_, table, table.view());
        const Window saved(console_, helpWindow.area);
        console_.printAt(5, 4, Clr::Status, "Select Type of Leg:");
        console_.printLine(statusRow, Clr::Help, legTypeKeys(leg_.charging()));
        while (true) {
            TableChoice choice = browser.window(isLegType(leg_.legType()) ? leg_.legType() : 1);
            const Key key = choice.key;
            const bool unused = key == Key::F2 || key == Key::F6 || key == Key::F8 || key == Key::F9;
            if (!unused && !leadsNowhere(key)) return choice;
            console_.beep();
        }
    }

    void takeLegType(int type) {
        const bool hadType = isLegType(leg_.legType());
        leg_.record().set(TripLeg::legType, type);
        typeWanted_ = false;
        if (types_.chargeable(type) && types_.carriesPassengers(type)) {
            if (!hadType && leg_.legNo > 1) copyPreviousLeg(leg_);
            if (hadType && sheet_.mode == LogMode::Add && leg_.legNo == furthestLeg_) followPreviousLeg(leg_);
        }
        if (!types_.takesNames(type)) paxClear(leg_.grid);
        recharge(leg_);
    }

    /// The passengers; before them the charge settings, if the user asked for those or a party must be named.
    Leaving enterLeg(bool ratesWanted) {
        const Window help = openBox(console_, helpWindow);
        if (ratesWanted || namesParty(leg_.settings.mode)) {
            const ChargeField start = ratesWanted ? ChargeField::Basis : ChargeField::Party;
            if (paxChgScreen(leg_, start) == Key::F4) return leaveLeg(Key::F6);
        }
        while (true) {
            const Key key = enterRows();
            const Leaving leaving = leaveLeg(key);
            if (leaving || key != Key::F10) return leaving;
        }
    }

    /// Passengers and charge settings in turn, until a key that leaves the leg.
    Key enterRows() {
        while (true) {
            const Key key = enterPassengers(leg_);
            if (key == Key::F7) {
                const Key answer = paxChgScreen(leg_, ChargeField::Basis);
                if (answer != Key::F3) return answer == Key::F4 ? Key::F6 : answer;
            } else if (leadsNowhere(key)) {
                console_.beep();
            } else {
                return key;
            }
        }
    }

    /// Stores the leg and goes where the key leads.
    Leaving leaveLeg(Key key) {
        paxSave(sheet_, leg_.legNo, leg_);
        sheet_.chargeSettings = leg_.settings;
        switch (key) {
        case Key::F1: ++leg_.legNo; break;
        case Key::F3: --leg_.legNo; break;
        case Key::F4: return nextScreen();
        case Key::F5: return EntryScreen::Costs;
        case Key::F10: return savePrompt(sheet_) ? Leaving(EntryScreen::Done) : std::nullopt;
        default: typeWanted_ = true;
        }
        return std::nullopt;
    }

    Leaving nextScreen() {
        const std::optional<int> untyped = chkLegTypes(sheet_);
        if (!untyped) return EntryScreen::AirframeTimes;
        leg_.legNo = *untyped;
        return std::nullopt;
    }

    Logsheet& sheet_;
    Console& console_;
    const LegTypes& types_;
    RateTables rates_;
    OpenLeg leg_;
    int furthestLeg_ = 1;      ///< the highest that has been shown
    bool typeWanted_ = false;  ///< the type is asked for even of a leg that has one
};

}  // namespace

EntryScreen paxScreen(Logsheet& sheet) {
    return PaxScreen(sheet).run();
}

}  // namespace kova
