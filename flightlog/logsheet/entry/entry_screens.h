#pragma once

// The five entry screens of a logsheet, and what they have in common.

#include "flightlog/logsheet/logsheet.h"

namespace kova {

/// In the order in which F4 leads through them. Each screen returns the one that is to follow it.
enum class EntryScreen { Done = 0, Legs, Crew, Costs, Passengers, AirframeTimes };

EntryScreen legScreen(Logsheet& sheet);
EntryScreen crewScreen(Logsheet& sheet);
EntryScreen costScreen(Logsheet& sheet);
EntryScreen paxScreen(Logsheet& sheet);
EntryScreen acftScreen(Logsheet& sheet);

/// The logsheet's frame. Adding, deleting and modifying are named in its top line.
void screenTitle(Console& console, LogMode mode, int bottom = messageRow);

/// Rows 3 to 6: the aircraft, the date and the log number.
void logHeader(const Logsheet& sheet);

/// Clears the screen and draws the frame with the logsheet's header, and a line under that.
void showHeaderScreen(const Logsheet& sheet);

/// Clears the screen and draws a background from the screen library inside the logsheet's frame.
void showEntryScreen(const Logsheet& sheet, std::string_view background, int bottom = messageRow);

/// Whether the trip is new or has been changed. One that has only been looked at keeps its sums and charges,
/// whatever the rates are by now.
bool hasEntries(const Logsheet& sheet);

/// F10 on an entry screen, which has stored its fields in the trip by now. Offers to save a new trip; a
/// stored one goes back to the Modify menu at once. False: the user stays on the screen.
[[nodiscard]] bool savePrompt(Logsheet& sheet);

}  // namespace kova
