#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flightlog/databases/record_page.h"
#include "toolkit/tables/browser.h"

namespace kova {

/// The list of a database while one page of its records is in view.
struct ListView {
    int page = 0;  ///< counted from 0
    std::string_view keyLine;
    std::string_view refusedKeys;  ///< see TableView::options
};

/// The list of a master database beside the pages of its current record. Records are added and revised on
/// those pages: F1 leads to the next one and saves on the last, F3 leads back, and F10 gives up.
class DatabaseScreen : public TableHooks {
public:
    struct ListPlace {
        int row;
        int col;
        int height;
        int shown;
    };

    /// The pages must outlive the screen.
    DatabaseScreen(Console& console, Table& table, ListPlace list, std::vector<RecordPage*> pages);
    DatabaseScreen(const DatabaseScreen&) = delete;
    DatabaseScreen& operator=(const DatabaseScreen&) = delete;

    /// Lets the user browse, add, delete and revise until another function key is pressed, and returns that.
    /// The next call goes on at the same record.
    Key browse(const ListView& view);

    void winPreview(const TableRow& row) override;
    bool recEditHook(TableAction action, TableRow& row) override;

protected:
    /// Runs the pages, from the one in view, for a new record or the one chosen. Returns where the record
    /// stands, or nothing when the user gave up.
    virtual std::optional<int> recEdit(const std::optional<TableRow>& chosen);

private:
    void showPageInView();
    std::string blankRecord() const { return blanks(table_.def().recLen); }

    Console& console_;
    Table& table_;
    Browser browser_;
    std::vector<RecordPage*> pages_;
    int pageInView_ = 0;
    int current_ = 1;
};

}  // namespace kova
