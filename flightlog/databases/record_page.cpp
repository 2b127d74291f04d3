/*
 * Moves a record's fields between its bytes and an on-screen form, and lets the user edit them
 * there. Editing fills the form from a draft, runs the input and copies the form back into the
 * draft, whichever key ended it. Saving is a separate step that carries over just the changed
 * fields. KeyPage adds the rules for the key: it remembers the key that editing began with and
 * compares each typed one with it.
 */
#include "flightlog/databases/record_page.h"

#include "flightlog/field_rules.h"
#include "flightlog/prompts.h"
#include "toolkit/values/numbers.h"

namespace kova {

// The fields are copied, but the captions stay a view, so the caller's caption array must outlive
// the page. Fields enter the form in layout order, which gives them the numbers 1, 2 and so on
// that the copying loops rely on.
RecordPage::RecordPage(Station& station, const PageLayout& layout)
    : station_(station),
      form_(station.form({.screenId = layout.screenId,
                          .keyLine = layout.keyLine,
                          .keyMask = layout.keyMask,
                          .helpTopics = true},
                         this)),
      fields_(layout.fields.begin(), layout.fields.end()),
      captions_(layout.captions) {
    for (const RecordField& field : fields_) form_.add({field.row, field.col, field.length, field.type});
}

void RecordPage::drawBackground() {
    station_.screens.help(join("FLOG", decimalText(static_cast<int>(form_.screenId)), ".OUT"));
}

void RecordPage::drawListScreen() {
    station_.screens.help(helpTopic(form_.screenId, 0));
}

void RecordPage::preview(std::string_view record) {
    recToFields(record);
    form_.cover();
    showCaptions(record);
}

Key RecordPage::edit(std::string& draft, std::string_view /*original*/) {
    recToFields(draft);
    showCaptions(draft);
    const Key key = form_.fldInput();
    fieldsToRec(draft);
    return key;
}

void RecordPage::applyChanges(std::string_view original, std::string_view draft, std::string& record) const {
    for (const RecordField& field : fields_) {
        const std::string_view text = bytesAt(draft, field.place);
        // A field the user left at 10 keeps the 12 that another station has since written; one
        // changed from 10 to 11 becomes 11.
        if (text != bytesAt(original, field.place)) setField(record, field.place, text);
    }
}

void RecordPage::recToFields(std::string_view record) {
    int number = 0;
    for (const RecordField& field : fields_) form_[++number].setText(bytesAt(record, field.place));
}

void RecordPage::fieldsToRec(std::string& record) {
    int number = 0;
    for (const RecordField& field : fields_) setField(record, field.place, form_[++number].text);
}

void RecordPage::showCaptions(std::string_view record) {
    for (const RecordField& caption : captions_) showCaption(caption, record);
}

void RecordPage::showCaption(const RecordField& field, std::string_view record) {
    station_.console.printAt(field.row, field.col - 1, Clr::Caption,
                             join(' ', bytesAt(record, field.place), ' '));
}

KeyPage::KeyPage(Station& station, const PageLayout& layout, Table& table)
    : RecordPage(station, layout), table_(table) {}

Key KeyPage::edit(std::string& draft, std::string_view original) {
    // Must be set before the input starts, since fldValidate measures typed keys against it.
    formerKey_ = table_.key(original);
    while (true) {
        const Key key = RecordPage::edit(draft, original);
        // Only F1 insists on a key; another key leaves with it blank. After the message the loop
        // resumes from the draft, so what was typed is kept.
        if (key != Key::F1 || !form_[keyField].isBlank()) return key;
        flogMsg(station_.console, join("Blank ", table_.view().name, " Entries Are Not Allowed"), messageRow);
    }
}

Verdict KeyPage::fldValidate(Form& form, const CheckedField& field) {
    Field& key = form[keyField];
    if (field.number != keyField || key.text == formerKey_) return Verdict::Accepted;
    // Nobody would find a key again that begins with a blank.
    key.setText(trim(key.text));
    form.showInput(keyField);
    // Compared again because trimming may have turned the entry back into the former key.
    if (key.text == formerKey_) return Verdict::Accepted;
    // A free key falls back to the former one and so passes, as does one found to be the record's
    // own. With AB before, a free CD gives AB and goes on to checkNewKey, while a CD in the table
    // gives CD and is refused.
    if (keyFound(key.text).value_or(formerKey_) == formerKey_) return checkNewKey(key.text);
    return refuseField(form, keyField,
                       join("This ", table_.view().name, " Already Exists.  Press a key and enter Another."));
}

std::optional<std::string> KeyPage::keyFound(const std::string& key) {
    return table_.idxFind(key) ? std::optional(key) : std::nullopt;
}

}  // namespace kova
