/*
 * Joins the screen image to the terminal: show() sends the image out just before rawKey() blocks,
 * while polling calls send it at most every 50 ms. getKey() puts timers, the clock and the hot
 * keys around rawKey(), the plain wait. Keys that polling takes from the terminal go into
 * typedAhead_, and readers use up that queue before they ask the terminal again, which keeps the
 * typing order. Waits also reset the countdown that keeps escapeTyped() cheap.
 */
#include "toolkit/screen/console.h"

#include <algorithm>
#include <utility>

#include "toolkit/values/text.h"
#include "toolkit/values/times.h"

namespace kova {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

constexpr Rect clockArea{1, 62, 1, 78};
constexpr milliseconds callCheckInterval = 3s;
constexpr milliseconds showInterval = 50ms;
constexpr milliseconds lookInterval = 4ms;
constexpr int mostCallsPerLook = 31;

Date dayOf(const LocalTime& time) {
    return {time.month, time.day, time.year};
}

/// The shorter of two time limits; none is the longest.
std::optional<milliseconds> sooner(std::optional<milliseconds> one, std::optional<milliseconds> other) {
    if (one && other) return std::min(*one, *other);
    return one ? one : other;
}

/// Comes due again and again; never, when its interval is zero.
class Timer {
public:
    Timer(const Clock& clock, milliseconds interval) : clock_(clock), interval_(interval) { restart(); }

    void restart() { due_ = clock_.ticks() + interval_; }
    bool due() const { return remaining() == 0ms; }

    std::optional<milliseconds> remaining() const {
        // Without an interval there is no remaining time, and due() is then false because an empty
        // optional never equals 0 ms.
        if (interval_ <= 0ms) return std::nullopt;
        return std::max(due_ - clock_.ticks(), 0ms);
    }

private:
    const Clock& clock_;
    milliseconds interval_;
    milliseconds due_{};
};

}  // namespace

Console::Console(Terminal& terminal, const Clock& clock, Settings& settings)
    : Screen(settings.colours),
      terminal_(terminal),
      clock_(clock),
      settings_(settings),
      day_(dayOf(clock.now())) {}

Key Console::getKey() {
    while (true) {
        const Key key = waitWithHooks();
        // A hook may draw and move the cursor, so its place and shape are kept here and put back
        // once the hook returns.
        const Position cursor = frame().cursor;
        const CursorShape shape = frame().cursorShape;
        if (!actOnHotKey(key)) return key;
        locate(cursor.row, cursor.col);
        cursorSize(shape);
        if (key == Key::AltS) return Key::None;
    }
}

Key Console::waitWithHooks() {
    // Both timers start afresh with each wait, so a key that arrives puts off the idle work and
    // the next call check.
    Timer callCheck(clock_, callingMode() ? callCheckInterval : 0ms);
    Timer idle(clock_, hooks_ != nullptr ? hooks_->idleSecs() : 0s);
    while (true) {
        if (const std::optional<Key> key = waitWithClock(sooner(callCheck.remaining(), idle.remaining()))) {
            return *key;
        }
        // No key does not mean that a timer is due: the clock also ends the wait, about once a
        // second. Hence both timers are asked.
        if (callCheck.due()) {
            callCheck.restart();
            // hooks_ cannot be null here, since the timer has an interval only when callingMode()
            // has found hooks.
            hooks_->userRing();
            if (const Key key = hooks_->keyHook3(); key != Key::None) return key;
        }
        if (idle.due()) {
            if (const Key key = hooks_->keyHook2(); key != Key::None) return key;
            idle.restart();
        }
    }
}

/// The clock is on the screen only during the wait, so no window saves a stale one and none is left behind.
std::optional<Key> Console::waitWithClock(std::optional<milliseconds> limit) {
    if (!clockShown_ || !settings_.clockOn) return rawKey(limit);
    refreshToday();
    const LocalTime time = now();
    const Window underClock(*this, clockArea);
    printAt(clockArea.top, clockArea.left, Clr::Bar, join(settings_.today.todayShort, ' ', timeOfDay(time)));
    // At 250 ms past the second the wait lasts at most 750 ms, so the time is redrawn as the
    // second turns.
    return rawKey(sooner(limit, 1s - milliseconds(time.millisecond)));
}

/// Returns whether the key is used up.
bool Console::actOnHotKey(Key key) {
    if (key == Key::AltO) settings_.clockOn = !settings_.clockOn;
    // Without hooks these default ones do nothing, yet the hot key still counts as used up.
    KeyHooks none;
    KeyHooks& hooks = hooks_ != nullptr ? *hooks_ : none;
    if (key == Key::AltS) {
        hooks.dosCmd();
    } else if (key >= Key::AltF10 && key <= Key::AltF1) {
        hooks.keyHook(key);
    } else if (key == Key::CtrlHome) {
        hooks.showStatistics();
    } else if (key == Key::AltT && callingMode()) {
        hooks.callUser();
    } else if (key == Key::AltR && callingMode()) {
        hooks.answerCall();
    } else {
        return false;
    }
    return true;
}

void Console::refreshToday() {
    const LocalTime time = now();
    // The settings are touched only when the day changes, so the usual call costs one reading of
    // the clock.
    if (dayOf(time) == day_) return;
    day_ = dayOf(time);
    settings_.today = today(time, settings_.dateOrder);
}

std::optional<Key> Console::rawKey(std::optional<milliseconds> limit) {
    ++waitCount_;
    plsWaitShown_ = false;
    lookAtNextCall();
    // Keys taken earlier by polling come first; with one in the queue there is no wait, whatever
    // the limit.
    if (!typedAhead_.empty()) return kbHit();
    show();
    const std::optional<Key> key = terminal_.waitKey(limit);
    // Midnight may have passed during the wait.
    refreshToday();
    return key;
}

std::optional<Key> Console::kbHit() {
    showIfDue();
    if (typedAhead_.empty()) return terminal_.pollKey();
    const Key key = typedAhead_.front();
    typedAhead_.pop_front();
    return key;
}

bool Console::lookForEscape() {
    // The faster the calls come, the more of them pass before the clock is read again.
    const milliseconds ticks = clock_.ticks();
    if (lastLook_ && ticks - *lastLook_ < lookInterval) {
        // While calls come less than 4 ms after the last look, the number let through grows 1, 3,
        // 7, 15, 31 and stays there. The cap bounds how long Esc can go unnoticed if the loop
        // slows down.
        callsPerLook_ = std::min(2 * callsPerLook_ + 1, mostCallsPerLook);
        callsUntilLook_ = callsPerLook_;
        return false;
    }
    lookAtNextCall();
    showIfDue();
    while (const std::optional<Key> key = terminal_.pollKey()) typedAhead_.push_back(*key);
    if (const auto escape = std::ranges::find(typedAhead_, Key::Esc); escape != typedAhead_.end()) {
        // Only Esc is taken out; the other keys keep their order. lastLook_ stays empty on this
        // path, so the next call asks the terminal again.
        typedAhead_.erase(escape);
        return true;
    }
    lastLook_ = ticks;
    return false;
}

bool Console::escapeWithin(milliseconds limit) {
    lookAtNextCall();
    showIfDue();
    // The end is fixed once, so other keys typed meanwhile use up the time and do not extend it.
    const milliseconds end = clock_.ticks() + limit;
    while (true) {
        if (const auto escape = std::ranges::find(typedAhead_, Key::Esc); escape != typedAhead_.end()) {
            typedAhead_.erase(escape);
            return true;
        }
        const std::optional<Key> key = terminal_.waitKey(std::max(end - clock_.ticks(), 0ms));
        if (!key) return false;
        typedAhead_.push_back(*key);
    }
}

void Console::lookAtNextCall() {
    lastLook_.reset();
    callsPerLook_ = 0;
    callsUntilLook_ = 0;
}

char Console::inChar(int row, int col, std::string_view allowed) {
    const MessageInSight question(*this, row);
    locate(row, col);
    cursorOn();
    while (true) {
        const Key key = getKey();
        if (!hasCharacter(key)) continue;
        const char answer = upper(characterOf(key));
        // The answer is already in upper case, so the letters in `allowed` must be capitals.
        if (!contains(allowed, answer)) {
            beep();
            continue;
        }
        // Control characters and the space are accepted but not echoed. The cell keeps its
        // colours.
        if (key > Key::Space) writeCell(row, col, {answer, readCell(row, col).attr});
        return answer;
    }
}

Key Console::messageKey() {
    const MessageInSight message(*this);
    return getKey();
}

void Console::anyKeyWait() {
    const MessageInSight prompted(*this);
    constexpr std::string_view prompt = "Press any key to continue...";
    printLine(statusRow, Clr::Note, prompt);
    locate(statusRow, lengthOf(prompt) + 1);
    while (!rawKey()) {
    }
}

Key Console::f1F10Wait() {
    const MessageInSight prompted(*this);
    constexpr std::string_view prompt = "PRESS F1 WHEN READY TO CONTINUE   OR   F10 TO QUIT";
    printLine(statusRow, Clr::Prompt, prompt);
    locate(statusRow, lengthOf(prompt) + 1);
    while (true) {
        const std::optional<Key> key = rawKey();
        if (key == Key::F1 || key == Key::F10) return *key;
    }
}

void Console::plsWait() {
    constexpr std::string_view note = " Please Wait";
    // The note has 12 characters, so it starts in column 81 - 12 = 69 and ends in column 80.
    printAt(statusRow, screenColumns + 1 - lengthOf(note), Clr::Wait, note);
    lookAtNextCall();
    // The first call since the last wait shows the note at once; repeats in a loop are held to the
    // 50 ms rate.
    if (std::exchange(plsWaitShown_, true)) {
        showIfDue();
    } else {
        show();
    }
}

void Console::beep() {
    terminal_.bell();
}

void Console::showFor(std::chrono::microseconds time) {
    // Waiting keys skip the pause and the showing too, so an animation does not hold up somebody
    // who types ahead.
    if (!typedAhead_.empty()) return;
    show();
    terminal_.pause(time);
}

void Console::showNotice(Ink ink, std::string_view text) {
    std::array<Cell, screenColumns>& line = notice_.emplace();
    const std::string shown = leftJustify(text, screenColumns);
    std::ranges::transform(shown, line.begin(), [&](char character) { return Cell{character, attrOf(ink)}; });
}

void Console::show() {
    if (notice_ && messagesInSight_ == 0) {
        Frame noticed = frame();
        std::ranges::copy(*notice_, noticed.cells.end() - screenColumns);
        terminal_.show(noticed);
    } else {
        terminal_.show(frame());
    }
    lastShown_ = clock_.ticks();
}

void Console::showIfDue() {
    if (clock_.ticks() - lastShown_ >= showInterval) show();
}

}  // namespace kova
