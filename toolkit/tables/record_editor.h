#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/tables/browser.h"

namespace kova {

/// An entry as it is stored, by the field's format.
std::string tblFmt(const TableField& field, std::string_view entry);

/// Asks on line 24 for the fields of a new record, or of the one chosen. Returns the record as entered, or
/// nothing when the user quits. Nothing is written.
std::optional<std::string> askRecord(Console& console, Table& table, const TableView& view, TableHooks& hooks,
                                     const std::optional<TableRow>& chosen);

/// Beeps, shows a message on line 25 and waits for a key.
void refuseEntry(Console& console, std::string_view message);
/// What the user is told about a key that another record has.
std::string duplicateMessage(const TableView& view);

}  // namespace kova
