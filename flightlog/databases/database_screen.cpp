/*
 * Runs a list and the pages of its records over one table. browse sets the page in view and hands
 * control to the Browser, which calls back winPreview to show a row and recEditHook to change one.
 * recEditHook passes additions and revisions to recEdit, where the pages work in turn on one
 * shared draft that is stored only by F1 on the last page.
 */
#include "flightlog/databases/database_screen.h"

#include <utility>

namespace kova {

DatabaseScreen::DatabaseScreen(Console& console, Table& table, ListPlace list, std::vector<RecordPage*> pages)
    : console_(console),
      table_(table),
      browser_(console, table, table.view(), this),
      pages_(std::move(pages)) {
    browser_.view.row = list.row;
    browser_.view.col = list.col;
    browser_.view.height = list.height;
    browser_.view.shown = list.shown;
}

Key DatabaseScreen::browse(const ListView& view) {
    pageInView_ = view.page;
    browser_.view.help = view.keyLine;
    browser_.view.options = view.refusedKeys;
    showPageInView();
    const TableChoice choice = browser_.browse(current_);
    current_ = choice.row.number;
    return choice.key;
}

void DatabaseScreen::winPreview(const TableRow& row) {
    pages_.at(pageInView_)->preview(row.inUse() ? row.bytes : blankRecord());
}

bool DatabaseScreen::recEditHook(TableAction action, TableRow& row) {
    if (action == TableAction::Delete) return false;
    console_.fill(rows(messageRow, messageRow), Clr::Status);
    // When nothing was saved, the row keeps its number.
    row.number = recEdit(action == TableAction::Add ? std::nullopt : std::optional(row)).value_or(row.number);
    showPageInView();
    return true;
}

std::optional<int> DatabaseScreen::recEdit(const std::optional<TableRow>& chosen) {
    const std::string original = chosen ? chosen->bytes : blankRecord();
    std::string draft = original;
    const auto applyChanges = [&](std::string& record) {
        // Every page takes part, so what was typed on earlier pages is saved too.
        for (const RecordPage* page : pages_) page->applyChanges(original, draft, record);
    };
    // A record that another station has deleted or re-keyed meanwhile leaves nothing to save into.
    const auto stillThere = [&] { return !chosen || table_.idxFind(table_.key(chosen->bytes)).has_value(); };
    // With three pages and page 1 in view, F1 leads to page 2; there 2 + 1 is not below 3, so the
    // next F1 stores.
    for (int page = pageInView_;;) {
        pages_.at(page)->drawBackground();
        const Key key = pages_.at(page)->edit(draft, original);
        if (key == Key::F3) {
            --page;
        } else if (key != Key::F1) {
            return std::nullopt;
        } else if (page + 1 < std::ssize(pages_)) {
            ++page;
        } else if (const std::optional<int> number = browser_.tblStore(chosen, applyChanges);
                   number || !stillThere()) {
            // The number is empty if the record has gone, which the caller treats like giving up.
            return number;
        }
        // After a save that failed, the last page comes up again with all that was typed.
    }
}

void DatabaseScreen::showPageInView() {
    pages_.at(pageInView_)->drawBackground();
    pages_.at(pageInView_)->drawListScreen();
}

}  // namespace kova
