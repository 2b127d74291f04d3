/*
 * Runs the dialogs around saving, deleting and rekeying a trip. saveLogsheet tries flogSave first
 * and turns to saveDuplicate only when the key is taken, while delTripAsk goes by the sheet's mode
 * to a delete or a new key. Both ways to a new key share storeUnderNewKey, which calls askNewKey
 * again for as long as the store reports a duplicate.
 */
#include "flightlog/logsheet/entry/save_dialogs.h"

#include <functional>

#include "flightlog/logsheet/books/trip_save.h"
#include "flightlog/logsheet/entry/entry_screens.h"
#include "flightlog/logsheet/entry/key_field.h"
#include "flightlog/prompts.h"

namespace kova {
namespace {

constexpr std::string_view newKeyMask = "0XXXXXXXX2";
constexpr KeyQuestion newDate{10, 42, "Enter New Trip Date ",
                              " Enter the Date of Trip and Press Return          F10=Quit", newKeyMask};
constexpr KeyQuestion newLogNumber{12, 42, "Enter New Log No.",
                                   " Enter The Log Number and Press Return          F10=Quit", newKeyMask};
constexpr Position heading{2, 10};

/// Nothing after F10.
std::optional<TripKey> askNewKey(Station& station) {
    KeyAnswer date = askTripDate(station, newDate);
    // F10 is tested along with the blank, so the user can quit from an empty date field.
    while (date.key != Key::F10 && isBlank(date.text)) {
        station.console.beep();
        date = askTripDate(station, newDate);
    }
    if (date.key == Key::F10) return std::nullopt;
    const KeyAnswer logNumber = askLogNumber(station, newLogNumber);
    if (logNumber.key == Key::F10) return std::nullopt;
    return TripKey{date.date, date.text, logNumber.text};
}

void showDuplicate(Console& console) {
    // Wipes rows 10 to 12, so the rejected answers are gone when askNewKey starts again.
    console.fill(rows(newDate.row, newLogNumber.row), Clr::Data);
    console.printLine(messageRow, Clr::Error,
                      " THIS DATE AND LOG NUMBER COMBINATION ALREADY EXISTS. YOU MUST CHOOSE ANOTHER.");
    console.beep();
}

/// Asks for keys until `store` finds one that is free. False after F10, and when `store` fails.
bool storeUnderNewKey(Station& station, const std::function<SaveResult(const TripKey&)>& store) {
    while (const std::optional<TripKey> key = askNewKey(station)) {
        const SaveResult result = store(*key);
        // Only a duplicate goes round again; another failure ends the questions with false, just
        // as F10 does.
        if (result != SaveResult::DuplicateKey) return result == SaveResult::Saved;
        showDuplicate(station.console);
    }
    return false;
}

void showHeldTrip(const Logsheet& sheet) {
    sheet.program.console.clear();
    sheet.program.console.printAt(heading.row, heading.col, Clr::Data, "HOLDING TRIP FOR:");
    logHeader(sheet);
}

bool saveDuplicate(Logsheet& sheet) {
    showHeldTrip(sheet);
    showDuplicate(sheet.program.console);
    // The callback puts each new key into the sheet's own trip before flogSave tries it. This copy
    // undoes that when the user quits after another duplicate or the save fails.
    const Trip held = sheet.trip;
    const bool saved = storeUnderNewKey(sheet.program.station, [&](const TripKey& key) {
        sheet.trip.setKey(key);
        return flogSave(sheet);
    });
    if (!saved) sheet.trip = held;
    return saved;
}

void offerToDelete(Logsheet& sheet) {
    Console& console = sheet.program.console;
    while (ynPrompt(console, "Do you want to delete this trip? ")) {
        // The trailing blanks bring this to the 17 characters of the "HOLDING TRIP FOR:" it
        // overwrites.
        console.printAt(heading.row, heading.col, Clr::Status, "DELETING TRIP:   ");
        if (deleteTrip(sheet) == SaveResult::Saved) return;
        // A failed delete restores the heading and asks again.
        showHeldTrip(sheet);
    }
}

}  // namespace

bool saveLogsheet(Logsheet& sheet) {
    const Window screen(sheet.program.console, wholeScreen);
    const SaveResult result = flogSave(sheet);
    return result == SaveResult::DuplicateKey ? saveDuplicate(sheet) : result == SaveResult::Saved;
}

void delTripAsk(Logsheet& sheet) {
    showHeldTrip(sheet);
    if (sheet.mode == LogMode::Delete) return offerToDelete(sheet);
    storeUnderNewKey(sheet.program.station, [&](const TripKey& key) { return rekeyTrip(sheet, key); });
}

}  // namespace kova
