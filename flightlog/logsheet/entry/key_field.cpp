/*
 * Puts a question on the screen, reads the answer through a form with a single field, and returns
 * it with the key that ended the entry. Callers must look at that key, since the text is returned
 * whichever it was.
 */
#include "flightlog/logsheet/entry/key_field.h"

#include "toolkit/values/numbers.h"

namespace kova {
namespace {

constexpr int questionCol = 5;

Form formFor(Station& station, const KeyQuestion& question, TextField stored, FieldKind kind) {
    Form form = station.form({.keyLine = question.keyLine, .keyMask = question.keyMask});
    // The width comes from the trip header's own field, so the answer is no longer than the record
    // can hold.
    form.add({question.row, question.fieldCol, stored.width, kind, question.message});
    return form;
}

}  // namespace

KeyAnswer askTripDate(Station& station, const KeyQuestion& question) {
    station.console.printAt(question.row, questionCol, Clr::Data,
                            join(question.text, station.settings.dayFirst() ? "(dd/mm/yy)" : "(mm/dd/yy)"));
    Form form = formFor(station, question, TripHdr::dateText, FieldKind::Date);
    const Key key = form.fldInput();
    return {key, form[1].text, roundToInt(form[1].value)};
}

KeyAnswer askLogNumber(Station& station, const KeyQuestion& question, std::string_view offered) {
    station.console.printAt(question.row, questionCol, Clr::Data, question.text);
    Form form = formFor(station, question, TripHdr::logNumber, FieldKind::Number);
    form[1].setText(offered);
    const Key key = form.fldInput();
    // The date stays 0, as a log number has none.
    return {key, form[1].text};
}

}  // namespace kova
