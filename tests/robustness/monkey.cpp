/*
 * Stands in for the person at a station and answers requests for a key with keys drawn by chance
 * but steered by the screen. waitKey hands out the keys of a queue, and when that is empty plan
 * reads the last frame shown and queues at least one more. sendTo sets the item and the number of
 * keys to spend; once they are spent, tired turns the planning towards the exit. The dice are
 * shared with the owner, so a draw added, dropped or moved changes what a seed plays.
 */
#include "tests/robustness/monkey.h"

#include <sys/time.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "records/trips.h"
#include "toolkit/values/numbers.h"

namespace kova::test {
namespace {

// Counted past the budget: after sendTo with 300 keys, the 20,301st wait throws.
constexpr int mostKeysToLeave = 20'000;
constexpr int mostSecondsForAKey = 60;
constexpr int dateWidth = 8;

constexpr const char* airports[] = {"KTEB", "KBED", "KPBI", "KVNY", "KMDW", "KIAD", "CYYZ", "KNEW"};
constexpr const char* crew[] = {"AAL", "RRU", "FFL", "TTR", "NEW"};
constexpr const char* passengers[] = {"ANN", "BEN", "CORA", "DAN", "EVE", "JOE", "ACME", "NEW", "100"};
constexpr const char* names[] = {"SALES", "EXECUTIVE", "N100KV", "N400KV", "C56X", "N4051.0", "W7403.6"};
constexpr std::string_view letters = "YYYYNNNSSPPBCEFGHKLRTADUZQ112234567";
constexpr const char* oddTexts[] = {"0",     "-1",    ".",    "-",      "1E38",     "1D308", "32768", "2400",
                                    "99:99", "0/0/0", "2/29", "1/1/00", "12/31/99", "../X",  "A:\\",  "CREW"};

constexpr Key movingKeys[] = {Key::Down, Key::Down, Key::Down, Key::Up,  Key::Left, Key::Right,
                              Key::PgDn, Key::PgUp, Key::Home, Key::End, Key::Tab,  Key::ShiftTab};
constexpr Key rareKeys[] = {Key::Esc,     Key::Backspace, Key::Ins,      Key::Del,
                            Key::Space,   Key::AltB,      Key::AltD,     Key::AltO,
                            Key::AltR,    Key::AltS,      Key::AltT,     Key::AltF1,
                            Key::CtrlEnd, Key::CtrlHome,  Key::CtrlLeft, Key::CtrlRight};

/// Counts the processor's time, so that a busy machine is not taken for a hang. 0 stops it.
void abortAfter(int seconds) {
    // The handler must be in place before the timer starts. The interval stays zero, so it goes
    // off once, and each new call replaces the time that was left.
    std::signal(SIGPROF, [](int) { std::abort(); });
    const itimerval timer{.it_value = {.tv_sec = seconds}};
    setitimer(ITIMER_PROF, &timer, nullptr);
}

}  // namespace

Monkey::~Monkey() {
    abortAfter(0);
}

// Keys planned for the last item would be wrong for the next, so they go. The timer starts here
// because a program may hang before its first wait.
void Monkey::sendTo(Choice item, int keys) {
    item_ = item;
    keysLeft_ = keys;
    planned_.clear();
    abortAfter(mostSecondsForAKey);
}

std::optional<Key> Monkey::pollKey() {
    // Leaves the queue, the key budget and the timer alone, so a loop that only polls is still
    // aborted in the end.
    return dice_.percent(3) ? std::optional(Key::Esc) : std::nullopt;
}

std::optional<Key> Monkey::waitKey(std::optional<std::chrono::milliseconds> limit) {
    abortAfter(mostSecondsForAKey);
    if (--keysLeft_ < -mostKeysToLeave) throw std::runtime_error("there is no way out of this screen");
    // The clock jumps by the whole limit instead of anyone sleeping. The queue is kept, so the
    // next wait goes on with the same plan.
    if (limit && dice_.percent(5)) {
        clock_.advance(*limit);
        if (whileIdle) whileIdle();
        return std::nullopt;
    }
    if (planned_.empty()) plan();
    const Key key = planned_.front();
    planned_.pop_front();
    return key;
}

// Called only with an empty queue, and must leave a key in it, since waitKey takes the front
// unchecked. Screens that pass while keys are still queued are not looked at here.
void Monkey::plan() {
    if (!unseen.empty()) {
        std::erase_if(unseen, [shown = screen()](const std::string& text) { return contains(shown, text); });
    }
    if (missingHelp.empty() && contains(screen(), " cannot be found!")) missingHelp = screen();

    // The reflex gets only half the turns, so the same screens also meet random keys. The exit
    // comes before the menu bar, or a tired monkey would go on choosing its item.
    if (dice_.percent(50) && planReflex()) return;
    if (tired()) return planExit();
    if (atMenuBar() && dice_.percent(90)) return planMenuChoice();
    const int width = fieldWidth();
    if (width > 0 && dice_.percent(2)) return planBlanking();
    if (width > 0 && dice_.percent(50)) return planEntry(width);
    planKey();
}

/// What a sensible user would do at the places where chance alone hardly ever gets any further.
bool Monkey::planReflex() {
    const std::string keyLine = view_.row(statusRow);
    // Width 0 for a tired monkey shuts off the two branches at the end that would start filling in
    // forms.
    const int width = tired() ? 0 : fieldWidth();
    if (contains(view_.row(messageRow), "do not match Crew Duty")) {
        planEmptyGrid();
    } else if (contains(keyLine, "S=Save Log")) {
        type("S");
    } else if (contains(view_.row(11), "Modify Option") && (tired() || dice_.percent(20))) {
        planned_.push_back(Key::F7);
    } else if (contains(keyLine, "Press ALT R")) {
        planned_.push_back(Key::AltR);
    } else if (contains(keyLine, "F3=Report ALL") && !tired()) {
        planned_.push_back(Key::F3);
    } else if (width > 0 && contains(view_.row(frame_.cursor.row), " From: ")) {
        planLeg();
    } else if (width > 0 && menuNo(menuCode(item_)) == reportsMenu) {
        planWholeYear(width);
    }
    return !planned_.empty();
}

void Monkey::planExit() {
    if (dice_.percent(50)) return planned_.push_back(Key::F10);
    if (const int width = fieldWidth(); width > 0 && dice_.percent(30)) {
        return dice_.percent(30) ? planBlanking() : planEntry(width);
    }
    // Alt-B lets the cursor into fields that a window has covered, such as a damaged help page.
    planned_.push_back(dice_.oneOf(
        {Key::Esc, Key::Enter, Key::F1, Key::AltB, keyOf('Y'), keyOf('N'), keyOf('S'), keyOf('Q')}));
}

void Monkey::planMenuChoice() {
    // Row 22 offers to close a menu that is already open, so F10 goes first and the next two keys
    // start from the bar.
    if (contains(view_.row(22), "close menu")) planned_.push_back(Key::F10);
    planned_.push_back(functionKey(menuNo(menuCode(item_))));
    planned_.push_back(functionKey(itemNo(menuCode(item_))));
}

void Monkey::planEntry(int width) {
    planned_.push_back(Key::Esc);
    // The texts may be longer than the field, so they are cut to its width. One time in ten Enter
    // is left out, and the next plan starts inside the field.
    type(mid(dice_.percent(88) ? plausibleText(width) : wildText(width), 1, width));
    if (dice_.percent(90)) planned_.push_back(Key::Enter);
}

void Monkey::planLeg() {
    fill(dice_.oneOf(airports));
    fill(dice_.oneOf(airports));
    planned_.push_back(Key::Enter);
    for (int time = 0; time < 4; ++time) fill(laterTime());
    if (dice_.percent(75)) planned_.push_back(dice_.oneOf({Key::F1, Key::F4, Key::F4}));
}

/// Takes a report's form as it is, but for its dates.
void Monkey::planWholeYear(int width) {
    if (width == dateWidth) {
        // Both dates read the same with the day or the month first, so dayFirst does not matter
        // here.
        fill("1/1/90");
        fill("12/12/90");
    }
    planned_.push_back(Key::F1);
}

/// A form that lets nobody go while its fields disagree is content once they are empty.
void Monkey::planBlanking() {
    planned_ = {Key::Esc, Key::Home};
    for (int fields = dice_.between(3, 20); fields > 0; --fields) {
        planned_.insert(planned_.end(), {Key::Esc, Key::Enter});
    }
    planned_.push_back(tired() ? Key::F10 : offeredKey());
}

/// The same for the crew of the legs, which has to agree with the crew of the trip.
void Monkey::planEmptyGrid() {
    planned_ = {Key::Space};
    for (int legs = dice_.oneOf({2, 4, maxLegs}); legs > 0; --legs) {
        for (int position = 1; position <= crewPositions; ++position) {
            planned_.insert(planned_.end(), {Key::Esc, position < crewPositions ? Key::Enter : Key::Down});
        }
    }
    planned_.push_back(Key::F4);
}

void Monkey::planKey() {
    const int roll = dice_.below(100);
    // In a field the rolls give 2% letters, 43% Enter, 30% offered keys, 10% any key and 15%
    // moves. Elsewhere letters take 20% and Enter 25%, as a letter may pick a choice there.
    const int forLetters = fieldWidth() > 0 ? 2 : 20;
    if (roll < forLetters) return planned_.push_back(keyOf(dice_.oneOf(letters)));
    if (roll < 45) return planned_.push_back(Key::Enter);
    if (roll < 75) return planned_.push_back(offeredKey());
    if (roll < 85) return planned_.push_back(anyKey());
    const int presses = dice_.oneOf({1, 1, 2, 6});
    planned_.assign(presses, dice_.oneOf(movingKeys));
}

void Monkey::type(std::string_view text) {
    for (const char character : text) planned_.push_back(keyOf(character));
}

void Monkey::fill(std::string_view text) {
    planned_.push_back(Key::Esc);
    type(text);
    planned_.push_back(Key::Enter);
}

bool Monkey::atMenuBar() const {
    return contains(view_.row(23), "Press ? for more help.");
}

int Monkey::fieldWidth() const {
    const Position cursor = frame_.cursor;
    if (frame_.cursorShape == CursorShape::Hidden || cursor.row < 1 || cursor.row > screenRows) return 0;
    const std::string row = view_.row(cursor.row);
    // Columns count from 1 and string indexes from 0, so the search starts at the cursor's own
    // cell. With brackets at indexes 9 and 18 the width is 18 - 9 - 1 = 8. Columns 10 to 19 count
    // as inside, both brackets included; at column 20 the closing bracket lies behind the cursor
    // and the result is 0. Without a left bracket the second search fails too.
    const std::size_t left = row.rfind(Settings{}.bracketL, cursor.col - 1);
    const std::size_t right = row.find(Settings{}.bracketR, left);
    return right != std::string::npos && static_cast<int>(right) + 1 >= cursor.col
               ? static_cast<int>(right - left - 1)
               : 0;
}

/// F10 gives up, so it is taken less often than the others.
Key Monkey::offeredKey() {
    const std::string keyLine = view_.row(statusRow);
    std::vector<Key> offered;
    for (int number = 1; number <= 9; ++number) {
        const std::size_t at = keyLine.find("F" + decimalText(number));
        // F10 must not pass for an offer of F1, hence the look at the character after the digit.
        // At the end of the line that is the string's closing zero, so the index is still valid.
        if (at != std::string::npos && keyLine[at + 2] != '0') offered.push_back(functionKey(number));
    }
    if (dice_.percent(10)) return Key::F10;
    return offered.empty() ? functionKey(dice_.between(1, 9)) : dice_.oneOf(offered);
}

Key Monkey::anyKey() {
    const int roll = dice_.below(100);
    if (roll < 35) return functionKey(dice_.between(1, 10));
    return roll < 80 ? dice_.oneOf(rareKeys) : static_cast<Key>(dice_.between(1, 255));
}

std::string Monkey::plausibleText(int width) {
    // One roll serves every test below, so the shares nest: in a field of 5, 0 to 39 gives a
    // passenger, 40 to 49 a month such as 3/90, 50 to 79 a time, and the rest a number.
    const int roll = dice_.below(100);
    if (width == 1) return repeated(dice_.oneOf(letters), 1);
    if (width == 3 && roll < 80) return roll < 70 ? dice_.oneOf(crew) : "ILS";
    if (width == 4 && roll < 45) return dice_.oneOf(airports);
    if (width == 5 && roll < 40) return dice_.oneOf(passengers);
    if (width == 5 && roll < 50) return decimalText(dice_.between(1, 5)) + "/90";
    if ((width == 4 || width == 5) && roll < 80) return laterTime();
    if (width == dateWidth && roll < 60) return date();
    if (width >= 7 && roll % 2 == 0) return dice_.oneOf(names);
    const std::string number = decimalText(dice_.below(dice_.oneOf({8, 100, 3000})));
    return roll % 5 == 0 ? number + ".5" : number;
}

std::string Monkey::wildText(int width) {
    const int roll = dice_.below(100);
    if (roll < 25) return "";
    if (roll < 50) return repeated('9', width);
    if (roll < 80) return dice_.oneOf(oddTexts);
    std::string text;
    while (lengthOf(text) < width) text += static_cast<char>(dice_.between(' ', 255));
    return text;
}

/// Mostly of the months in which the department has flown.
std::string Monkey::date() {
    // One date in five has the fixed day 2/5, or 5/2 with the day first, so that separate entries
    // meet. Other days stop at 28, which every month has.
    const bool takenDay = dice_.percent(20);
    const std::string day = decimalText(takenDay ? 5 : dice_.between(1, 28));
    const std::string month = decimalText(takenDay ? 2 : dice_.between(1, 5));
    const char* year = dice_.percent(85) ? "90" : dice_.oneOf({"89", "91", "99", "00", "05"});
    return dayFirst ? join(day, '/', month, '/', year) : join(month, '/', day, '/', year);
}

/// A leg's times are taken only in their order.
std::string Monkey::laterTime() {
    // Runs on from leg to leg and wraps at midnight: minute 605 is written 1005, and minute 1430
    // plus 20 becomes minute 10, written 10.
    minuteOfDay_ = (minuteOfDay_ + dice_.between(1, 45)) % (24 * 60);
    return decimalText(minuteOfDay_ / 60 * 100 + minuteOfDay_ % 60);
}

}  // namespace kova::test
