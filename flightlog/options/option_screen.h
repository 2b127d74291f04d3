#pragma once

// What the screens of the system options have in common.

#include <functional>
#include <string_view>

#include "flightlog/trip_keep.h"
#include "toolkit/tables/browser.h"

namespace kova {

/// Draws a background on a cleared screen.
void showBackground(TripKeep& app, std::string_view topic);

/// Runs a form until F10 leaves it, or until `save` has been done as one change. After a save that has
/// failed, the entries are still there to be saved again.
void fillAndSave(Files& files, Form& form, const std::function<void()>& save);

/// Opens a table and lets the user edit it over a background.
void editTable(TripKeep& app, std::string_view background, TableDef definition, TableHooks* hooks = nullptr);

}  // namespace kova
