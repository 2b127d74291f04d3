#pragma once

// The frame, questions and status lines that the reports share.

#include <optional>
#include <span>
#include <string_view>

#include "toolkit/files/sort.h"
#include "toolkit/screen/console.h"

namespace kova {

/// The colour of the title of a box on a selection screen.
inline constexpr Attr brightWhite{15};

/// The double frame of a selection screen, with the report's title.
void rptFrame(Console& console, std::string_view title);

/// Asks whether SIFL charges are to be included.
bool siflAsk(Console& console);
/// Asks which way to sort; nothing after Esc.
std::optional<SortOrder> sortOrder(Console& console);
/// Says that nothing was found, and waits for a key.
void noRecords(Console& console);

/// Says on line 25 what the report is busy with, and asks the user to wait.
void showBusy(Console& console, std::string_view activity);
/// Line 24 while the trip files are read.
void workingAcft(Console& console, std::string_view registration);
void workingTrip(Console& console, std::string_view dateText);

/// A column by which a report can be sorted, as bytes of its work record.
struct SortField {
    std::string_view caption;
    TextField key;
};

/// Lets the user choose a column in a window at `corner`; Esc means the first.
SortField sortFieldSel(Console& console, Position corner, std::span<const SortField> fields);

}  // namespace kova
