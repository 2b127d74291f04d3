#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/platform/clock.h"
#include "toolkit/platform/terminal.h"
#include "toolkit/screen/screen.h"
#include "toolkit/values/settings.h"

namespace kova {

/// What the key reader does for the keys that work on every screen, and while it waits.
class KeyHooks {
public:
    virtual ~KeyHooks() = default;

    /// Alt-S.
    virtual void dosCmd() {}
    /// Ctrl-Home.
    virtual void showStatistics() {}
    /// Alt-F1 to Alt-F10.
    virtual void keyHook(Key /*key*/) {}

    /// Whether users can call each other; only then are the next four used.
    virtual bool callingMode() const { return false; }
    /// Every three seconds: has somebody called?
    virtual void userRing() {}
    /// Alt-T.
    virtual void callUser() {}
    /// Alt-R.
    virtual void answerCall() {}

    /// How often keyHook2 is called while no key comes; zero for never.
    virtual std::chrono::seconds idleSecs() const { return {}; }
    /// Idle work, and work after each userRing. A key other than None ends the wait as if it had been typed.
    virtual Key keyHook2() { return Key::None; }
    virtual Key keyHook3() { return Key::None; }
};

/// Thrown to end the program. The message is printed once the terminal is restored, so that it can be read.
struct ProgramEnd {
    int status = 0;
    std::string message;
};

/// The screen together with the keyboard. The terminal catches up with the screen whenever the program
/// waits for a key, and now and then while it polls for one.
class Console : public Screen {
public:
    Console(Terminal& terminal, const Clock& clock, Settings& settings);

    /// Waits for a key, running the clock and acting on the hot keys. After Alt-S the key is None.
    Key getKey();
    /// Waits for a key with no clock and no hot keys, at most as long as the limit.
    std::optional<Key> rawKey(std::optional<std::chrono::milliseconds> limit = std::nullopt);
    /// Takes a key that is waiting, if there is one.
    std::optional<Key> kbHit();
    /// For loops over records: has the user typed Esc? Other keys stay for whoever reads next. Nearly free.
    bool escapeTyped() { return --callsUntilLook_ < 0 && lookForEscape(); }
    /// Waits at most as long as the limit for Esc, with no clock and no hot keys. Other keys stay for whoever
    /// reads next.
    bool escapeWithin(std::chrono::milliseconds limit);
    /// Waits at a place for one of the allowed characters, in either case; echoes and returns it in upper
    /// case. A question on line 25 stays in sight meanwhile, as a message does.
    char inChar(int row, int col, std::string_view allowed);
    /// Waits for the key that a message on line 25 asks for, with the message in sight.
    Key messageKey();

    /// "Press any key to continue..." on line 25, and the wait for it.
    void anyKeyWait();
    /// Asks on line 25 for F1 to go on or F10 to quit, and returns which.
    Key f1F10Wait();
    /// " Please Wait" at the end of line 25.
    void plsWait();
    void beep();
    /// Shows the screen as it stands and lets it be seen for a moment, unless keys are waiting.
    void showFor(std::chrono::microseconds time);

    /// Puts a line over line 25 of what the user sees, whatever is drawn there, until it is taken away. It is
    /// no part of the screen, so nothing that saves and restores the screen keeps it.
    void showNotice(Ink ink, std::string_view text);
    void removeNotice() { notice_.reset(); }

    /// While one lives for a message on line 25, that line shows as it is drawn, in place of a notice: the
    /// message waits for its key. The notice comes back once the last one has gone. A message on another row
    /// needs none.
    class MessageInSight {
    public:
        explicit MessageInSight(Console& console, int row = statusRow)
            : console_(console), counted_(row == statusRow) {
            if (counted_) ++console_.messagesInSight_;
        }
        ~MessageInSight() {
            if (counted_) --console_.messagesInSight_;
        }
        MessageInSight(const MessageInSight&) = delete;
        MessageInSight& operator=(const MessageInSight&) = delete;

    private:
        Console& console_;
        bool counted_;
    };

    /// Shows the date and time in the menu bar's top line while the key reader waits, or stops doing so.
    void showClock(bool shown) { clockShown_ = shown; }
    /// The hooks must outlive their use; null removes them.
    void setHooks(KeyHooks* hooks) { hooks_ = hooks; }

    /// Counts the waits for a key. What was read from disk before the last wait may be out of date.
    std::uint64_t waitCount() const { return waitCount_; }

    const Settings& settings() const { return settings_; }
    LocalTime now() const { return clock_.now(); }

    /// Alt-B takes the brackets off the input fields, for this form and the following ones.
    bool bracketsOff = false;

private:
    Key waitWithHooks();
    std::optional<Key> waitWithClock(std::optional<std::chrono::milliseconds> limit);
    bool actOnHotKey(Key key);
    bool callingMode() const { return hooks_ != nullptr && hooks_->callingMode(); }
    void refreshToday();
    bool lookForEscape();
    void lookAtNextCall();
    void show();
    void showIfDue();

    Terminal& terminal_;
    const Clock& clock_;
    Settings& settings_;
    KeyHooks* hooks_ = nullptr;
    bool clockShown_ = false;
    std::uint64_t waitCount_ = 0;
    Date day_;                    ///< the day on the clock when it was last read
    std::deque<Key> typedAhead_;  ///< taken from the terminal, and not yet asked for

    std::optional<std::array<Cell, screenColumns>> notice_;
    int messagesInSight_ = 0;

    std::chrono::milliseconds lastShown_{};
    bool plsWaitShown_ = false;  ///< since the last wait

    std::optional<std::chrono::milliseconds> lastLook_;  ///< when escapeTyped last asked the terminal
    int callsPerLook_ = 0;  ///< calls of escapeTyped that pass without even reading the clock
    int callsUntilLook_ = 0;
};

}  // namespace kova
