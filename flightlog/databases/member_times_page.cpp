/*
 * Edits a member's times by aircraft type in a list of six screen rows, over which a single form
 * moves. edit draws the list and calls editRow until a key other than Up, Down or F4 ends it;
 * editRow loads one row of the working copy into current_, runs the form and writes the row back.
 * TypeCodes refers to the same current_, so a type that is looked up or picked puts its
 * description straight into the row. edit needs typeEditOpen to have been called, while preview
 * reads the member's own file.
 */
#include "flightlog/databases/member_times_page.h"

#include "flightlog/prompts.h"

namespace kova {
namespace {

using R = CrewTypeRec;

constexpr int firstRow = 17;
constexpr int lastRow = 22;
constexpr int codeField = 1;

// Form field n belongs to entry n - 1 here, which editRow and passesCheck rely on. The row is only
// a starting value; editRow moves the fields to the current row.
constexpr RecordField rowFields[] = {
    {firstRow, 4, R::typeCode, FieldKind::Code},
    {firstRow, 45, R::instrument, FieldKind::Duration},
    {firstRow, 57, R::pilotInCommand, FieldKind::Duration},
    {firstRow, 69, R::total, FieldKind::Duration},
};
constexpr int descriptionColumn = 14;

constexpr RecordField memberCaptions[] = {{15, 8, CrewRec::code}, {15, 20, CrewRec::name}};

/// None of the page's fields belongs to the crew record.
constexpr PageLayout memberTimesLayout{
    ScreenId::CrewTimes,
    {},
    memberCaptions,
    "\x18 \x19  F1=Save  F2=Help  F3=Previous Screen  F4=Delete Aircraft  F10=Cancel/Quit",
    "0X02XXXXX0222"};

TableView pickView(TableView view) {
    view.row = 4;
    view.col = 32;
    view.height = 9;
    view.sortName = "AIRCRAFT DESCRIPTION";
    view.help = "F1/F10=End Help  F2/Return=Select FAA Type";
    view.options = "345789";
    return view;
}

}  // namespace

TypeCodes::TypeCodes(Table& types, CrewTypeRec& row)
    : TableCodes(types, pickView(types.view())), types_(types), row_(row) {}

bool TypeCodes::codeLookup(Form& /*form*/, Field& field) {
    // The row's own code stands, even when the type has since left the table.
    const bool unchanged = field.text == row_[R::typeCode];
    // An unchanged code without a description is still looked up, so that the description is
    // filled in if the type is known.
    if (unchanged && !row_.isBlank(R::description)) return true;
    const auto type = types_.find<AircraftTypeRec>(field.text);
    if (type) take(*type);
    return type || unchanged;
}

std::optional<std::string> TypeCodes::helpPick(Form& form, const Field& field) {
    std::optional<std::string> code = TableCodes::helpPick(form, field);
    if (code) take(found().as<AircraftTypeRec>());
    return code;
}

void TypeCodes::take(const AircraftTypeRec& type) {
    row_.set(R::typeCode, type[AircraftTypeRec::typeCode]);
    row_.set(R::description, type[AircraftTypeRec::description]);
}

MemberTimesPage::MemberTimesPage(Station& station)
    : RecordPage(station, memberTimesLayout), types_(openATypes(station.console, station.files)) {
    for (const RecordField& field : rowFields) form_.add({field.row, field.col, field.length, field.type});
    form_[codeField].codes = &codes_;
}

void MemberTimesPage::preview(std::string_view record) {
    showCaptions(record);
    const CrewTypes types = typesOf(station_.files, bytesAt(record, CrewRec::code));
    // Numbers past the end give blank rows. With two types, rows 3 to 6 are drawn blank and cover
    // what the previous member left there.
    typeList(1, [&](int number) { return number <= std::ssize(types) ? types[number - 1] : R(); });
}

Key MemberTimesPage::edit(std::string& draft, std::string_view /*original*/) {
    showCaptions(draft);
    typeTop_ = 1;
    typeRow_ = firstRow;
    while (true) {
        // Scrolling and deleting change which type stands on which row, so the list is drawn again
        // before each row is edited.
        typeList(typeTop_, [this](int number) { return edit_->row(number); });
        const Key key = editRow();
        if (key == Key::Up || key == Key::Down) {
            typePage(key);
        } else if (key != Key::F4) {
            return key;
        }
    }
}

Verdict MemberTimesPage::fldValidate(Form& form, const CheckedField& field) {
    if (field.number != codeField) return Verdict::Accepted;
    // The description is no form field, so it has to be cleared here or it would outlive the code
    // it belongs to.
    if (form[codeField].isBlank()) current_.blank(R::description);
    current_.set(R::typeCode, form[codeField].text);
    station_.console.printAt(typeRow_, descriptionColumn, Clr::Caption, current_[R::description]);
    return Verdict::Accepted;
}

void MemberTimesPage::typeList(int top, const std::function<CrewTypeRec(int number)>& typeAt) {
    for (int row = firstRow; row <= lastRow; ++row) showType(row, typeAt(top + row - firstRow));
}

void MemberTimesPage::showType(int screenRow, const CrewTypeRec& type) {
    for (const RecordField& field : rowFields) showCaption({screenRow, field.col, field.place}, type.bytes());
    station_.console.printAt(screenRow, descriptionColumn, Clr::Caption, type[R::description]);
}

/// Runs the form on the current row, and stores or deletes the row.
Key MemberTimesPage::editRow() {
    TypeEdit& copy = edit_.value();
    current_ = copy.row(currentNumber());
    for (int number = 1; number <= form_.fldCount(); ++number) {
        form_[number].row = typeRow_;
        form_[number].setText(current_[rowFields[number - 1].place]);
    }
    FormExit exit;
    bool deleting = false;
    do {
        // After a refusal the form resumes at the field that was refused.
        exit = form_.fldEntry(exit.field);
        // A confirmed deletion skips the check, so a faulty entry cannot keep a row from being
        // deleted.
        deleting = exit.key == Key::F4 &&
                   ynPrompt(station_.console, join("Confirm Delete of ", current_[R::description]));
    } while (!deleting && !passesCheck(exit.field));

    for (int number = 1; number <= form_.fldCount(); ++number) {
        current_.set(rowFields[number - 1].place, form_[number].text);
    }
    copy.setRow(currentNumber(), current_);
    if (deleting) copy.removeRow(currentNumber());
    return exit.key;
}

/// The cursor keys and F4 leave the form with the field unchecked.
bool MemberTimesPage::passesCheck(int field) {
    Field& entry = form_[field];
    const std::string_view stored = current_[rowFields[field - 1].place];
    // An untouched time passes at once. The code is checked even when unchanged, since its
    // description may still have to be filled in or cleared.
    if (entry.text == stored && field != codeField) return true;
    if (form_.fldCheck({.number = field}) != Verdict::Refused) return true;
    station_.console.messageKey();
    entry.setText(stored);
    return false;
}

void MemberTimesPage::typePage(Key key) {
    // Only a row with a code can be left downwards, so the user cannot open a gap of blank rows.
    // Going up from a blank row is allowed.
    if (key == Key::Down && current_.isBlank(R::typeCode)) {
        flogMsg(station_.console, "Blank Entries Not Allowed", messageRow);
    } else if (key == Key::Down) {
        // The form moves down until it reaches the last row; from there the list scrolls under it.
        // At row 22 with type 1 on top, Down makes type 2 the top one and the current number goes
        // from 6 to 7.
        ++(typeRow_ < lastRow ? typeRow_ : typeTop_);
    } else if (currentNumber() > 1) {
        --(typeRow_ > firstRow ? typeRow_ : typeTop_);
    } else {
        station_.console.beep();
    }
}

int MemberTimesPage::currentNumber() const {
    // With type 3 on top and the form on row 19, this is 3 + 19 - 17 = 5.
    return typeTop_ + typeRow_ - firstRow;
}

}  // namespace kova
