/*
 * Fills a field from a list held in memory, or lets the user pick from it; an item's first
 * characters, as many as the field is long, are its code.
 */
#include "toolkit/forms/list_codes.h"

#include <utility>

#include "toolkit/values/text.h"

namespace kova {

ListCodes::ListCodes(std::vector<std::string> items, Placement placement)
    : items_(std::move(items)), placement_(std::move(placement)) {}

bool ListCodes::codeLookup(Form& /*form*/, Field& field) {
    const std::optional<int> item = itemOf(field);
    if (item) field.setText(codeAt(*item, field));
    return item.has_value();
}

std::optional<std::string> ListCodes::helpPick(Form& form, const Field& field) {
    PickList list = placement_(field);
    list.start = itemOf(field).value_or(1);
    const Pick pick = memWind(form.console(), list, items_);
    if (!pick.chosen()) return std::nullopt;
    return codeAt(pick.index, field);
}

std::string ListCodes::codeAt(int item, const Field& field) const {
    // With a field of length 4, "B   Block Hour" gives "B   "; an item number outside the list
    // throws.
    return mid(items_.at(item - 1), 1, field.length);
}

std::optional<int> ListCodes::itemOf(const Field& field) const {
    for (int item = 1; item <= std::ssize(items_); ++item) {
        // Blanks around the code or the text do not count, and the first of two equal codes wins.
        if (trim(codeAt(item, field)) == trim(field.text)) return item;
    }
    return std::nullopt;
}

}  // namespace kova
