#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/files/files.h"
#include "toolkit/tables/key_index.h"

namespace kova {

/// One field of a table's record.
struct TableField {
    TextField place;
    /// How the record editor treats an entry: "L" or "R" justifies it, then "1" keeps inner blanks and "0"
    /// removes them, then the number of a FieldKind. Fewer than two characters leave the entry as typed.
    std::string_view format;
    /// The record editor's question; a backslash and a digit stand for that field's text.
    std::string_view prompt;
};

/// How a table is put before the user. A screen copies its table's view and changes what it wants otherwise.
struct TableView {
    int row = 5;  ///< the first list line
    int col = 5;
    int height = 10;
    int shown = 1;         ///< how many leading fields a list line shows
    int nAsk = 0;          ///< how many leading fields the record editor asks for
    int codeShow = 0;      ///< fields 2 to this one are shown beside a code that was looked up
    std::string name;      ///< what messages call the key
    std::string sortName;  ///< what the type-ahead line calls the sort field; empty for no type-ahead
    std::string help;      ///< line 25; empty for the standard line
    /// A digit refuses that function key ("0" is F10), "R" keeps Enter from selecting, "E" lets Esc leave
    /// the list, and "S" keeps a revised record in its place.
    std::string options;
};

/// A look-up table: a record file kept in the order of one field. Fields count from 1.
struct TableDef {
    std::string fileName;
    int recLen = 0;
    std::vector<TableField> fields;
    int keyFld = 1;
    /// When set, the key is all the fields from this one to keyFld together, as for a pair of cities.
    int firstKeyFld = 0;
    int sortFld = 1;  ///< 0: the records stay where they are
    Sharing sharing = Sharing::Always;
    bool indexed = false;   ///< has a key index (.IDX) and a change log (.CHG) beside it
    bool marked = false;    ///< added and revised records end in byte 255, as an indexed table's always do
    bool supplied = false;  ///< read only, and may lie beside the programs
    TableView view;
};

/// A record as it was read, and where it stood then.
struct TableRow {
    int number = 0;
    std::string bytes;

    bool inUse() const { return kova::inUse(bytes); }

    template <class Layout>
    Layout as() const {
        return recordOf<Layout>(bytes);
    }
};

/// What became of a change to a table.
struct TableChange {
    enum class Outcome {
        Done,
        Duplicate,  ///< another record has that key
        Gone,       ///< another station has deleted the record
    };

    Outcome outcome = Outcome::Done;
    int number = 0;  ///< where the record stands now

    bool done() const { return outcome == Outcome::Done; }
};

/// A field of a record.
std::string_view bytesAt(std::string_view record, TextField place);
/// Puts a text into a field of a record, left-justified.
void setField(std::string& record, TextField place, std::string_view text);

/// An open table. Each change is one transaction with its index and change log, or part of the caller's.
class Table {
public:
    /// Opens the data file, and rebuilds the index file if that does not match it.
    Table(Console& console, Files& files, TableDef definition);

    const TableDef& def() const { return def_; }
    const TableView& view() const { return def_.view; }
    Files& files() { return files_; }

    /// The number of records in use.
    int count() const;
    TableRow row(int number) const;
    template <class Layout>
    Layout get(int number) const {
        return file_.get<Layout>(number);
    }
    /// A field of one of this table's records.
    std::string_view field(std::string_view record, int number) const;
    /// What tells one of this table's records from the others.
    std::string_view key(std::string_view record) const;

    /// The number of the record with this key, blank-padded as needed. Its cost does not grow with the table.
    std::optional<int> idxFind(std::string_view key) { return index_.find(key); }
    template <class Layout>
    std::optional<Layout> find(std::string_view key) {
        const std::optional<int> number = idxFind(key);
        return number ? std::optional(get<Layout>(*number)) : std::nullopt;
    }
    /// The first record whose sort field is not below the text; count() + 1 when there is none.
    int binSrch(std::string_view text) const;

    /// Inserts a record at its place.
    TableChange add(std::string_view record);
    /// Finds the record that the user chose, wherever it stands by now, lets `edit` change it as it is now,
    /// and moves it to its new place.
    TableChange revise(const TableRow& chosen, const std::function<void(std::string& record)>& edit);
    /// Deletes the record that the user chose, wherever it stands by now.
    TableChange remove(const TableRow& chosen);
    /// Overwrites a record whose key and sort field stay as they are, such as running totals. Not logged.
    void rewrite(int number, std::string_view record);

private:
    std::optional<int> locate(const TableRow& chosen);
    int placeFor(std::string_view record) const;
    int makeRoom(const TableRow& old, std::string_view record);
    void shift(int from, int delta);
    void store(int number, std::string record);

    const Settings& settings_;
    Files& files_;
    TableDef def_;
    RecordFile file_;
    KeyIndex index_;
};

}  // namespace kova
