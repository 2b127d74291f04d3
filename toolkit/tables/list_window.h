#pragma once

#include "toolkit/tables/browser.h"

namespace kova {

/// Shows a table as a scrolling list in a box, from record `start`, until Enter or a function key. The record
/// returned is the one that the user saw, whatever other stations have done since.
TableChoice listWindow(Console& console, const Table& table, const TableView& view, TableHooks& hooks,
                       int start);

}  // namespace kova
