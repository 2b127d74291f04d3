/*
 * Drives logSelect through its screens and checks what the user sees and what lands in N100KV.DAT.
 * Trips go in with store() before choose() starts the dialog and takes the aircraft, so the dialog
 * finds them on file. The dialog keeps running between key presses, so each step goes on from the
 * screen the last one left. beeps() counts from the previous call, and some tests call it once
 * just to drop what came earlier.
 */
#include "tests/logsheet/selection_test.h"

#include "sample/department.h"

namespace kova::test {
namespace {

class Selection : public SelectionTest {};

TEST_F(Selection, AddsALogsheetAndComesBackToTheAircraft) {
    // Dates go in as yymmdd numbers, while the file keeps them as text: 900501 with "100" becomes
    // " 5/ 1/90  100", eight columns of date and five of log number.
    store(900501, "100");
    choose(LogMode::Add);
    EXPECT_THAT(screen.row(1), HasSubstr(" Add a Logsheet "));
    EXPECT_EQ(screen.at(7, 5, 69), "Last Entry for N100KV  was Log No.   100 dated  5/ 1/90 with 2  legs.");
    EXPECT_THAT(screen.row(24), HasSubstr("Type the trip's date"));
    // The refused blank leaves the cursor in the date field, so the next fills() types into that
    // same field.
    user.fills("");
    EXPECT_EQ(beeps(), 1) << "a new trip needs a date";

    // No year is typed; the stored key further down shows that the dialog supplied 90.
    user.fills("5/2");
    EXPECT_THAT(screen.row(24), HasSubstr("Type the trip's log number"));
    user.fills("101", "KORD", "KTEB").presses(Key::F10, "S");
    EXPECT_THAT(storedKeys(), ElementsAre(" 5/ 1/90  100", " 5/ 2/90  101"));
    EXPECT_TRUE(atAircraftPick());
    user.presses(Key::Esc);
    EXPECT_TRUE(finished());
    EXPECT_FALSE(data.has("SCHEDULE.SCH"));
}

TEST_F(Selection, SaysWhenATripExistsAlreadyOrCannotBeFound) {
    store(900501, "100");
    choose(LogMode::Add);
    user.fills("5/1/90", "100");
    EXPECT_EQ(screen.at(17, 8, 52), "A flight log for Aircraft N100KV   for Date  5/ 1/90");
    EXPECT_EQ(screen.at(18, 8, 38), "and Logsheet No.   100 already exists.");
    user.presses(Key::Space, Key::F10);

    choose(LogMode::Modify);
    user.fills("5/1/90", "101");
    EXPECT_EQ(screen.at(18, 15, 40), "and Log Sheet No.   101 cannot be found.");
    user.presses(Key::Space);
    EXPECT_TRUE(atAircraftPick());
}

TEST_F(Selection, FindsAStoredTripByEitherHalfOfItsKey) {
    store(900501, "100");
    store(900501, "101");
    store(900502, "102");
    choose(LogMode::Modify);
    // With neither a date nor a number there is nothing to search by, so the cursor has to stay on
    // row 9.
    user.fills("", "");
    EXPECT_EQ(screen.cursor().row, 9) << "one half at least must be given";

    // Two trips share this date, and the blank number finds the later one, 101, not the first.
    user.fills("5/1/90", "");
    EXPECT_EQ(screen.at(6, 5, 25), "Log Number:           101");
    // End and Enter take the last item of the modify menu, which goes back to the aircraft pick;
    // the second Enter takes the aircraft again. Now the date is the blank half.
    user.presses(Key::End, Key::Enter, Key::Enter).fills("", "100");
    EXPECT_EQ(screen.at(5, 5, 28), "Date of Departure:   5/ 1/90");
    EXPECT_EQ(screen.at(6, 25, 5), "  100");
}

TEST_F(Selection, RefusesAnAircraftThatCannotHaveFiles) {
    // The registration is also the stem of the data file's name, as N100KV.DAT shows, and this one
    // would make a path that leads out of the directory.
    sample::addAircraft(app, {.registration = "../UP"});
    choose(LogMode::Add);
    EXPECT_THAT(screen.row(25), HasSubstr("UP"));
    user.presses(Key::Space);
    EXPECT_TRUE(atAircraftPick());
}

TEST_F(Selection, TakesTheAircraftOnTheLineWithAnyKeyButF10) {
    for (const Key key : {Key::F1, Key::F3, Key::F9}) {
        SCOPED_TRACE(functionNumber(key));
        start([this] { logSelect(app, LogMode::Modify); });
        // Drops the beeps counted so far, so that the check below covers this one key.
        beeps();
        user.presses(key);
        EXPECT_EQ(beeps(), 0);
        EXPECT_THAT(screen.row(9), HasSubstr("Enter Flight Date"));
        user.presses(Key::F10);
        EXPECT_TRUE(finished());
    }
}

TEST_F(Selection, BeepsAtABlankAircraftAndStartsAgainWhenThereIsNone) {
    // Blanks the record but leaves it in the file, so the list still has a line to stand on and
    // Enter beeps at it. Removing the record further down leaves no line at all; then Enter is
    // silent and the selection starts over.
    app.aircraft.rewrite(1, blanks(AircraftRec::length));
    start([this] { logSelect(app, LogMode::Add); });
    beeps();
    user.presses(Key::Enter);
    EXPECT_EQ(beeps(), 1);
    EXPECT_TRUE(atAircraftPick());
    user.presses(Key::F10);

    app.aircraft.remove(app.aircraft.row(1));
    start([this] { logSelect(app, LogMode::Add); });
    beeps();
    user.presses(Key::Enter);
    EXPECT_EQ(beeps(), 0);
    EXPECT_TRUE(atAircraftPick());
    EXPECT_EQ(screen.at(5, 5, 16), "Select Aircraft:");
    user.presses(Key::F10);
    EXPECT_TRUE(finished());
}

TEST_F(Selection, HoldsAnAircraftOnlyWhileTheUserIsAtIt) {
    Colleague other(data.path());
    choose(LogMode::Modify);
    // The colleague asks for the file unshared, which cannot be had while this user is at the
    // aircraft, so the colleague's job stops at the retry question. Once F3 has let the aircraft
    // go, answering Y lets that job run to its end.
    other.terminal.start([&] { other.station.files.opener("N100KV.DAT", 175, Sharing::Unshared); });
    EXPECT_THAT(other.screen.text(), HasSubstr("RE-TRY"));
    user.presses(Key::F3);
    other.user.presses("Y");
    EXPECT_FALSE(other.terminal.running());
}

TEST_F(Selection, DeletesATripOnlyWhenTheUserSaysYes) {
    store(900501, "100");
    store(900502, "101");
    choose(LogMode::Delete);
    user.fills("5/1/90", "100");
    EXPECT_EQ(screen.row(2), "         HOLDING TRIP FOR:");
    user.presses(Key::F10);
    EXPECT_EQ(storedKeys().size(), 2U);
    // The leading blank is an Enter at the aircraft pick, where the refusal left the user; the key
    // is then typed afresh.
    user.fills("", "5/1/90", "100").presses("Y");
    EXPECT_THAT(storedKeys(), ElementsAre(" 5/ 2/90  101"));
}

TEST_F(Selection, AsksForTheNextLogNumberFromTheLastOne) {
    store(900501, "100");
    store(900501, "101");
    choose(LogMode::Modify);
    user.fills("5/1/90", "");
    EXPECT_EQ(screen.at(6, 25, 5), "  101");
    user.presses(Key::End, Key::Enter, Key::Enter).fills("5/1/90");
    // The number offered is that of the trip last worked on, even for a date that has no trip.
    // After 100 is opened below, the offer drops from 101 to 100, so it is not the highest number
    // on file.
    EXPECT_EQ(screen.at(11, 39, 5), "  101") << "the trip that the blank found";
    user.fills("100").presses(Key::End, Key::Enter, Key::Enter).fills("5/2/90");
    EXPECT_EQ(screen.at(11, 39, 5), "  100");
}

TEST_F(Selection, SaysWhichLegOfAStoredTripItRecalls) {
    store(900501, "100");
    std::vector<std::string> recalled;
    // The recall messages are overwritten before fills() returns, so they can only be caught frame
    // by frame as they are shown.
    terminal.onShow = [&](const Frame& frame) {
        const std::string line = ScreenView(frame).at(11, 12, 37);
        if (line.starts_with("Recalling")) recalled.push_back(line);
    };
    choose(LogMode::Modify);
    user.fills("5/1/90", "100");
    // The callback refers to a local vector, while the terminal belongs to the fixture and
    // outlives it.
    terminal.onShow = nullptr;
    EXPECT_THAT(recalled, ElementsAre("Recalling Logsheet for Leg" + blanks(9) + " 1",
                                      "Recalling Logsheet for Leg" + blanks(9) + " 2"));
    EXPECT_THAT(screen.row(11), HasSubstr("Please Select Modify Option:"));
}

TEST_F(Selection, MovesATripOnlyToAKeyThatIsFree) {
    store(900501, "100");
    store(900502, "101");
    const std::string before = data.read("N100KV.DAT");
    choose(LogMode::ChangeKey);
    // The first pair is the trip to move and the second its new key, which here belongs to the
    // other trip. The whole file is compared afterwards, since a refused move may not touch either
    // trip.
    user.fills("5/1/90", "100", "5/2/90", "101");
    EXPECT_THAT(screen.row(24), StartsWith(" THIS DATE AND LOG NUMBER COMBINATION ALREADY EXISTS."));
    user.presses(Key::F10);
    EXPECT_EQ(data.read("N100KV.DAT"), before);

    user.fills("", "5/1/90", "100", "", "5/3/90", "7");
    EXPECT_THAT(storedKeys(), ElementsAre(" 5/ 2/90  101", " 5/ 3/90    7"));
}

TEST_F(Selection, GoesOnChangingKeysAfterATripHasMoved) {
    store(900501, "100");
    choose(LogMode::ChangeKey);
    user.fills("5/1/90", "100", "5/3/90", "7");
    EXPECT_TRUE(atAircraftPick());
    // The trip is found under its new key, and the question for a new date shows that the dialog
    // is still changing keys.
    user.fills("", "5/3/90", "7");
    EXPECT_THAT(screen.row(10), HasSubstr("Enter New Trip Date")) << "not a trip to add";
}

TEST_F(Selection, OnlyTheModifyMenusSaveWritesAChange) {
    store(900501, "100");
    const std::string before = data.read("N100KV.DAT");
    choose(LogMode::Modify);
    // F2 opens the crew screen, where 700 is typed as a time on duty; F10 leaves it and 0 asks to
    // quit the menu. The change is held in memory only, so the file must still match.
    user.fills("5/1/90", "100").presses(Key::F2, Key::Enter, "700", Key::F10).fills("0");
    EXPECT_THAT(screen.row(21), HasSubstr("This Flight Log Has Been CHANGED!"));
    user.presses(Key::F10);
    EXPECT_EQ(data.read("N100KV.DAT"), before);

    // The first write fails, and the user lands back in the menu with the change intact. The
    // second F7 saves it without anything being typed again, which the 700 in the record proves.
    disk.failAt(1);
    user.presses(Key::F7, Key::Space);
    EXPECT_THAT(screen.row(11), HasSubstr("Please Select Modify Option:"));
    user.presses(Key::F7);
    EXPECT_TRUE(atAircraftPick());
    EXPECT_EQ(recordOf<TripHdr>(data.read("N100KV.DAT"))[TripHdr::dutyOn(1)], 700);
}

TEST_F(Selection, AsksBeforeQuittingATripThatWasChangedEvenBackAgain) {
    sample::TripBuilder(900501, "100").crew("ABC", 600, 1800).leg("KTEB", "KBED", 160).save(app, "N100KV");
    const auto open = [this] { user.fills("5/1/90", "100"); };
    choose(LogMode::Modify);
    open();
    // Saving once through the crew screen gives the record the form that the screen itself writes.
    // Otherwise merely passing through it could count as a change in the next step.
    user.presses(Key::F2, Key::F10, Key::F7);  // as the crew screen stores it
    user.presses(Key::Enter);
    open();
    user.presses(Key::F2, Key::F10).fills("0");
    EXPECT_TRUE(atAircraftPick()) << "a trip only looked at";

    user.presses(Key::Enter);
    open();
    user.presses(Key::F2, Key::Enter).fills("07:00").presses(Key::F10);
    // The time is back at 06:00, as stored, yet the question still comes: what counts is that
    // something was edited, not that the result differs.
    user.presses(Key::F2, Key::Enter).fills("06:00").presses(Key::F10).fills("0");
    EXPECT_THAT(screen.row(21), HasSubstr("This Flight Log Has Been CHANGED!"));
    user.presses("Y");
    EXPECT_TRUE(atAircraftPick());
}

TEST_F(Selection, BrowsesTheStoredLogsheetsPageByPage) {
    // Trips run down columns of 20, four to a page, so trip 22 stands to the right of trip 2 and
    // 81 opens the second page.
    for (int number = 1; number <= 85; ++number) store(900501, std::to_string(number));
    choose(LogMode::Modify);
    user.presses(Key::F4, Key::Right, Key::Down);
    EXPECT_EQ(screen.at(5, 1, 39), " 5/ 1/90      2   2  5/ 1/90     22   2");
    EXPECT_EQ(screen.attr(5, 21), Attr{63});

    user.presses(Key::PgDn, Key::Space);
    EXPECT_EQ(screen.row(4), " 5/ 1/90     81   2  KTEB/KBED/KORD" + blanks(26) + "ABC/DEF");
    // Four keys, four beeps: on the last page none of them has anywhere to go, and Up does not
    // slip back to the page before.
    user.presses(Key::PgDn, Key::Up, Key::Right, "x");
    EXPECT_EQ(beeps(), 4);
    user.presses(Key::PgUp, Key::End, Key::Enter);
    EXPECT_EQ(screen.at(6, 25, 5), "   80");
    EXPECT_THAT(screen.row(11), HasSubstr("Please Select Modify Option:"));
}

TEST_F(Selection, TheBrowserSelectsNothingForANewLogsheet) {
    store(900501, "100");
    choose(LogMode::Add);
    // The browser can be opened for a new logsheet, but only to look: Enter beeps, the key line
    // does not offer it, and F10 returns to the date question.
    user.presses(Key::F4, Key::Enter);
    EXPECT_EQ(beeps(), 1);
    EXPECT_THAT(screen.row(25), Not(HasSubstr("ENTER")));
    user.presses(Key::F10);
    EXPECT_EQ(screen.at(9, 5, 28), "Enter Flight Date (mm/dd/yy)");
}

}  // namespace
}  // namespace kova::test
