/*
 * Draws a boxed, scrolling list of a table's records and runs its keyboard loop until a key ends
 * it. run has act turn each key into a target Place; moveTo then brings the target into range,
 * repaints the page and keeps a copy of the highlighted row. The caller gets that copy, not a
 * number to read again, so the choice matches what was on screen. Typed characters build up a
 * search text that moves the highlight by binary search. Each repaint counts and reads the table
 * afresh, because other stations may change it.
 */
#include "toolkit/tables/list_window.h"

#include <algorithm>

namespace kova {
namespace {

constexpr int clearHintOffset = 62;

/// A record and the list line that shows it.
struct Place {
    int record = 1;
    int line = 1;
};

class ListWindow {
public:
    // lineOf is run on a blank record to measure a list line while the object is still being
    // built, so table_ and view_ must stay declared above width_.
    ListWindow(Console& console, const Table& table, const TableView& view, TableHooks& hooks)
        : console_(console),
          table_(table),
          view_(view),
          hooks_(hooks),
          height_(std::max(std::min(view.height, messageRow - view.row), 1)),
          width_(std::min(lengthOf(lineOf(blanks(table.def().recLen))), screenColumns - view.col)) {}

    TableChoice run(int start) {
        console_.boxDouble({view_.row - 1, view_.col - 1, view_.row + height_, view_.col + width_},
                           Clr::Frame);
        showSearch();
        start = std::min(start, table_.count());
        moveTo({start, start > height_ ? 1 : start});
        while (true) {
            const Key key = console_.getKey();
            if (key == Key::Enter || functionNumber(key) > 0) return {key, current_};
            if (key == Key::Esc && contains(view_.options, 'E')) return {key, current_};
            if (const std::optional<Place> target = act(key)) {
                moveTo(*target);
            } else {
                console_.beep();
            }
        }
    }

private:
    /// Where a key leads; nothing when it is refused.
    std::optional<Place> act(Key key) {
        const char typed = upper(characterOf(key));
        if (searchable() && typed >= ' ' && typed <= '`') return typeAhead(typed);
        if (key != Key::Esc) return cursorMove(key);
        search_.clear();
        showSearch();
        return at_;
    }

    std::optional<Place> cursorMove(Key key) const {
        const int last = table_.count();
        const auto by = [this](int lines) { return Place{at_.record + lines, at_.line + lines}; };
        if (at_.record > 1) {
            if (key == Key::Up) return by(-1);
            if (key == Key::PgUp) return by(1 - height_);
            if (key == Key::Home) return Place{};
        }
        if (at_.record < last) {
            if (key == Key::Down) return by(1);
            if (key == Key::PgDn) return by(height_ - 1);
            if (key == Key::End) return Place{last, height_};
        }
        return std::nullopt;
    }

    /// The record found goes to the middle of the list, unless it is well inside the page already.
    Place typeAhead(char typed) {
        search_ += typed;
        showSearch();
        const int record = std::min(table_.binSrch(search_), table_.count());
        const int line = at_.line - at_.record + record;
        return {record, line < 2 || line > height_ - 1 ? height_ / 2 : line};
    }

    void moveTo(Place target) {
        const int last = table_.count();
        if (target.record > last) target = {last, height_};
        at_.record = std::max(target.record, 1);
        // A line number above the record number would put record 0 or less at the top of the page.
        at_.line = std::clamp(target.line, 1, std::min(at_.record, height_));
        for (int line = 1; line <= height_; ++line) {
            const TableRow row = table_.row(at_.record - at_.line + line);
            console_.printAt(view_.row + line - 1, view_.col, line == at_.line ? Clr::Current : Clr::List,
                             leftJustify(row.inUse() ? lineOf(row.bytes) : "", width_));
            if (line == at_.line) current_ = row;
        }
        hooks_.winPreview(current_);
    }

    std::string lineOf(std::string_view record) const {
        std::string line(table_.field(record, 1));
        for (int field = 2; field <= view_.shown; ++field) line += join(" ", table_.field(record, field));
        return line;
    }

    bool searchable() const { return !view_.sortName.empty() && table_.def().sortFld > 0; }

    void showSearch() {
        if (!searchable()) return;
        const std::string prompt = join("TO LOCATE ", view_.name, ", ENTER ", view_.sortName, ": ");
        std::string line = join(prompt, blanks(clearHintOffset - lengthOf(prompt)), "(hit ESC to clear)");
        // The search text overwrites the blanks after the prompt, so the hint keeps its column.
        line.replace(prompt.size(), search_.size(), search_);
        console_.printLine(messageRow, Clr::Locate, line);
    }

    Console& console_;
    const Table& table_;
    const TableView& view_;
    TableHooks& hooks_;
    int height_;  ///< cut so that the box stays above the key line
    int width_;
    Place at_;
    TableRow current_;
    std::string search_;
};

}  // namespace

TableChoice listWindow(Console& console, const Table& table, const TableView& view, TableHooks& hooks,
                       int start) {
    console.cursorOff();
    TableChoice choice = ListWindow(console, table, view, hooks).run(start);
    console.cursorOn();
    return choice;
}

}  // namespace kova
