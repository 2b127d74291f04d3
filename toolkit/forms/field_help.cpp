/*
 * Turns a request for help on a field into text for that field, which is returned and not stored.
 * For a date, the field's text gives the day to start from, and the day picked is written as if
 * typed and read back through the form, so both ways of entry share one reading. A code is left to
 * the field's own source.
 */
#include "toolkit/forms/field_help.h"

#include "toolkit/forms/calendar.h"
#include "toolkit/values/numbers.h"
#include "toolkit/values/text.h"

namespace kova {
namespace {

/// At the lower right, unless it would hide the field there.
Position calendarCorner(const Field& field) {
    // A field at row 15, column 50 with length 10 reaches 60, past column 56, so the calendar goes
    // left.
    constexpr Position right{14, 56};
    constexpr Position left{14, 2};
    return field.row >= right.row && field.col + field.length >= right.col ? left : right;
}

/// The field's date, or today when it holds none.
Date startingDate(Form& form, const Field& field) {
    const std::optional<ParsedDate> date = field.isBlank() ? std::nullopt : form.readDate(field, field.text);
    if (!date || !date->valid) return form.console().settings().today.date;
    return dateOf(shortDate(date->value));
}

std::string asTyped(const Date& date, const Settings& settings) {
    const int first = settings.dayFirst() ? date.day : date.month;
    const int second = settings.dayFirst() ? date.month : date.day;
    return join(decimalText(first), '/', decimalText(second), '/', decimalText(date.year));
}

std::optional<std::string> pickDate(Form& form, const Field& field) {
    const std::optional<Date> chosen =
        calendar(form.console(), calendarCorner(field), startingDate(form, field));
    if (!chosen) return std::nullopt;
    const std::string typed = asTyped(*chosen, form.console().settings());
    const std::optional<ParsedDate> date = form.readDate(field, typed);
    // A date that no reader takes is kept as typed; only one that was read and found invalid drops
    // the choice.
    if (date && !date->valid) return std::nullopt;
    return rightJustify(date ? date->text : typed, field.length);
}

void apologise(Console& console) {
    console.printLine(statusRow, Clr::Error, " NO HELP AVAILABLE FOR THIS FIELD. PRESS A KEY TO CONTINUE.");
    console.beep();
    console.cursorOn();
    console.messageKey();
}

}  // namespace

std::optional<std::string> fieldHelp(Form& form, const Field& field) {
    if (field.type.kind == FieldKind::Date) return pickDate(form, field);
    if (field.type.kind == FieldKind::Code && field.codes != nullptr) {
        return field.codes->helpPick(form, field);
    }
    apologise(form.console());
    return std::nullopt;
}

}  // namespace kova
