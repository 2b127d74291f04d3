#pragma once

// Field rules and code look-ups that several of the recordkeeping screens share.

#include <optional>
#include <string>
#include <string_view>

#include "flightlog/trip_keep.h"
#include "toolkit/forms/list_codes.h"
#include "toolkit/tables/browser.h"

namespace kova {

/// Says on line 25 why an entry is refused, and blanks its field.
Verdict refuseField(Form& form, int field, std::string_view message);

/// The rule of a rate field: a positive number, zero, or one of the radius table's letters.
Verdict checkRate(Form& form, int field);

/// The charge bases, charge-to modes and fuel units as codes, each in a window with its corner at `corner`.
ListCodes chargeBasisCodes(Position corner);
ListCodes fuelUnitCodes(Position corner);

/// The charge-to modes. Without quoting to clients, "C" is refused with a message of its own.
class ChargeToCodes : public ListCodes {
public:
    ChargeToCodes(Position corner, bool quoteClients);

    bool codeLookup(Form& form, Field& field) override;

private:
    bool quoteClients_;
};

/// A pick window for a short list of codes, with the usual help line.
PickList codeWindow(Position corner, int height, int width, std::string title);

}  // namespace kova
