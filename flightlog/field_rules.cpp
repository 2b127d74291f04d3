/*
 * Holds the entry checks and code windows that several forms use. A refused entry takes one path:
 * message, cleared field, redrawn field, and a verdict that the caller can return as it is. The
 * code lists pair their items with a function that makes the pick window, and the charge-to list
 * can be built with or without its client entry.
 */
#include "flightlog/field_rules.h"

#include "flightlog/prompts.h"
#include "toolkit/values/money.h"

namespace kova {
namespace {

constexpr int codeListWidth = 30;

// The height is taken from the items before they are moved away. The window is captured by value
// and copied on each call, so one use cannot alter the next.
ListCodes codeList(std::vector<std::string> items, Position corner, std::string title) {
    const PickList window =
        codeWindow(corner, static_cast<int>(items.size()), codeListWidth, std::move(title));
    return {std::move(items), [window](const Field&) { return PickList(window); }};
}

/// The charge bases.
std::vector<std::string> listChgMethod() {
    return {"B   Block Hour",    "C   City Pair",   "F   Flight Hour", "K   Kilometer",
            "N   Nautical Mile", "S   Statue Mile", "X   Flat Rate"};
}

/// The charge-to modes, in the order of their letters.
std::vector<std::string> listChgAppl(bool quoteClients) {
    std::vector<std::string> modes{"A   Charge Authorizer", "G   Charge Group", "N   Do not Split Charges",
                                   "R   Charge Requestor", "S   Split Charges"};
    // Goes in at index 1, between A and G, to keep the letters in order.
    if (quoteClients) modes.insert(modes.begin() + 1, "C   Charge Client");
    return modes;
}

/// The units in which an aircraft burns fuel.
std::vector<std::string> listFuelUnit() {
    return {"G   Gallons", "L   Pounds (LBS)"};
}

// Compares the whole trimmed text, in capitals, so TZ or a lower-case t does not match.
bool isRateCode(const std::string& text) {
    return text == "T" || text == "Z" || text == "R" || text == "0" || text == ".0";
}

}  // namespace

Verdict refuseField(Form& form, int field, std::string_view message) {
    flogMsg(form.console(), message, statusRow);
    form[field].clear();
    form.showInput(field);
    return Verdict::Refused;
}

Verdict checkRate(Form& form, int field) {
    Field& rate = form[field];
    // A blank rate is accepted without being rewritten, so the field stays blank instead of
    // showing a zero.
    if (rate.isBlank()) return Verdict::Accepted;
    const std::string text = trim(rate.text);
    const double amount = amountOf(text, form.console().settings().money);
    // The letters and zero are looked at only when the amount is not above zero. An entry of 12.5
    // passes by its amount, T by its letter, and -3 by neither.
    if (amount <= 0 && !isRateCode(text)) {
        return refuseField(form, field,
                           "You may only enter T, R, Z or a Number.  Press a key and enter Another.");
    }
    // The amount and the typed text are both passed on, and the field is then redrawn to show what
    // it now holds.
    rate.setValue(amount, text);
    form.showInput(field);
    return Verdict::Accepted;
}

PickList codeWindow(Position corner, int height, int width, std::string title) {
    return {.top = corner.row,
            .left = corner.col,
            .height = height,
            .width = width,
            .title = std::move(title),
            .help = "F1/F10=End Help     F2/ENTER=Select"};
}

ListCodes chargeBasisCodes(Position corner) {
    return codeList(listChgMethod(), corner, "Select Charge Method");
}

ListCodes fuelUnitCodes(Position corner) {
    return codeList(listFuelUnit(), corner, "Fuel in Gallons or Pounds");
}

// The list is built from the parameter, because the base is constructed before quoteClients_ has a
// value.
ChargeToCodes::ChargeToCodes(Position corner, bool quoteClients)
    : ListCodes(codeList(listChgAppl(quoteClients), corner, "Select Charge Application")),
      quoteClients_(quoteClients) {}

bool ChargeToCodes::codeLookup(Form& form, Field& field) {
    if (field.text == "C" && !quoteClients_) {
        flogMsg(form.console(), "Client Charges NOT ALLOWED, Check your System Control Setup", messageRow,
                Clr::Error, MessageWait::Prompted);
    }
    // The message does not settle the matter: C still goes through the normal look-up, in a list
    // that was built without it.
    return ListCodes::codeLookup(form, field);
}

}  // namespace kova
