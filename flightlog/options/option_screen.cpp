/*
 * Holds the steps that the option screens share: drawing a background, running a form until it is
 * saved or left, and browsing a table.
 */
#include "flightlog/options/option_screen.h"

#include <utility>

namespace kova {

void showBackground(TripKeep& app, std::string_view topic) {
    app.console.clear();
    app.station.screens.help(topic);
}

void fillAndSave(Files& files, Form& form, const std::function<void()>& save) {
    while (form.fldInput() != Key::F10) {
        // A change that fails leads back to the same form, with its entries kept.
        if (files.change(save)) return;
    }
}

void editTable(TripKeep& app, std::string_view background, TableDef definition, TableHooks* hooks) {
    showBackground(app, background);
    Table table(app.console, app.files, std::move(definition));
    Browser(app.console, table, table.view(), hooks).browse();
}

}  // namespace kova
