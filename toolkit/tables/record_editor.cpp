/*
 * Asks for a record's fields one after another on a single screen line and builds the record in
 * memory. run walks the field numbers; ask prompts, reads, checks and formats an entry, then hands
 * it to take, which lets the hook judge it before it enters record_. The Step that comes back
 * tells run where to go next. Once the field keyFld is stored, checkKey looks for another record
 * with the same key. That look-up and the later write are separate steps, so Table::add and
 * Table::revise check again inside their transactions.
 */
#include "toolkit/tables/record_editor.h"

#include <algorithm>

#include "toolkit/forms/line_editor.h"
#include "toolkit/values/coordinates.h"
#include "toolkit/values/numbers.h"

namespace kova {
namespace {

constexpr std::size_t kindOffset = 2;  ///< where the kind's number begins in a format
constexpr std::string_view editorKeys =
    " Type Entry and Press ENTER.   Use shift/TAB for prev entry.  Press F10 to QUIT ";

// The number follows the two layout characters: L12 gives the FieldKind numbered 2, and a format
// of two characters or fewer gives plain text.
FieldKind kindOf(const TableField& field) {
    if (field.format.size() <= kindOffset) return FieldKind::Text;
    return static_cast<FieldKind>(roundToInt(valueOf(field.format.substr(kindOffset))));
}

class RecordEditor {
public:
    RecordEditor(Console& console, Table& table, const TableView& view, TableHooks& hooks,
                 const std::optional<TableRow>& chosen)
        : console_(console),
          table_(table),
          view_(view),
          hooks_(hooks),
          chosen_(chosen),
          record_(untouched()) {}

    // When no field is to be asked, next(0) already lies beyond nAsk and the record comes back
    // untouched. Again leaves number alone, so ask starts over from the text that record_ still
    // holds.
    std::optional<std::string> run() {
        int number = next(0);
        while (number <= view_.nAsk) {
            switch (ask(number)) {
            case Step::Next: number = next(number); break;
            case Step::Back: number = previous(number); break;
            case Step::Again: break;
            case Step::Restart:
                record_ = untouched();
                number = next(0);
                break;
            case Step::Quit: return std::nullopt;
            }
        }
        return record_;
    }

private:
    enum class Step { Next, Back, Again, Restart, Quit };

    const TableDef& def() const { return table_.def(); }
    const TableField& field(int number) const { return def().fields.at(number - 1); }
    std::string untouched() const { return chosen_ ? chosen_->bytes : blanks(def().recLen); }

    bool isAsked(int number) const {
        // With S, the sort field of a revised record is skipped; while its text stays the same,
        // Table::makeRoom leaves the record where it is.
        const bool keepsPlace = chosen_ && number == def().sortFld && contains(view_.options, 'S');
        return field(number).place.width > 0 && !keepsPlace;
    }

    // Gives nAsk + 1 when no asked field follows, which ends the loop in run.
    int next(int number) const {
        ++number;
        while (number <= view_.nAsk && !isAsked(number)) ++number;
        return number;
    }

    int previous(int number) {
        for (int earlier = number - 1; earlier >= 1; --earlier) {
            if (isAsked(earlier)) return earlier;
        }
        console_.beep();
        return number;
    }

    // Quoted fields come from record_, so a prompt can repeat an entry made a moment ago, padding
    // included. One digit is read after the backslash, which limits this to fields 1 to 9. A
    // backslash at the very end is shown as it is.
    std::string promptFor(int number) const {
        const std::string_view pattern = field(number).prompt;
        if (pattern.empty()) return join("FIELD #", numberText(number), ":  ");
        std::string prompt;
        for (std::size_t at = 0; at < pattern.size(); ++at) {
            if (pattern[at] == '\\' && at + 1 < pattern.size()) {
                prompt += table_.field(record_, pattern[++at] - '0');
            } else {
                prompt += pattern[at];
            }
        }
        return prompt;
    }

    Step ask(int number) {
        const std::string prompt = promptFor(number);
        const int width = field(number).place.width;
        console_.printLine(statusRow, Clr::Bar, editorKeys);
        console_.printLine(messageRow, Clr::Bar, prompt);
        std::string typed(table_.field(record_, number));
        const LineEdit line{.row = messageRow,
                            .col = std::min(lengthOf(prompt), screenColumns - width) + 1,
                            .length = width,
                            .type = kindOf(field(number))};
        const Key key = fldEdit(console_, line, typed).key;
        if (key == Key::F10) return Step::Quit;
        // Going back drops what was typed in this field, because the entry does not reach take.
        if (key == Key::ShiftTab || key == Key::Left) return Step::Back;
        const std::optional<std::string> entry = checked(line.type.kind, typed);
        return entry ? take(number, tblFmt(field(number), *entry)) : Step::Again;
    }

    /// A date or a coordinate in its stored form; nothing when it is refused.
    std::optional<std::string> checked(FieldKind kind, const std::string& typed) {
        // A blank date passes as typed, while a blank coordinate is refused for want of a
        // hemisphere letter.
        if (kind == FieldKind::Date && !isBlank(typed)) return checkedDate(typed);
        if (kind == FieldKind::Latitude) return checkedCoordinate(latCheck(typed));
        if (kind == FieldKind::Longitude) return checkedCoordinate(lonCheck(typed));
        return typed;
    }

    std::optional<std::string> checkedDate(std::string_view typed) {
        const ParsedDate date = dateStr(typed, console_.settings());
        if (date.valid) return date.text;
        refuseEntry(console_, invalidDateMessage(date));
        return std::nullopt;
    }

    std::optional<std::string> checkedCoordinate(std::optional<std::string> coordinate) {
        if (!coordinate) {
            constexpr std::string_view message = "Invalid Coordinate Entry";
            console_.beep();
            // The message ends in the last screen column and stays until a key is pressed; ask
            // then redraws the line.
            console_.printAt(messageRow, screenColumns + 1 - lengthOf(message), Clr::Error, message);
            console_.getKey();
        }
        return coordinate;
    }

    // The hook is called while record_ still holds the field's former text, and a refusal leaves
    // it so. checkKey has to follow setField because it reads the key from record_. It waits for
    // keyFld, the last field of a joined key, when the earlier ones have been passed.
    Step take(int number, std::string entry) {
        const TableHooks::Entry verdict = hooks_.tblHook1(number, entry, record_);
        if (verdict == TableHooks::Entry::Quit) return Step::Quit;
        if (verdict == TableHooks::Entry::AskAgain) {
            console_.beep();
            return Step::Again;
        }
        setField(record_, field(number).place, entry);
        return number == def().keyFld ? checkKey() : Step::Next;
    }

    // A revised record may keep its own key, even where an old file holds that key twice. The key
    // is a view into record_, which must not change before its last use here.
    Step checkKey() {
        const std::string_view key = table_.key(record_);
        if (isOwnKey(key)) return Step::Next;
        // A code that is looked up through an index is never blank; the other tables may hold a blank key.
        if (isBlank(key) && def().indexed) {
            refuseEntry(console_, join("Blank ", view_.name, " Entries Are Not Allowed"));
            return Step::Again;
        }
        console_.printLine(statusRow, Clr::Help, "Searching for " + view_.name);
        console_.plsWait();
        const std::optional<int> holder = hooks_.codeLookup(table_, key);
        // The key of the record found is compared too, so that a look-up which lands on the chosen
        // record itself does not count as a duplicate.
        if (!holder || isOwnKey(table_.key(table_.row(*holder).bytes))) return Step::Next;
        refuseEntry(console_, duplicateMessage(view_));
        // This discards all the entries made so far, not just the key, since run resets record_.
        return Step::Restart;
    }

    bool isOwnKey(std::string_view key) const { return chosen_ && key == table_.key(chosen_->bytes); }

    Console& console_;
    Table& table_;
    const TableView& view_;
    TableHooks& hooks_;
    const std::optional<TableRow>& chosen_;
    std::string record_;
};

}  // namespace

// With a width of 5, the entry "1 2" becomes "   12" under R0 and "  1 2" under R1.
std::string tblFmt(const TableField& field, std::string_view entry) {
    if (field.format.size() < kindOffset) return std::string(entry);
    std::string text = trim(entry);
    if (field.format[1] != '1') std::erase(text, ' ');
    return field.format[0] == 'R' ? rightJustify(text, field.place.width)
                                  : leftJustify(text, field.place.width);
}

std::optional<std::string> askRecord(Console& console, Table& table, const TableView& view, TableHooks& hooks,
                                     const std::optional<TableRow>& chosen) {
    return RecordEditor(console, table, view, hooks, chosen).run();
}

void refuseEntry(Console& console, std::string_view message) {
    console.beep();
    console.printLine(statusRow, Clr::Error, message);
    console.messageKey();
}

std::string duplicateMessage(const TableView& view) {
    return join("This ", view.name, " Already Exists. Hit a key and enter Another.");
}

}  // namespace kova
