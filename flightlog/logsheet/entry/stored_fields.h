#pragma once

// Moving numbers between the fields of an entry screen and the records of a trip.

#include <string>
#include <vector>

#include "records/trips.h"
#include "toolkit/forms/form.h"
#include "toolkit/values/money.h"

namespace kova {

/// Puts a stored number into a field: hours x 100 + minutes into a clock time or a duration, else a count.
void fmtFieldNum(Field& field, int stored);
/// The reverse. A blank duration is stored as 0, any other blank field as leftBlank.
int storedNumber(const Field& field);

/// Puts an amount into a money field; less than a cent leaves it blank. Read it with Record::amount.
void fmtFieldMoney(Field& field, double amount, const MoneyFormat& format);
/// A field's value for a PackedField, with `whenBlank` for a blank field.
float storedAmount(const Field& field, float whenBlank = 0);

/// Field rules for a count: each refuses one that its kind of stored field would not give back as typed.
Verdict checkFitsByte(Form& form, const CheckedField& field);
Verdict checkFitsInt16(Form& form, const CheckedField& field);
/// The same for a number that must lie between 0 and `most`.
Verdict checkFits(Form& form, const CheckedField& field, int most);
/// The same for an amount, which would be read back as 0 if it were negative.
Verdict checkAmount(Form& form, const CheckedField& field);

/// The texts that a form's fields had at one moment, to tell later what has changed.
class FormTexts {
public:
    FormTexts() = default;
    explicit FormTexts(const Form& form);

    bool changed(const Form& form) const { return FormTexts(form).texts_ != texts_; }
    bool changed(const Form& form, int field) const { return form[field].text != texts_.at(field - 1); }

private:
    std::vector<std::string> texts_;
};

}  // namespace kova
