/*
 * Drives the console's key reader, clock and prompts with keys from a test user and with time that
 * the test moves on. The fixture is its own set of hooks: a reader started in an endless loop
 * stores in keys what getKey returns, while the hooks leave their names in calls. A test then
 * compares both lists with the screen as shown. Tests that type ahead call the console directly
 * instead, since their keys are waiting when it asks for them.
 */
#include "tests/rig/console_test.h"

namespace kova::test {
namespace {

using namespace std::chrono_literals;

class KeyReader : public ConsoleTest, public KeyHooks {
protected:
    KeyReader() { console.setHooks(this); }

    void startReading() {
        start([this] {
            while (true) keys.push_back(console.getKey());
        });
    }

    // Moves the cursor away as a real hook might, so that a test can see whether the reader puts
    // it back.
    void note(const char* call) {
        calls.emplace_back(call);
        console.locate(13, 40);
    }

    void dosCmd() override { note("dosCmd"); }
    void showStatistics() override { note("statistics"); }
    void keyHook(Key /*key*/) override { note("keyHook"); }
    void userRing() override { note("ring"); }
    void callUser() override { note("call"); }
    void answerCall() override { note("answer"); }
    bool callingMode() const override { return calling; }
    std::chrono::seconds idleSecs() const override { return idle; }
    Key keyHook2() override { return Key::F5; }

    bool calling = false;
    // At zero no idle work falls due: a minute without a key then ends no wait.
    std::chrono::seconds idle{};
    std::vector<Key> keys;
    std::vector<std::string> calls;
    ScreenView shown{terminal.shown};
};

// One of the first four keys also ends getKey, with Key::None. With calling off, Alt-T and Alt-R
// go to the caller as plain keys, and nine seconds bring no "ring".
TEST_F(KeyReader, ActsOnHotKeysAndPutsTheCursorBack) {
    console.locate(3, 4);
    startReading();
    user.presses(Key::AltS, Key::CtrlHome, Key::AltF1, Key::AltF10, Key::AltT, Key::AltR).waits(9s);
    EXPECT_THAT(calls, ElementsAre("dosCmd", "statistics", "keyHook", "keyHook"));
    EXPECT_THAT(keys, ElementsAre(Key::None, Key::AltT, Key::AltR));
    EXPECT_EQ(shown.cursor(), (Position{3, 4}));
}

// With calling on, Alt-T and Alt-R go to the hooks and keys stays empty. The first two seconds are
// too short for a ring, so "call" comes first.
TEST_F(KeyReader, ChecksForCallsEveryThreeSeconds) {
    calling = true;
    startReading();
    user.waits(2s).presses(Key::AltT).waits(2s).waits(1s).waits(1s).presses(Key::AltR);
    EXPECT_THAT(calls, ElementsAre("call", "ring", "answer"));
    EXPECT_THAT(keys, ElementsAre());
}

TEST_F(KeyReader, IdleWorkCanEndTheWait) {
    idle = 5s;
    startReading();
    user.waits(4s).waits(1s);
    EXPECT_THAT(keys, ElementsAre(Key::F5));
}

TEST_F(KeyReader, RunsTheClockPastMidnightUntilAltO) {
    console.printLine(1, Clr::Bar, std::string(80, '-'));
    console.showClock(true);
    startReading();
    EXPECT_EQ(shown.at(1, 61, 19), "-05-15-90 10:13:45-");
    clock.time = {.year = 1990, .month = 5, .day = 16};
    user.waits(1s);
    EXPECT_EQ(shown.at(1, 61, 19), "-05-16-90 00:00:01-");
    EXPECT_EQ(settings.today.todayNum, 900516);
    user.presses(Key::AltO);
    EXPECT_EQ(shown.row(1), std::string(80, '-'));
    EXPECT_THAT(keys, ElementsAre(Key::AltO));
}

// A reader that polled would have waited many times in this minute.
TEST_F(KeyReader, NeverWakesWithoutAReason) {
    startReading();
    user.waits(60s);
    EXPECT_EQ(console.waitCount(), 1U);
}

// Three keys are refused but two beeps sound, so one of them is passed over in silence. The answer
// comes back, and is shown, as a capital.
TEST_F(KeyReader, InCharWaitsForAnAllowedCharacter) {
    user.typesAhead(Key::Enter, Key::Up, keyOf('x'), keyOf('y'));
    EXPECT_EQ(console.inChar(25, 5, "YN"), 'Y');
    EXPECT_EQ(screen.row(25), "    Y");
    EXPECT_EQ(beeps(), 2);
}

// Enter and F2 do not end the first wait. Alt-S ends the second as any key would, without calling
// dosCmd.
TEST_F(KeyReader, TheStandardWaitsPromptOnTheLastLine) {
    user.typesAhead(Key::Enter, Key::F2, Key::F10, Key::AltS);
    EXPECT_EQ(console.f1F10Wait(), Key::F10);
    EXPECT_EQ(shown.cursor(), (Position{25, 51}));
    console.anyKeyWait();
    EXPECT_EQ(shown.row(25), "Press any key to continue...");
    EXPECT_THAT(calls, ElementsAre());
}

// Each way of waiting for the key that a message on line 25 asks for.
TEST_F(KeyReader, AMessageThatWaitsForItsKeyTakesTheNoticesPlaceUntilTheKey) {
    constexpr std::string_view notice = "USER ANN Calling you....Press ALT R to answer!";
    struct Wait {
        std::function<void(Console&)> wait;
        std::string_view seen;
        Key key;
    };
    for (const auto& [wait, seen, key] : {
             Wait{[](Console& console) { console.messageKey(); }, "Refused.  Press a key.", Key::Space},
             Wait{[](Console& console) { console.inChar(25, 30, "YN"); }, "Refused.  Press a key.",
                  keyOf('n')},
             Wait{[](Console& console) { console.anyKeyWait(); }, "Press any key to continue...", Key::Space},
             Wait{[](Console& console) { console.f1F10Wait(); }, "PRESS F1 WHEN READY TO CONTINUE", Key::F1},
         }) {
        console.showNotice(Clr::Frame, notice);
        console.printLine(25, Clr::Error, "Refused.  Press a key.");
        start([&] {
            wait(console);
            console.getKey();
        });
        EXPECT_THAT(shown.row(25), StartsWith(seen));
        user.presses(key);
        EXPECT_EQ(shown.row(25), notice) << seen;
    }
}

TEST_F(KeyReader, LongWorkSeesEscapeAndKeepsOtherKeys) {
    console.plsWait();
    EXPECT_EQ(shown.at(25, 69, 12), " Please Wait");
    for (int record = 0; record < 1000; ++record) ASSERT_FALSE(console.escapeTyped());
    user.typesAhead(keyOf('A'), Key::Esc, keyOf('B'));
    console.printAt(25, 1, Clr::Status, "RECORD 1000");
    // Once the clock has moved on, one call in the hundred reports the Escape. It is taken from
    // between A and B, which stay in order for getKey and kbHit.
    clock.advance(50ms);
    int escapes = 0;
    for (int record = 0; record < 100; ++record) escapes += console.escapeTyped() ? 1 : 0;
    EXPECT_EQ(escapes, 1);
    EXPECT_THAT(shown.row(25), StartsWith("RECORD 1000"));
    EXPECT_EQ(console.getKey(), keyOf('A'));
    EXPECT_EQ(console.kbHit(), keyOf('B'));

    // Here the first call must find the Escape, with no clock.advance before it.
    user.typesAhead(Key::Esc);
    EXPECT_TRUE(console.escapeTyped());
}

}  // namespace
}  // namespace kova::test
