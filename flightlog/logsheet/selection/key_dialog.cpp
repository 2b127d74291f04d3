/*
 * Asks for a trip's date and then its log number, as a small state machine in which each question
 * returns the next step. Function keys leave that path: they open the stored trips, fetch a
 * schedule, go back one question or end the dialog. Both questions write into one shared request,
 * which is moved out to the caller when a step returns Done, so a dialog object serves for one
 * run.
 */
#include "flightlog/logsheet/selection/key_dialog.h"

#include "flightlog/logsheet/books/trip_file.h"
#include "flightlog/logsheet/entry/key_field.h"
#include "flightlog/logsheet/selection/log_browse.h"
#include "flightlog/logsheet/selection/schedule_recall.h"
#include "toolkit/values/numbers.h"

namespace kova {
namespace {

constexpr int lastEntryRow = 7;
constexpr std::string_view keyLine = "F2=Help  F3=Previous Entry  F4=View/Select Log  F10=Quit";
constexpr std::string_view keyMask = "1X11XXXXX2";

constexpr KeyQuestion storedDate{9, 41, "Enter Flight Date ", keyLine, keyMask, "&K101.OUT"};
// Borrows its position from storedDate, and retrieveSchedule prints at the same row and column, so
// moving storedDate moves all three together.
constexpr KeyQuestion newDate{
    .row = storedDate.row,
    .fieldCol = storedDate.fieldCol,
    .text = storedDate.text,
    .keyLine = "F2=Help  F3=Previous Entry  F4=View/Select Log  F5=Retrieve Schedules  F10=Quit",
    .keyMask = "1X111XXXX2",
    .message = storedDate.message,
};
constexpr KeyQuestion logNumber{11, 39, "Enter Log No. or Press Enter", keyLine, keyMask, "&K102.OUT"};

class KeyDialog {
public:
    KeyDialog(TripKeep& program, const LogAircraft& aircraft, LogMode mode)
        : program_(program), console_(program.console), aircraft_(aircraft), mode_(mode) {
        // The number of the trip last worked on is offered as the answer to the log number
        // question.
        request_.key.tripLogNo = program.tripLogNo;
    }

    TripRequest run() {
        // With no earlier trip lastLogged_ stays empty, and the schedule search then has no lower
        // date limit.
        if (const std::optional<int> last = lastTrip(aircraft_.tripFile)) showLastEntry(*last);
        Step step = Step::Date;
        while (step != Step::Done) step = step == Step::Date ? askDate() : askNumber();
        return std::move(request_);
    }

private:
    enum class Step { Date, Number, Done };

    bool adding() const { return mode_ == LogMode::Add; }

    void showLastEntry(int tripRec) {
        const Trip last{.header = aircraft_.tripFile.get<TripHdr>(tripRec)};
        const TripKey key = last.key();
        lastLogged_ = key.tripDate;
        // The gaps in this sentence are filled by the three prints below it, so its wording and
        // the columns 40, 52 and 65 have to change together.
        console_.printAt(
            lastEntryRow, 5, Clr::Data,
            join("Last Entry for ", aircraft_.acftReg(), "was Log No.       dated          with    legs."));
        console_.printAt(lastEntryRow, 40, Clr::Caption, key.tripLogNo);
        console_.printAt(lastEntryRow, 52, Clr::Caption, key.tripDateText);
        console_.printAt(lastEntryRow, 65, Clr::Caption, numberText(last.legCount()));
    }

    Step askDate() {
        // Coming back to the date discards a schedule fetched earlier. Otherwise F5, then F3 and
        // another date, would attach the old schedule's legs to the new date.
        request_.scheduled.reset();
        const KeyAnswer answer = askTripDate(program_.station, adding() ? newDate : storedDate);
        request_.key.tripDate = answer.date;
        request_.key.tripDateText = answer.text;
        switch (answer.key) {
        case Key::F3: return end(TripRequest::Outcome::OtherAircraft);
        case Key::F4: return browse() ? Step::Done : Step::Date;
        case Key::F5: return retrieveSchedule() ? Step::Number : Step::Date;
        case Key::F10: return end(TripRequest::Outcome::Quit);
        // A new trip needs a date. For a stored one a blank date passes, because the log number
        // may be enough to find it.
        default: return adding() && isBlank(answer.text) ? refuse() : Step::Number;
        }
    }

    Step askNumber() {
        const KeyAnswer answer = askLogNumber(program_.station, logNumber, request_.key.tripLogNo);
        // Stored before the key is looked at, so a number typed before F3 is offered again when
        // this question returns.
        request_.key.tripLogNo = answer.text;
        switch (answer.key) {
        case Key::F3: return Step::Date;
        case Key::F4: return browse() ? Step::Done : Step::Number;
        case Key::F10: return end(TripRequest::Outcome::Quit);
        // Either answer will do: a blank date with number 1234 is accepted, while two blanks beep
        // and lead back to the date.
        default: return isBlank(request_.key.tripDateText) && isBlank(answer.text) ? refuse() : Step::Done;
        }
    }

    Step end(TripRequest::Outcome outcome) {
        request_.outcome = outcome;
        return Step::Done;
    }

    Step refuse() {
        console_.beep();
        return Step::Date;
    }

    // False when nothing was selected, which repeats the question that F4 was pressed in. While a
    // trip is being added that is the outcome every time, as the browser then selects nothing.
    bool browse() {
        request_.tripRec = logBrowse(console_, aircraft_, mode_);
        return request_.tripRec.has_value();
    }

    bool retrieveSchedule() {
        request_.scheduled = schedRetrieve(program_, aircraft_.record, lastLogged_);
        if (!request_.scheduled) return false;
        const TripKey planned = request_.scheduled->trip.key();
        // The log number is carried over because a planned trip has none. The date question is
        // skipped after this, so the planned date is printed into its field here.
        request_.key = {planned.tripDate, planned.tripDateText, request_.key.tripLogNo};
        console_.printAt(newDate.row, newDate.fieldCol, Clr::Field, planned.tripDateText);
        return true;
    }

    TripKeep& program_;
    Console& console_;
    const LogAircraft& aircraft_;
    LogMode mode_;
    std::optional<NumericDate> lastLogged_;
    TripRequest request_;
};

}  // namespace

TripRequest askForTrip(TripKeep& program, const LogAircraft& aircraft, LogMode mode) {
    return KeyDialog(program, aircraft, mode).run();
}

}  // namespace kova
