// The checks that a field goes through when it is left: first that of its type, then the screen's own.

#include "toolkit/forms/form.h"
#include "toolkit/values/money.h"
#include "toolkit/values/text.h"
#include "toolkit/values/times.h"

namespace kova {
namespace {

/// What a message says of the keys that get the user out of a refused entry: Esc always, and F10 where it
/// leaves the form.
std::string reentryKeys(std::string_view escape, bool f10Quits) {
    return join(escape, f10Quits ? " or F10 to Quit)" : ")");
}

/// Why an amount is refused that its stored digits would round.
std::string roundedAmountMessage(std::string_view amount, const MoneyFormat& format, bool f10Quits) {
    const bool hasCents = format.dolDecimals != 0;
    const Money most = dolDec(mostKeptToTheCent(format), screenColumns, format, Decimals::Forced);
    return join(hasCents ? "CENTS WOULD BE LOST = " : "DIGITS WOULD BE LOST = ", amount, " (Largest ",
                trim(most.text), ", ", reentryKeys("ESC to re-enter", f10Quits));
}

/// Gives one field its value and its normal text. A refused entry stays as it was typed, unless the check is
/// quiet: then nobody is there to correct it, and it becomes what could be made of it.
class TypeCheck {
public:
    TypeCheck(Form& form, const CheckedField& checked)
        : form_(form), console_(form.console()), number_(checked.number), quiet_(checked.quiet()) {}

    /// False when the entry is refused.
    bool passes() {
        switch (field().type.kind) {
        case FieldKind::Number:
        case FieldKind::Skipped:
        case FieldKind::DisplayOnly: return number();
        case FieldKind::Money: return money();
        case FieldKind::Date: return date();
        case FieldKind::MonthYear: return monthAndYear();
        case FieldKind::ClockTime: return clockTime();
        case FieldKind::Duration:
        case FieldKind::LongDuration: return duration();
        case FieldKind::Code: return code();
        default: return true;
        }
    }

private:
    /// Looked up afresh each time, since a code source may add fields to the form.
    Field& field() { return form_[number_]; }

    bool take(double value, std::string_view text, bool valid = true) {
        if (valid || quiet_) field().setValue(value, text);
        return valid;
    }

    /// Whether the messages may tell the user that F10 leaves a refused entry.
    bool f10Quits() const { return form_.leavesRefusedEntry(Key::F10); }

    void complain(std::string_view message, bool beep = true) {
        if (quiet_) return;
        console_.printLine(statusRow, Clr::Error, message);
        if (beep) console_.beep();
    }

    bool number() { return take(amountOf(field().text, console_.settings().money), trim(field().text)); }

    bool money() {
        const MoneyFormat& format = console_.settings().money;
        const Money amount = dolIn(field().text, format);
        if (lengthOf(amount.text) > field().length) {
            // Shown cut, it would be another amount than the one kept.
            complain(join("AMOUNT TOO LARGE = ", trim(amount.text), " (",
                          reentryKeys("Press ESC to re-enter amount", f10Quits())));
        } else if (field().type == sixDigitMoney && !keptToTheCent(amount.value, format)) {
            complain(roundedAmountMessage(trim(amount.text), format, f10Quits()));
        } else {
            return take(amount.value, amount.text);
        }
        return take(amount.value, field().text, false);
    }

    bool date() {
        const std::optional<ParsedDate> date = form_.readDate(field(), field().text);
        if (!date) return true;
        if (!date->valid) complain(invalidDateMessage(*date));
        if (field().length == longDateLength && (date->valid || quiet_)) field().value2 = date->value;
        return take(shortDate(date->value), date->text, date->valid);
    }

    bool monthAndYear() {
        const ParsedMonth month = mmyyStr(field().text);
        if (!month.valid) complain("INVALID DATE = " + field().text);
        return take(month.value, month.text, month.valid);
    }

    bool clockTime() {
        const auto [time, fault] = timeStr(field().text);
        if (fault == TimeFault::None) return take(time.hours, time.text);
        complain(invalidTimeMessage(field().text, fault), fault == TimeFault::InvalidCharacter);
        return take(0, "", false);
    }

    bool duration() {
        const bool inMinutes = field().type.kind == FieldKind::LongDuration;
        const std::optional<ParsedDuration> time = inMinutes ? addLTime(field().text) : addTime(field().text);
        if (!time) return take(0, "", false);
        const bool fits = lengthOf(trim(time->text)) <= field().length;
        if (!fits) complain(invalidTimeMessage(field().text, TimeFault::InvalidTime));
        return take(inMinutes ? time->minutes : time->hours, fits ? time->text : field().text, fits);
    }

    bool code() {
        field().value = 0;
        field().value2 = 0;
        CodeSource* codes = field().codes;
        if (codes == nullptr) return true;
        if (field().isBlank() || lookUp(*codes)) {
            showBeside(*codes);
            return true;
        }
        const std::string name = codes->name();
        complain(join("Cannot find ", name, name.empty() ? "" : " = ", field().text,
                      " press F2 for HELP or ESC to Start Over"));
        return quiet_;
    }

    bool lookUp(CodeSource& codes) {
        const Window statusLine(console_, rows(statusRow, statusRow));
        if (const std::string name = codes.name(); !quiet_ && !name.empty()) {
            console_.printLine(statusRow, Clr::Help,
                               join(" Searching for ", name, " in file. Please Wait..."));
        }
        return codes.codeLookup(form_, field());
    }

    void showBeside(CodeSource& codes) {
        if (quiet_ || !field().inUse()) return;
        const int col = field().col + field().length + 2;
        console_.printAt(field().row, col, Clr::Data,
                         mid(codes.codeShow(field()), 1, screenColumns + 1 - col));
    }

    Form& form_;
    Console& console_;
    int number_;
    bool quiet_;
};

/// A code is looked up every time; any other entry is checked only when it is new.
bool needsCheck(const Field& field, const CheckedField& checked) {
    if (field.type.kind == FieldKind::Code) return true;
    return !field.isBlank() && (field.text != checked.oldText || field.value != checked.oldValue);
}

}  // namespace

std::optional<ParsedDate> Form::readDate(const Field& field, std::string_view typed) {
    if (field.length == longDateLength) return hooks().date10Str(typed);
    return dateStr(typed, console_.settings());
}

Verdict Form::fldCheck(const CheckedField& field) {
    if (Field& entry = (*this)[field.number]; entry.isBlank()) entry.value = 0;

    Verdict verdict = Verdict::Accepted;
    if (needsCheck((*this)[field.number], field)) {
        const bool passed = TypeCheck(*this, field).passes();
        if (!field.quiet()) showInput(field.number);
        verdict = passed ? hooks().fldValidate(*this, field) : Verdict::Refused;
    }
    const Verdict calculated = hooks().fldCalc(*this, field);
    return verdict == Verdict::Refused || calculated == Verdict::Accepted ? verdict : calculated;
}

void Form::fldChkAll(Checking checking) {
    for (int number = 1; number <= fldCount(); ++number) fldCheck({.number = number, .checking = checking});
}

}  // namespace kova
