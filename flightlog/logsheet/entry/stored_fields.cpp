/*
 * Converts between what an entry field shows and the number a record stores, and refuses entries
 * that would not survive the trip there and back. fmtFieldNum and storedNumber are a pair and must
 * agree on blanks and on the form of times. The check functions return a Verdict to the form and
 * accept at once when the field is quiet.
 */
#include "flightlog/logsheet/entry/stored_fields.h"

#include <cstdint>
#include <limits>

#include "flightlog/field_rules.h"
#include "toolkit/values/numbers.h"
#include "toolkit/values/times.h"

namespace kova {
namespace {

bool isDuration(const Field& field) {
    return field.type.kind == FieldKind::Duration;
}

bool isTime(const Field& field) {
    return field.type.kind == FieldKind::ClockTime || isDuration(field);
}

void fmtFieldTime(Field& field, int stored) {
    // A zero duration shows as blank, but a zero clock time is midnight and stays visible.
    if (stored < 0 || (stored == 0 && isDuration(field))) return field.clear();
    // A stored 130 is 1 hour 30, so 90 minutes, and reaches timeDec as 1.5 hours.
    const ClockTime time = timeDec(static_cast<float>(minutesIn(stored)) / 60);
    field.setValue(time.hours, time.text);
}

}  // namespace

void fmtFieldNum(Field& field, int stored) {
    if (stored == leftBlank || stored == blankInt16) {
        field.clear();
    } else if (isTime(field)) {
        fmtFieldTime(field, stored);
    } else {
        field.setValue(stored, decimalText(stored));
    }
}

int storedNumber(const Field& field) {
    if (field.isBlank()) return isDuration(field) ? 0 : leftBlank;
    if (!isTime(field)) return roundToInt(field.value);
    // The text is what the user has seen; the value of a duration may hold a fraction of a minute more.
    return storedTimeOf(addTime(field.text).value_or(ParsedDuration{}).minutes);
}

void fmtFieldMoney(Field& field, double amount, const MoneyFormat& format) {
    const Money money = dolDec(amount, field.length, format);
    field.value = money.value;
    field.setText(money.text);  // an amount that outgrows its field gives up decimals, never its first digits
}

float storedAmount(const Field& field, float whenBlank) {
    return field.isBlank() ? whenBlank : static_cast<float>(field.value);
}

Verdict checkFitsByte(Form& form, const CheckedField& field) {
    return checkFits(form, field, std::numeric_limits<std::uint8_t>::max());
}

Verdict checkFitsInt16(Form& form, const CheckedField& field) {
    // A count equal to blankInt16 needs its own refusal, because fmtFieldNum would clear the field
    // on reading it back.
    if (field.quiet() || roundToInt(form[field.number].value) != blankInt16) {
        return checkFits(form, field, std::numeric_limits<std::int16_t>::max());
    }
    return refuseField(form, field.number,
                       join(decimalText(blankInt16), " would be stored as a blank.  Press a key and enter ",
                            decimalText(blankInt16 - 1), " or ", decimalText(blankInt16 + 1), "."));
}

Verdict checkFits(Form& form, const CheckedField& field, int most) {
    const double value = form[field.number].value;
    // The sign is tested before rounding and the limit after it. With a limit of 255, -0.4 is
    // refused although it rounds to 0, while 255.4 passes because storedNumber rounds it to 255.
    if (field.quiet() || (value >= 0 && roundToInt(value) <= most)) return Verdict::Accepted;
    return refuseField(
        form, field.number,
        join("You may only enter 0 to ", decimalText(most), ".  Press a key and enter Another."));
}

Verdict checkAmount(Form& form, const CheckedField& field) {
    if (field.quiet() || form[field.number].value >= 0) return Verdict::Accepted;
    return refuseField(form, field.number,
                       "You may not enter a negative amount.  Press a key and enter Another.");
}

FormTexts::FormTexts(const Form& form) {
    // Texts are kept in field order from index 0, whereas field numbers start at 1; hence the
    // subtraction in changed.
    for (const Field& field : form.fields()) texts_.push_back(field.text);
}

}  // namespace kova
