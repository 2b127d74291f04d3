/*
 * Keeps a file of fixed-length records in the order of one field, together with its key index and
 * change log. add, revise and remove each work inside one transaction: they check the key or find
 * the chosen record again, call prepareChange, and only then shift records and store. Record
 * numbers change with each insertion and deletion, so a number read earlier is a hint that locate
 * must confirm. The outcome is preset to the failure, and a change that returns early from its
 * transaction reports just that.
 */
#include "toolkit/tables/table.h"

#include <utility>

namespace kova {
namespace {

using Outcome = TableChange::Outcome;

// store puts this into the last byte of a record, so the layout of an indexed or marked table must
// leave that byte free.
constexpr char inUseMark = '\xFF';

// Without firstKeyFld both ends are keyFld itself, and the key is that one field.
TextField keyPlace(const TableDef& def) {
    const int first = def.firstKeyFld > 0 ? def.firstKeyFld : def.keyFld;
    return stretch(def.fields.at(first - 1).place, def.fields.at(def.keyFld - 1).place);
}

/// The name of a file that lies beside the table's data file.
std::string besideName(const TableDef& def, std::string_view extension) {
    // The first dot ends the stem: CITY.DAT with .IDX gives CITY.IDX. A name without a dot is kept
    // whole.
    return join(def.fileName.substr(0, def.fileName.find('.')), extension);
}

}  // namespace

// Positions count from 1. The start is held to the record's length because substr throws beyond
// it, so a short record yields a short or empty text. The result points into the record and must
// not outlive it.
std::string_view bytesAt(std::string_view record, TextField place) {
    return record.substr(std::min<std::size_t>(place.position - 1, record.size()), place.width);
}

// The record must reach at least to the start of the field, or replace throws.
void setField(std::string& record, TextField place, std::string_view text) {
    record.replace(place.position - 1, place.width, leftJustify(text, place.width));
}

// The members are initialised in the order of their declaration, and definition has been moved
// from by then, so file_ and index_ must read def_ and stay declared after it.
Table::Table(Console& console, Files& files, TableDef definition)
    : settings_(console.settings()),
      files_(files),
      def_(std::move(definition)),
      file_(def_.supplied ? files.openSupplied(def_.fileName, def_.recLen)
                          : files.opener(def_.fileName, def_.recLen, def_.sharing)),
      index_(console, files, file_, keyPlace(def_), def_.indexed ? besideName(def_, ".IDX") : "") {
    index_.idxLoad();
}

int Table::count() const {
    return file_.lastRec();
}

TableRow Table::row(int number) const {
    return {number, file_.get(number)};
}

std::string_view Table::field(std::string_view record, int number) const {
    return bytesAt(record, def_.fields.at(number - 1).place);
}

std::string_view Table::key(std::string_view record) const {
    return bytesAt(record, keyPlace(def_));
}

// The answer lies between low and high, and high starts one past the end so that count() + 1 can
// come out. With A, C, E and the text D, record 2 is below, record 3 is not, and the result is 3.
// The records must be in order of sortFld, which must not be 0.
int Table::binSrch(std::string_view text) const {
    int low = 1;
    int high = count() + 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (field(file_.get(middle), def_.sortFld) < text) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

TableChange Table::add(std::string_view record) {
    const std::string whole = leftJustify(record, def_.recLen);
    TableChange change{Outcome::Duplicate};
    files_.transact([&] {
        if (idxFind(key(whole))) return;
        index_.prepareChange();
        // The new record goes before those with an equal sort text, as binSrch finds the first of
        // them.
        change = {Outcome::Done, placeFor(whole)};
        shift(change.number, 1);
        store(change.number, whole);
    });
    return change;
}

TableChange Table::revise(const TableRow& chosen, const std::function<void(std::string& record)>& edit) {
    TableChange change{Outcome::Gone};
    files_.transact([&] {
        const std::optional<int> number = locate(chosen);
        if (!number) return;
        const TableRow old = row(*number);
        std::string record = old.bytes;
        edit(record);
        record.resize(def_.recLen, ' ');
        // Only a changed key is looked up; otherwise the record would be found as its own
        // duplicate.
        if (key(record) != key(old.bytes) && idxFind(key(record))) {
            change = {Outcome::Duplicate, *number};
            return;
        }
        index_.prepareChange();
        change = {Outcome::Done, makeRoom(old, record)};
        store(change.number, record);
    });
    return change;
}

TableChange Table::remove(const TableRow& chosen) {
    TableChange change{Outcome::Gone};
    files_.transact([&] {
        const std::optional<int> number = locate(chosen);
        if (!number) return;
        index_.prepareChange();
        // The records behind close the gap: removing record 4 of 9 moves 5 to 9 down to 4 to 8.
        shift(*number + 1, -1);
        change = {Outcome::Done, *number};
    });
    return change;
}

// Works without a transaction of its own, and leaves the index and the last byte alone, so the
// number must be current and the record must already carry its mark.
void Table::rewrite(int number, std::string_view record) {
    file_.write(number, record);
}

/// Where a record stands that was read some time ago. Its very bytes are looked for before its key, because
/// old files may hold one key twice.
std::optional<int> Table::locate(const TableRow& chosen) {
    if (!chosen.inUse()) return std::nullopt;
    // Tries the old number first, which spares the scan of the whole file when nothing has moved.
    // The key comes last and finds a record that another station has revised since.
    if (file_.get(chosen.number) == chosen.bytes) return chosen.number;
    for (int number = count(); number >= 1; --number) {
        if (file_.get(number) == chosen.bytes) return number;
    }
    return idxFind(key(chosen.bytes));
}

int Table::placeFor(std::string_view record) const {
    return def_.sortFld > 0 ? binSrch(field(record, def_.sortFld)) : count() + 1;
}

/// Gives up a record's old place for the one where it belongs once revised, and returns that.
int Table::makeRoom(const TableRow& old, std::string_view record) {
    if (def_.sortFld == 0 || field(record, def_.sortFld) == field(old.bytes, def_.sortFld)) return old.number;
    // placeFor still counts the old record. When record 3 belongs before record 8, closing its gap
    // turns 8 into 7, so place is 7.
    const int before = placeFor(record);
    const int place = before > old.number ? before - 1 : before;
    if (place != old.number) {
        shift(old.number + 1, -1);
        shift(place, 1);
    }
    return place;
}

void Table::shift(int from, int delta) {
    // Counted once, before moveRec can alter the count, so that file and index shift the same
    // range.
    const int last = count();
    file_.moveRec(from, delta, last);
    index_.shift(from, delta, last);
}

/// Writes an added or revised record with its mark, its index entry and its copy in the change log.
void Table::store(int number, std::string record) {
    if (def_.indexed || def_.marked) record.back() = inUseMark;
    file_.write(number, record);
    index_.idxAdd(number, key(record));
    if (def_.indexed && settings_.chgLogFlag) {
        RecordFile log = files_.opener(besideName(def_, ".CHG"), def_.recLen, Sharing::Always);
        log.write(log.lastRec() + 1, record);
    }
}

}  // namespace kova
