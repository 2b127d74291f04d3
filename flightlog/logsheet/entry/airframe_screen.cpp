// What the trip adds to the airframe and engine times and cycles, between the totals before and after it.

#include <array>

#include "flightlog/logsheet/books/aircraft_times.h"
#include "flightlog/logsheet/entry/entry_screens.h"
#include "flightlog/logsheet/entry/stored_fields.h"
#include "flightlog/prompts.h"
#include "toolkit/values/numbers.h"
#include "toolkit/values/times.h"

namespace kova {
namespace {

// A row does not hold its field's number: that is its position in timesRows, counted from 1.
// Reordering the table therefore changes which AirframeTimes entry a row shows and stores.
struct TimesRow {
    int row;
    int labelCol;
    std::string_view label;
};

/// Field n holds the minutes, or the count, that AirframeTimes has at index n - 1.
// clang-format off
constexpr std::array<TimesRow, AircraftRec::total.count> timesRows{{
    {10, 13, "A/C Time"},       {11, 13, "A/C Landings"},
    {13, 13, "Engine 1 Times"}, {14, 21, "Cycles"},
    {15, 13, "Engine 2 Times"}, {16, 21, "Cycles"},
    {17, 13, "Engine 3 Times"}, {18, 21, "Cycles"},
    {19, 13, "Engine 4 Times"}, {20, 21, "Cycles"},
}};
// clang-format on

constexpr FormLayout addingLayout{
    .screenId = ScreenId::AirframeTimes,
    .keyLine = "F1/10=Save/Print/Quit Options   F5=Prev Screen",
    .keyMask = "0XXX0XXXX32",
    .helpTopics = true,
};

constexpr FormLayout modifyingLayout{
    .screenId = ScreenId::AirframeTimes,
    .keyLine = "F5=Prev Screen   F10=Done",
    .keyMask = "XXXX0XXXX32",
    .helpTopics = true,
};

// Read across, a row has the old total in columns 29 to 38, the plus sign at 41, the field from 46
// to 50, the equals sign at 55 and the new total in 57 to 66. Widening one part means moving those
// to its right.
constexpr int oldTotalCol = 29;
constexpr int fieldCol = 46;
constexpr int newTotalCol = 57;
constexpr int timeLength = 5;
constexpr int countLength = 2;
constexpr int totalWidth = 10;

// Times and counts alternate in timesRows, so odd fields are times: field 3 is "Engine 1 Times"
// and field 4 its "Cycles". A row added without its partner would break this.
constexpr bool isTime(int field) {
    return field % 2 == 1;
}

// The fields' values are the working copy of the increments, in minutes or counts. The trip is
// read once, when the form is laid out, and written whenever the user leaves the form.
class AirframeEntry : private FormHooks {
public:
    explicit AirframeEntry(Logsheet& sheet)
        : sheet_(sheet),
          console_(sheet.program.console),
          hobbsMode_(sheet.trip.header.hobbsMode()),
          state_(acftTimeLoad(sheet)),
          form_(sheet.program.station.form(sheet.mode == LogMode::Add ? addingLayout : modifyingLayout,
                                           this)) {}

    // Increments go into the trip before the key is looked at, so F5 keeps them just as F10 does.
    // When savePrompt returns false, the loop goes back to the same form with its contents intact.
    EntryScreen run() {
        acftScrSetup();
        showOldTotals();
        // An aircraft whose totals were not found does not lock the form: its increments can still
        // be entered, only without old totals beside them.
        const bool locked = state_ && state_->setAfterTrip;
        if (locked) warnOfManualUpdate(state_->manualUpdate);
        while (true) {
            const Key key = locked ? awaitLeavingKey() : enterIncrements();
            storeIncrements();
            if (key == Key::F5) return EntryScreen::Passengers;
            if (savePrompt(sheet_)) return EntryScreen::Done;
            console_.beep();
        }
    }

private:
    /// Lays out the form and fills it with the trip's increments.
    void acftScrSetup() {
        showEntryScreen(sheet_, "FLOG106.OUT");
        const AirframeTimes increments = acftTimeCalc(sheet_.trip, sheet_.aircraft.type);
        const FieldKind timeKind = hobbsMode_ ? FieldKind::Number : FieldKind::LongDuration;
        // Only as many fields are made as the aircraft type uses, and the other loops then go by
        // the form's field count. With four fields the last row is 14, so the two update dates
        // stand on rows 16 and 17.
        for (int number = 1; number <= timesInUse(sheet_.aircraft.type); ++number) {
            const TimesRow& line = timesRows.at(number - 1);
            form_.add(isTime(number) ? FieldDef{line.row, fieldCol, timeLength, timeKind}
                                     : FieldDef{line.row, fieldCol, countLength, FieldKind::Number});
            // The field must have been added by now, because setIncrement looks it up in the form
            // by number.
            setIncrement(number, increments.at(number - 1));
            console_.printAt(line.row, line.labelCol, Clr::Data, line.label);
            console_.printAt(line.row, 41, Clr::Status, "+");
            console_.printAt(line.row, 55, Clr::Status, "=");
        }
        console_.printAt(lastRow() + 2, 13, Clr::Data, "Last Log Update");
        console_.printAt(lastRow() + 3, 13, Clr::Data, "Last Manual Update");
        form_.cover();
    }

    // Needs at least one field in the form, so it can be called only after the loop in
    // acftScrSetup has added them.
    int lastRow() const { return form_.fields().back().row; }

    std::string textOf(int number, int amount) const {
        if (!isTime(number)) return decimalText(amount);
        return hobbsMode_ ? timeLong(amount).tenths : timeLong(amount).text;
    }

    /// The value keeps the minutes that a text in tenths of an hour leaves out.
    void setIncrement(int number, int amount) {
        const std::string text = textOf(number, amount);
        // A time in hours and minutes that is longer than the field's five characters is shown in
        // tenths of an hour instead.
        const bool tooLong = isTime(number) && lengthOf(text) > timeLength;
        form_[number].setValue(amount, tooLong ? timeLong(amount).tenths : text);
    }

    int oldTotal(int number) const { return state_ ? state_->totals.at(number - 1) : 0; }

    // Padding to ten columns lets a short total wipe out a longer one drawn there before.
    void showTotal(int number, int col, int total) {
        console_.printAt(form_[number].row, col, Clr::Caption,
                         rightJustify(textOf(number, total), totalWidth));
    }

    void showOldTotals() {
        // Leaves before the dates below, which are read from state_ and exist only when it was
        // loaded.
        if (!state_) {
            const std::string_view registration = sheet_.aircraft.acftReg();
            return flogMsg(console_,
                           join("ERROR...Cannot find aircraft: ", registration, " Press any key to Continue"),
                           messageRow);
        }
        for (int number = 1; number <= form_.fldCount(); ++number) {
            showTotal(number, oldTotalCol, oldTotal(number));
        }
        console_.printAt(lastRow() + 2, 32, Clr::Caption, state_->lastLogUpdate);
        console_.printAt(lastRow() + 3, 32, Clr::Caption, state_->manualUpdate);
    }

    /// Shows the totals with the trip, as the save will write them.
    void acftTimeShow() {
        // Works from the fields' values, not their texts, so minutes lost in a rounded text still
        // count. Without stored totals the new total is the increment alone.
        for (int number = 1; number <= form_.fldCount(); ++number) {
            const double increment = form_[number].value;
            showTotal(number, newTotalCol,
                      state_ ? state_->totalWith(number - 1, increment) : roundToInt(increment));
        }
    }

    void warnOfManualUpdate(std::string_view date) {
        flogMsg(console_,
                join("Warning...Times were manually modified on ", date, "...Time update not allowed"),
                messageRow, Clr::Error, MessageWait::Prompted);
    }

    // Takes the place of field input on a locked form. Other keys are ignored; of the three that
    // end it, run() treats F1 and F10 alike. The column of new totals stays empty here.
    Key awaitLeavingKey() {
        console_.printLine(statusRow, Clr::Help, form_.keyLine);
        console_.cursorOff();
        Key key = Key::None;
        while (key != Key::F1 && key != Key::F5 && key != Key::F10) key = console_.getKey();
        console_.cursorOn();
        return key;
    }

    // Draws the new totals once before input begins; from then on fldCalc keeps them up to date.
    Key enterIncrements() {
        acftTimeShow();
        return form_.fldInput();
    }

    void storeIncrements() {
        // Starts at zero, so entries beyond the form's fields are stored as 0.
        AirframeTimes increments{};
        for (int number = 1; number <= form_.fldCount(); ++number) {
            increments.at(number - 1) = roundToInt(form_[number].value);
        }
        acftTimeStore(sheet_.trip, sheet_.aircraft.type, increments);
    }

    Verdict fldValidate(Form& form, const CheckedField& field) override {
        const Verdict verdict =
            isTime(field.number) ? readTime(form[field.number]) : checkFitsByte(form, field);
        if (verdict == Verdict::Refused) return verdict;
        // The accepted value is rounded and its text rewritten in the usual form. A refused field
        // keeps what was typed.
        setIncrement(field.number, roundToInt(form[field.number].value));
        form.showInput(field.number);
        return verdict;
    }

    /// Gives a time its value in minutes, which a field of Hobbs hours does not have yet.
    Verdict readTime(Field& field) {
        // Both readings end in minutes: 1.5 typed as Hobbs hours becomes 90.
        const std::optional<ParsedDuration> time =
            hobbsMode_ ? hobbsHoursIn(field.text) : addLTime(field.text);
        // Refuses negative times and those too long even in tenths: 999.9 fits the five columns,
        // 1000.0 does not. This way the shorter text that setIncrement falls back on has room for
        // whatever is accepted here.
        if (time && !contains(field.text, '-') && lengthOf(timeLong(time->minutes).tenths) <= timeLength) {
            field.value = time->minutes;
            return Verdict::Accepted;
        }
        console_.printLine(statusRow, Clr::Error, invalidTimeMessage(field.text, TimeFault::InvalidTime));
        console_.beep();
        return Verdict::Refused;
    }

    Verdict fldCalc(Form& /*form*/, const CheckedField& /*field*/) override {
        acftTimeShow();
        return Verdict::Accepted;
    }

    Logsheet& sheet_;
    Console& console_;
    bool hobbsMode_;
    // Empty when no totals could be loaded for the aircraft.
    std::optional<AircraftTimeState> state_;
    Form form_;
};

}  // namespace

EntryScreen acftScreen(Logsheet& sheet) {
    return AirframeEntry(sheet).run();
}

}  // namespace kova
