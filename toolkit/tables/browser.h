#pragma once

#include <functional>
#include <optional>
#include <string>

#include "toolkit/forms/form.h"
#include "toolkit/tables/table.h"

namespace kova {

enum class TableAction { Add, Delete, Revise };

/// A screen's own rules for a table. It overrides those that it has.
class TableHooks {
public:
    /// What the record editor does with an entry.
    enum class Entry { Take, AskAgain, Quit };

    virtual ~TableHooks() = default;

    /// Whenever the list's current record has changed; it is not in use when the table is empty.
    virtual void winPreview(const TableRow& /*row*/) {}
    /// Before the record editor. True: the hook has dealt with the action, and has left in `row.number` the
    /// record on which the list goes on.
    virtual bool recEditHook(TableAction /*action*/, TableRow& /*row*/) { return false; }
    /// After each entry, before it goes into the record. May change both.
    virtual Entry tblHook1(int /*field*/, std::string& /*entry*/, std::string& /*record*/) {
        return Entry::Take;
    }
    /// The record that a typed code stands for, both in a code field and when a new key is tested.
    virtual std::optional<int> codeLookup(Table& table, std::string_view code) { return table.idxFind(code); }
    /// Before a delete; false refuses it.
    virtual bool tblHook2(const TableRow& /*row*/) { return true; }
    /// Within the transaction, after a record has been added, or revised from `old`.
    virtual void tblHook3(const TableRow& /*row*/, const std::optional<TableRow>& /*old*/) {}
    /// Within the transaction, after a record has been deleted.
    virtual void tblHook4(const TableRow& /*row*/) {}
};

/// How a list was left.
struct TableChoice {
    Key key = Key::None;  ///< Enter or a function key
    TableRow row;         ///< the current record; not in use when the table is empty

    /// Whether a record was taken with Enter or F2.
    bool selected() const { return (key == Key::Enter || key == Key::F2) && row.inUse(); }
};

/// Puts a table before the user.
class Browser {
public:
    Browser(Console& console, Table& table, TableView view, TableHooks* hooks = nullptr);

    /// The list alone, from record `start`, until Enter or a function key. It stays on the screen.
    TableChoice window(int start = 1);
    /// The whole look-up: the list under its help line, with F3, F4 and F5 running the record editor, until
    /// a record is selected or the user leaves. The screen is left as it was found.
    TableChoice table(int start = 1);
    /// As table, but what it drew stays on the screen.
    TableChoice browse(int start = 1);
    /// The record editor on line 24. Returns the record on which the list goes on.
    int tblEdit(TableAction action, const TableRow& row);
    /// The record editor's last step, for a screen that has asked for the fields itself: stores a new record,
    /// or applies `edit` to the one chosen, and tells the user if that fails. Returns the record's number.
    std::optional<int> tblStore(const std::optional<TableRow>& chosen,
                                const std::function<void(std::string& record)>& edit);

    TableView view;

private:
    TableHooks& hooks() { return hooks_ != nullptr ? *hooks_ : noHooks_; }
    std::optional<int> confirmDelete(const TableRow& row);
    std::optional<int> commit(const std::function<TableChange()>& change);

    Console& console_;
    Table& table_;
    TableHooks* hooks_;
    TableHooks noHooks_;
};

/// The keys of a table as the codes of a field. F2 opens the table.
class TableCodes : public CodeSource {
public:
    TableCodes(Table& table, TableView view, TableHooks* hooks = nullptr);

    bool codeLookup(Form& form, Field& field) override;
    std::optional<std::string> helpPick(Form& form, const Field& field) override;
    std::string name() const override { return view.name; }
    std::string codeShow(const Field& field) override;

    /// The record last found or picked; not in use when the last code was not found. Among records with one
    /// key, a look-up keeps to the one that was picked.
    const TableRow& found() const { return found_; }

    TableView view;
    int start = 1;  ///< the record on which F2 opens the list

private:
    TableRow rowFor(std::string_view code);

    Table& table_;
    TableHooks* hooks_;
    TableRow found_;
};

}  // namespace kova
