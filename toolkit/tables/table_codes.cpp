/*
 * Ties a form's code field to a table: it checks a typed code, lets the user pick one from a list,
 * and supplies the text shown beside it. found_ holds the row last looked up or picked, so that
 * codeShow can often use it without another search.
 */
#include <utility>

#include "toolkit/tables/browser.h"

namespace kova {
namespace {

/// A look-up from a field has no use for F6 to F9.
constexpr std::string_view pickOptions = "6789";

}  // namespace

TableCodes::TableCodes(Table& table, TableView view, TableHooks* hooks)
    : view(std::move(view)), table_(table), hooks_(hooks) {}

bool TableCodes::codeLookup(Form& /*form*/, Field& field) {
    found_ = rowFor(field.text);
    // The field takes the key as stored in place of what was typed; a failed look-up leaves the
    // text alone and empties found_.
    if (found_.inUse()) field.setText(table_.key(found_.bytes));
    return found_.inUse();
}

std::optional<std::string> TableCodes::helpPick(Form& form, const Field& /*field*/) {
    Browser browser(form.console(), table_, view, hooks_);
    if (browser.view.options.empty()) browser.view.options = pickOptions;
    const TableChoice choice = browser.table(start);
    if (!choice.selected()) return std::nullopt;
    found_ = choice.row;
    return std::string(table_.key(found_.bytes));
}

std::string TableCodes::codeShow(const Field& field) {
    if (view.codeShow < 2) return {};
    const TableRow row = rowFor(field.text);
    // An unknown code gives blanks of the same length as a real description. With codeShow 3 and
    // widths of 20 and 2, both take 24 characters.
    const std::string record = row.inUse() ? row.bytes : blanks(table_.def().recLen);
    std::string shown;
    for (int number = 2; number <= view.codeShow; ++number) shown += join(table_.field(record, number), " ");
    return shown;
}

TableRow TableCodes::rowFor(std::string_view code) {
    // The row is read again and compared, since another station may have changed or moved it.
    const bool stillHolds = found_.inUse() && trimRight(code) == trimRight(table_.key(found_.bytes)) &&
                            table_.row(found_.number).bytes == found_.bytes;
    if (stillHolds) return found_;
    const std::optional<int> number =
        hooks_ != nullptr ? hooks_->codeLookup(table_, code) : table_.idxFind(code);
    return number ? table_.row(*number) : TableRow{};
}

}  // namespace kova
