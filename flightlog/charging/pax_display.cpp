/*
 * Draws the passenger screen of the open leg from its settings, figures and passenger grid.
 * showLegHeader paints the background and so has to come before the rest, which prints over it at
 * fixed rows. After that, recharge is the way to bring the screen up to date: it has the charges
 * worked out first, then redraws the settings, the visible passengers, the totals and the bottom
 * line. The other functions only read the leg.
 */
#include "flightlog/charging/pax_display.h"

#include <algorithm>
#include <array>

#include "flightlog/logsheet/entry/entry_screens.h"
#include "flightlog/prompts.h"
#include "toolkit/screen/glyphs.h"
#include "toolkit/values/numbers.h"
#include "toolkit/values/times.h"

namespace kova {
namespace {

constexpr Attr brightWhite{15};
// Made up of 128 for blinking, 3 * 16 for the cyan background and 15 for bright white.
constexpr Attr blinkingWhiteOnCyan{191};
constexpr int blinkBit = 128;

constexpr int routeRow = 3;
constexpr int firstSettingRow = 7;
constexpr int legTypeRow = 14;
constexpr int headingRow = 16;
constexpr int totalsRow = 23;
constexpr int leftCol = 3;
constexpr int lastInnerCol = screenColumns - 1;
constexpr int nameWidth = 23;
constexpr int totalWidth = 10;

std::string amountText(double amount, int width, const MoneyFormat& money) {
    return leftJustify(chargedText(amount, width, money), width);
}

std::string cityOf(const OpenLeg& leg, std::string_view code) {
    return findAirport(leg.program().airports, code).value_or(AirportRec())[AirportRec::city];
}

/// Shows one of the leg's figures, or the warning when it is 0.
void showFigure(Console& console, int row, double figure, std::string_view text, std::string_view warning) {
    if (figure > 0) {
        console.printAt(row, settingsCol, Clr::Caption, text);
    } else {
        flogMsg(console, warning, messageRow, Clr::Error, MessageWait::Prompted);
    }
}

/// The time that the basis goes by, or the other one when that was not entered.
float hoursShown(ChargeBasis basis, const LegFigures& figures) {
    // Any basis but BlockHour goes by the flight time. With FlightHour, a flight time of 0 and a
    // block time of 1.5 this gives 1.5; with BlockHour, no block time and a flight time of 1.2 it
    // gives 1.2. If both are 0 the result is 0, which makes showFigures warn.
    const bool byBlock = basis == ChargeBasis::BlockHour ? figures.blockTime > 0 : figures.flightTime <= 0;
    return byBlock ? figures.blockTime : figures.flightTime;
}

void showFigures(const OpenLeg& leg) {
    Console& console = leg.program().console;
    const LegFigures figures = legFigures(leg.sheet.trip, leg.legNo);
    // With charging the figures take rows 5 and 6, above the settings that start at row 7. Without
    // it they take 9 and 10, just above the party in row 11.
    const int row = leg.charging() ? 5 : 9;
    showFigure(console, row, figures.distance, decimalText(figures.distance),
               "Warning...No Flight Distance Exists for this Leg!!!");
    const Duration time = timeSing(hoursShown(leg.settings.basis, figures));
    showFigure(console, row + 1, time.minutes, leg.sheet.trip.header.hobbsMode() ? time.tenths : time.text,
               "Warning...No Block/Flight Times Exists for this Leg!!!");
}

void showCompanyDept(const OpenLeg& leg, int row, std::string_view text) {
    const PaxWidths& widths = leg.program().company.paxWidths;
    std::string shown(text);
    if (widths.compDept()) {
        // The blank between the two parts exists only on the screen. With widths of 6 and 8,
        // characters 1 to 6 are shown, then the blank, then 7 to 14; the entry fields are placed
        // to match.
        shown = join(mid(text, 1, widths.company), ' ', mid(text, widths.company + 1, widths.department));
    }
    leg.program().console.printAt(row, paxCol::companyDept(leg.charging()), Clr::Caption, shown);
}

void showPassenger(const OpenLeg& leg, int number) {
    TripKeep& program = leg.program();
    const PaxRow& passenger = leg.grid.rows.at(number - 1);
    const int row = leg.screenRow(number);
    const auto show = [&](int col, std::string_view text) {
        program.console.printAt(row, col, Clr::Caption, text);
    };

    // The name is printed only for a passenger who is found, so without clearing the row the name
    // of whoever stood here before would remain.
    program.console.fill({row, leftCol, row, lastInnerCol}, Clr::Caption);
    program.console.printAt(row, paxCol::number, Clr::Data, leftJustify(decimalText(number), 2));
    show(paxCol::code, passenger.code);
    if (const auto known = passenger.counts() ? findPax(program.passengers, passenger.code) : std::nullopt) {
        show(paxCol::name, mid((*known)[PassengerRec::name], 1, nameWidth));
    }
    showCompanyDept(leg, row, passenger.companyDept);
    // Without charging the department stands in the purpose column, 37, so the charge columns must
    // not be printed over it.
    if (!leg.charging()) return;
    show(paxCol::purpose, textOf(passenger.purpose));
    show(paxCol::method, textOf(passenger.method));
    show(paxCol::reason, passenger.reason);
    show(paxCol::chargeTo, passenger.chargeTo);
    show(paxCol::charge, chargeText(passenger.charge, program.money()));
}

std::string partyTitle(const OpenLeg& leg) {
    if (leg.settings.mode == ChargeTo::Requestor) {
        return "Requestor " + (leg.seats() > 0 ? trim(leg.grid.rows.front().code) : "");
    }
    return (leg.settings.mode == ChargeTo::Client ? "Client " : "Authorizer ") + trim(leg.settings.partyCode);
}

void showTotals(const OpenLeg& leg) {
    constexpr std::string_view title = "Total Charges:";
    constexpr int totalCol = 69;
    Console& console = leg.program().console;
    const MoneyFormat& money = leg.program().money();
    // Cleared first because the party's text varies in length, and is missing altogether when the
    // mode has no party.
    console.fill({totalsRow, 2, totalsRow, lastInnerCol}, Clr::Status);
    console.printAt(totalsRow, totalCol - lengthOf(title), brightWhite, title);
    console.printAt(totalsRow, totalCol, Clr::Status, amountText(leg.grid.totalCharges, totalWidth, money));
    if (!hasParty(leg.settings.mode)) return;
    const std::string party = join("Charges to be Paid by ", partyTitle(leg), ':');
    console.printAt(totalsRow, leftCol, brightWhite, party);
    console.printAt(totalsRow, leftCol + lengthOf(party) + 1, Clr::Status,
                    trim(amountText(leg.grid.partyTotal, totalWidth, money)));
}

/// In the frame's bottom line: where the current passenger is charged to, point to point.
void paxFinalDest(const OpenLeg& leg) {
    constexpr std::string_view title = "FINAL DESTINATION: ";
    Console& console = leg.program().console;
    // Redrawing the line wipes out the destination of the passenger who was current before, even
    // if nothing is written in its place.
    console.printAt(messageRow, leftCol, Clr::Label, repeated(glyph::doubleLine, 60));
    if (leg.seats() == 0) return;
    const PaxRow& row = leg.grid.rows.at(leg.passenger - 1);
    if (row.method != ChargeMethod::PointToPoint || isBlank(row.finalDestination)) return;
    // Setting this one bit adds blinking and keeps the colours of the status attribute.
    const auto blinking = static_cast<Attr>(static_cast<int>(console.attrOf(Clr::Status)) | blinkBit);
    console.printAt(messageRow, leftCol, blinking, title);
    console.printAt(messageRow, leftCol + lengthOf(title), Clr::Caption,
                    join(row.finalDestination, " - ", cityOf(leg, row.finalDestination)));
}

}  // namespace

std::string chargeText(std::optional<double> charge, const MoneyFormat& money) {
    // No charge and a charge of 0 look different: the first is blank, the second is written out as
    // an amount.
    return charge ? amountText(*charge, chargeWidth, money) : blanks(chargeWidth);
}

void showLegHeader(const OpenLeg& leg) {
    Console& console = leg.program().console;
    showEntryScreen(leg.sheet, leg.charging() ? "FLOG4.OUT" : "FLOG4SPL.OUT");
    if (leg.program().company.paxWidths.compDept()) {
        console.printAt(headingRow, paxCol::companyDept(leg.charging()), Clr::Status,
                        leg.charging() ? " COMPANY/DEPT" : "COMPANY/DEPT");
    }
    console.printAt(routeRow, 8, blinkingWhiteOnCyan, leftJustify(numberText(leg.legNo), 4));
    console.printAt(routeRow, 23, Clr::Caption, cityOf(leg, leg.record()[TripLeg::from]));
    console.printAt(routeRow, 52, Clr::Caption, cityOf(leg, leg.record()[TripLeg::to]));
    showLegChg(leg);
    // Comes last because a missing figure raises a prompted warning, and the rest of the header is
    // on the screen by then.
    showFigures(leg);
}

void showLegChg(const OpenLeg& leg) {
    Console& console = leg.program().console;
    const LegChargeSettings& settings = leg.settings;
    const auto show = [&](int row, std::string_view text) {
        // The text gets a blank in front and is padded to 10 columns, so that a shorter value
        // covers a longer one left from before.
        console.printAt(row, settingsCol - 1, Clr::Caption, leftJustify(' ' + trim(text), chargeWidth + 2));
    };
    const auto label = [&](int row, std::string_view text) {
        console.printAt(row, 43, Clr::Data, leftJustify(text, 20));
    };
    const std::string_view party = settings.mode == ChargeTo::Client ? " Client:" : " Authorizer:";
    if (leg.charging()) {
        int row = firstSettingRow;
        // The order of the array fixes the rows: basis 7, rate 8, mode 9, party 10 and direct
        // costs 11. The party's label below is tied to row 10, so a new entry ahead of it would
        // part the two.
        for (const std::string& text :
             std::array{textOf(settings.basis), settings.rate, textOf(settings.mode), settings.partyCode,
                        settings.directCosts}) {
            show(row++, text);
        }
        label(10, namesParty(settings.mode) ? party : " Authorizer/Client:");
    } else if (namesParty(settings.mode)) {
        label(11, party);
        show(11, settings.partyCode);
    }
}

void legTypeLine(const OpenLeg& leg) {
    constexpr int width = 30;
    constexpr std::string_view title = "Type of Leg: ";
    Console& console = leg.program().console;
    const LegTypes& types = leg.program().legTypes;
    const std::string name = types.legTypeName(leg.legType());
    // A leg that can be charged but carries no passengers gets a two-line notice, which starts one
    // row higher than the usual line.
    if (types.chargeable(leg.legType()) && !types.carriesPassengers(leg.legType())) {
        console.printAt(legTypeRow - 1, leftCol, Clr::Error,
                        leftJustify(trim(name) + " - ENTER OPTIONAL", width));
        console.printAt(legTypeRow, leftCol, Clr::Error, leftJustify("INITIALS FOR CHARGE PURPOSES!", width));
    } else {
        console.printAt(legTypeRow, leftCol, Clr::Data, leftJustify(title, width));
        console.printAt(legTypeRow, leftCol + lengthOf(title), brightWhite, name);
    }
}

void paxRows(const OpenLeg& leg) {
    // With top at 3, six visible rows and 7 seats this is min(8, 7) = 7, so passengers 3 to 7 are
    // drawn. Without seats it is 0 or less than top and the loop does not run.
    const int last = std::min(leg.top + leg.visibleRows() - 1, leg.seats());
    for (int number = leg.top; number <= last; ++number) showPassenger(leg, number);
    if (leg.charging()) showTotals(leg);
    paxFinalDest(leg);
}

void recharge(OpenLeg& leg) {
    // Has to come before the drawing, which reads the settings and the grid of this same leg.
    paxCharges(leg.sheet, leg.legNo, leg.rates, leg);
    showLegChg(leg);
    paxRows(leg);
}

}  // namespace kova
