/*
 * Runs a table's list and its record editor as one loop. browse takes a key from the list and
 * gives an add, delete or revise to the screen's hook or else to tblEdit, until another accepted
 * key ends it. The editor's changes go through commit, which puts the table operation and the hook
 * that follows it into one transaction and tells the user when the record is gone or its key is
 * taken.
 */
#include "toolkit/tables/browser.h"

#include <utility>

#include "toolkit/tables/list_window.h"
#include "toolkit/tables/record_editor.h"

namespace kova {
namespace {

constexpr std::string_view standardHelp =
    "TABLE HELP:  F1/F10=END HELP  F2/ENTER=SELECT  F3=ADD  F4=DELETE  F5=REVISE";
constexpr std::string_view goneMessage =
    "Another station has deleted or renamed this record.  Press any key.";

/// Enter counts as F2.
bool isRefused(Key key, std::string_view options) {
    // The options name the keys that are refused. An R stops Enter alone, a 2 stops both Enter and
    // F2.
    if (key == Key::Enter) return contains(options, 'R') || contains(options, '2');
    // The remainder maps F10 to the character 0, while F3 stays 3.
    return contains(options, static_cast<char>('0' + functionNumber(key) % 10));
}

std::optional<TableAction> actionOf(Key key) {
    switch (key) {
    case Key::F3: return TableAction::Add;
    case Key::F4: return TableAction::Delete;
    case Key::F5: return TableAction::Revise;
    default: return std::nullopt;
    }
}

/// Copies only the fields that the user changed, so that what another station wrote into the rest is kept.
void copyChanges(const Table& table, std::string_view before, std::string_view after, std::string& record) {
    int number = 0;
    for (const TableField& field : table.def().fields) {
        const std::string_view text = table.field(after, ++number);
        // For a new record `before` is all blanks, so a field left blank is not written and keeps
        // the blanks that the record starts with.
        if (text != table.field(before, number)) setField(record, field.place, text);
    }
}

}  // namespace

Browser::Browser(Console& console, Table& table, TableView view, TableHooks* hooks)
    : view(std::move(view)), console_(console), table_(table), hooks_(hooks) {}

TableChoice Browser::window(int start) {
    return listWindow(console_, table_, view, hooks(), start);
}

TableChoice Browser::table(int start) {
    const Window saved(console_, wholeScreen);
    return browse(start);
}

TableChoice Browser::browse(int start) {
    while (true) {
        console_.printLine(statusRow, Clr::Help, view.help.empty() ? standardHelp : view.help);
        TableChoice choice = window(start);
        // The list reopens on the current record after a refused key, and an edit below may move
        // it on.
        start = choice.row.number;
        const std::optional<TableAction> action = actionOf(choice.key);
        // Delete and revise need a record under the cursor. Add does not, or an empty table could
        // never be filled.
        const bool lacksRecord = action && *action != TableAction::Add && !choice.row.inUse();
        if (lacksRecord || isRefused(choice.key, view.options)) {
            console_.beep();
            continue;
        }
        if (!action) return choice;
        start = hooks().recEditHook(*action, choice.row) ? choice.row.number : tblEdit(*action, choice.row);
    }
}

int Browser::tblEdit(TableAction action, const TableRow& row) {
    const bool adding = action == TableAction::Add;
    // Supplied tables are not edited. Returning the row's own number leaves the list where it was.
    if (table_.def().supplied || (!adding && !row.inUse())) return row.number;
    const Window saved(console_, rows(messageRow, statusRow));
    if (action == TableAction::Delete) return confirmDelete(row).value_or(row.number);
    // This test follows the delete, which asks for no fields and so works in a view that has none
    // to ask.
    if (view.nAsk < 1) return row.number;

    const std::optional<TableRow> chosen = adding ? std::nullopt : std::optional(row);
    const std::optional<std::string> entered = askRecord(console_, table_, view, hooks(), chosen);
    if (!entered) return row.number;
    const std::string before = adding ? blanks(table_.def().recLen) : row.bytes;
    // The lambda refers to locals of this method, so it must run before tblEdit returns; tblStore
    // runs it within the call.
    const auto edit = [&](std::string& record) { copyChanges(table_, before, *entered, record); };
    return tblStore(chosen, edit).value_or(row.number);
}

std::optional<int> Browser::tblStore(const std::optional<TableRow>& chosen,
                                     const std::function<void(std::string& record)>& edit) {
    const Window saved(console_, rows(messageRow, statusRow));
    console_.printLine(messageRow, Clr::Status, "Inserting New Data.");
    console_.plsWait();
    const auto addNew = [&] {
        std::string record = blanks(table_.def().recLen);
        edit(record);
        return table_.add(record);
    };
    return commit([&] {
        const TableChange change = chosen ? table_.revise(*chosen, edit) : addNew();
        // The hook runs only after a change that was made, and inside the transaction, so its own
        // writes stand or fall with the record.
        if (change.done()) hooks().tblHook3(table_.row(change.number), chosen);
        return change;
    });
}

/// Deletes a record if the user and the hook agree, and returns where it stood.
std::optional<int> Browser::confirmDelete(const TableRow& row) {
    const TableDef& def = table_.def();
    // The question names the record by its sort field, if the table has one, else by its key.
    const std::string_view name = table_.field(row.bytes, def.sortFld > 0 ? def.sortFld : def.keyFld);
    const std::string question = join("Delete ", name, " from Table (Y/N)?");
    console_.printLine(messageRow, Clr::Status, question);
    if (console_.inChar(messageRow, lengthOf(question) + 2, "YN") != 'Y') return std::nullopt;
    console_.printLine(messageRow, Clr::Status, join("Deleting ", name, " from file."));
    console_.plsWait();
    // The hook is asked only after the user's yes, and before the transaction begins.
    if (!hooks().tblHook2(row)) return std::nullopt;
    return commit([&] {
        const TableChange change = table_.remove(row);
        // The record has left the table, so the hook gets the bytes saved from before the delete.
        if (change.done()) hooks().tblHook4({change.number, row.bytes});
        return change;
    });
}

/// Runs a change as one transaction and tells the user if it was not made. Returns the record's number.
std::optional<int> Browser::commit(const std::function<TableChange()>& change) {
    TableChange result;
    // False means that the transaction itself did not go through, so `result` must not be used,
    // even if the lambda had filled it.
    if (!table_.files().change([&] { result = change(); })) return std::nullopt;
    if (result.done()) return result.number;
    const bool gone = result.outcome == TableChange::Outcome::Gone;
    refuseEntry(console_, gone ? std::string(goneMessage) : duplicateMessage(view));
    return std::nullopt;
}

}  // namespace kova
