#pragma once

// Asking for the two parts of a trip's key, each on a form of one field.

#include <string>
#include <string_view>

#include "flightlog/logsheet/trip.h"
#include "toolkit/station/station.h"

namespace kova {

/// A question whose text begins in column 5 and whose field stands on the same row.
struct KeyQuestion {
    int row = 0;
    int fieldCol = 0;
    std::string_view text;
    std::string_view keyLine;
    std::string_view keyMask;
    std::string_view message;  ///< the field's prompt on line 24, or "&" and a help topic
};

/// A part of the key as the user left it, and the key that ended the entry.
struct KeyAnswer {
    Key key = Key::None;
    std::string text;
    NumericDate date = 0;
};

/// Asks for a date, and says in which order to type it.
KeyAnswer askTripDate(Station& station, const KeyQuestion& question);
KeyAnswer askLogNumber(Station& station, const KeyQuestion& question, std::string_view offered = {});

}  // namespace kova
