/*
 * Runs the probe in tmux and judges it by what a user would notice: the screen, the exit status
 * and the state in which the terminal is left. The probe writes the code of each key it lists into
 * its "keys:" line, so a test types, then waits for that line to read as expected. Waiting for
 * text, not for a time, keeps typing and drawing in step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

#include "tests/rig/tmux.h"

namespace kova::test {
namespace {

using ::testing::AllOf;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

class RealTerminal : public ::testing::Test {
protected:
    // emplace ends the session of an earlier launch, so a reference to that one must not be used
    // for it afterwards. The directory is declared before tmux_ and so outlives the session that
    // runs in it.
    Tmux& launch(Launch how) {
        how.program = KOVA_TERMINAL_PROBE;
        how.directory = directory_.path();
        return tmux_.emplace(how);
    }

    // The $ is in the last cell of the test card, so the whole card is up once both texts are
    // seen.
    Tmux& start(Launch how = {}) { return launch(std::move(how)).waitFor("keys:;").waitFor("$\n"); }

private:
    ScratchDirectory directory_;
    std::optional<Tmux> tmux_;
};

class EveryKindOfTerminal : public RealTerminal, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryKindOfTerminal, DeliversEveryKey) {
    std::vector codes{8,   9,   13,  27,  32,  -15, -19, -20, -24, -31,  -32,  -48,  -71,
                      -72, -73, -75, -77, -79, -80, -81, -82, -83, -115, -116, -117, -119};
    // F1 to F10 are -59 to -68, and with Alt -104 to -113.
    for (int number = 0; number < 10; ++number) codes.insert(codes.end(), {-59 - number, -104 - number});

    Tmux& tmux = start({.term = GetParam()});
    std::string expected = "keys:";
    for (const int code : codes) {
        tmux.presses(static_cast<Key>(code));
        expected += " " + std::to_string(code);
    }
    expected += ";";
    // The probe's log runs on from row to row, so it is looked for in pieces of one row each. A
    // piece may end in the blank between two codes, which is cut off before the search.
    for (std::size_t start = 0; start < expected.size(); start += screenColumns) {
        const std::string row = expected.substr(start, screenColumns);
        tmux.waitFor(row.substr(0, row.find_last_not_of(' ') + 1));
    }
    EXPECT_TRUE(tmux.presses("Q").terminalRestored());
}

INSTANTIATE_TEST_SUITE_P(, EveryKindOfTerminal,
                         ::testing::Values("xterm-256color", "tmux-256color", "screen", "linux"));

// The terminal driver would normally take these as interrupt, stop, suspend, quit and quote. The
// paste marker \x1B[200~ leaves no code, and é is 130, its place in code page 437.
TEST_F(RealTerminal, ControlKeysAreOrdinaryAndALoneEscArrives) {
    start().presses("\x03\x13\x1A\x1C\x16", "é", "\x1B[200~", "\x1B").waitFor("keys: 3 19 26 28 22 130 27;");
}

// Rows 2 to 5 hold 64 bytes each. The last, 255, is a blank, so the expected row 5 ends with ■ for
// 254.
TEST_F(RealTerminal, ShowsEveryByteAsItsGlyph) {
    const Tmux& tmux = start();
    EXPECT_EQ(tmux.row(2), " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼ !\"#$%&'()*+,-./0123456789:;<=>?");
    EXPECT_THAT(tmux.row(3), EndsWith("xyz{|}~⌂"));
    EXPECT_EQ(tmux.row(4), "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐");
    EXPECT_EQ(tmux.row(5), "└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■");
    EXPECT_EQ(tmux.row(25), std::string(79, ' ') + "$");
    EXPECT_EQ(tmux.cursor(), (Position{8, 5}));
}

// Accents fall away, and double lines become single ones: ╖, ╕, ╗ and ┐ are all k. The literal is
// split after \x0E because the a's that follow would count as hex digits.
TEST_F(RealTerminal, DrawsFramesWithoutUtf8) {
    // tmux gives the VT100's drawing characters as their letters, after a shift-out.
    EXPECT_THAT(start({.environment = {{"LANG", "C"}}}).colouredScreen(),
                AllOf(HasSubstr("Cueaaaac"), HasSubstr("\x0E"
                                                       "aaaxuuukkuxkjjjk")));
}

TEST_F(RealTerminal, UsesTheColoursThatThereAre) {
    EXPECT_THAT(start().colouredScreen(), HasSubstr("\x1B[5m\x1B[38;5;227m\x1B[48;5;19malarm"));
    EXPECT_THAT(start({.term = "screen"}).colouredScreen(), HasSubstr("\x1B[1;5m\x1B[33m\x1B[44malarm"));
    for (const Launch& plain : {Launch{.environment = {{"NO_COLOR", "1"}}}, Launch{.term = "vt220"}}) {
        EXPECT_THAT(start(plain).colouredScreen(),
                    AllOf(HasSubstr("in monochrome"), HasSubstr("\x1B[1;5malarm"), Not(HasSubstr("\x1B[38")),
                          ::testing::ContainsRegex("\x1B\\[(0;)?7m(\x1B\\[[34]9m)*chosen")));
    }
}

// 80 x 25 is the least that will do. On the notice Ctrl-C ends the program, though on the ordinary
// screen it is a key like any other.
TEST_F(RealTerminal, AsksForRoomAndGoesOnWithTheKeysTypedMeanwhile) {
    Tmux& tmux = launch({.rows = 24}).waitFor("It is now 80 x 24.");
    tmux.presses("a").resize(100, 30).waitFor("keys: 97;");
    tmux.resize(60, 30).waitFor("It is now 60 x 30.").resize(80, 25).waitFor("keys: 97;").waitFor("$\n");
    EXPECT_EQ(tmux.resize(80, 24).waitFor("Ctrl-C ends").presses("\x03").exitStatus(), SIGINT);
}

TEST_F(RealTerminal, EverySignalLeavesTheTerminalInOrder) {
    // The first three reach the probe's main as a HangUp, which returns the bare signal number.
    // The others kill it, hence 128 more: SIGABRT gives 134.
    const std::pair<int, int> statusAfter[] = {{SIGTERM, SIGTERM},
                                               {SIGHUP, SIGHUP},
                                               {SIGINT, SIGINT},
                                               {SIGABRT, 128 + SIGABRT},
                                               {SIGUSR1, 128 + SIGUSR1}};
    for (const auto& [signal, status] : statusAfter) {
        Tmux& tmux = start().signal(signal);
        EXPECT_EQ(tmux.exitStatus(), status);
        EXPECT_TRUE(tmux.terminalRestored()) << signal;
    }
    EXPECT_TRUE(start().signal(SIGSEGV).terminalRestored());
}

/// The order in which xterm's settings for Alt were saved (s) and put back (r).
std::string altSettingsTurns(std::string_view transcript) {
    constexpr std::string_view turn = "\x1B[?1034;1036";
    std::string turns;
    for (std::size_t at = transcript.find(turn); at != std::string_view::npos;
         at = transcript.find(turn, at + 1)) {
        // If the transcript stops right after the match, substr gives an empty string and does not
        // throw.
        turns += transcript.substr(at + turn.size(), 1);
    }
    return turns;
}

// Each s is a program taking the terminal, each r one giving it up: start s, shell r, back s,
// hand-over r, successor s, its end r.
TEST_F(RealTerminal, AsksXtermForAltAsEscAndPutsItsSettingsBackOnEveryWayOut) {
    const Launch xterm{.term = "xterm-256color", .transcribed = true};
    const auto expectTurns = [](Tmux& tmux, const std::string& turns) {
        tmux.waitUntil([&] { return altSettingsTurns(tmux.transcript()) == turns; }, turns);
    };
    Tmux& tmux = start(xterm);
    EXPECT_TRUE(tmux.keypadNumeric());
    tmux.presses("Sexit\n").waitFor("Strike a key").presses(" ").waitFor("keys: 83;");
    EXPECT_TRUE(tmux.keypadNumeric());
    expectTurns(tmux.presses("H").waitFor("Successor"), "srsrs");
    EXPECT_TRUE(tmux.presses("Q").terminalRestored());
    expectTurns(tmux, "srsrsr");
    EXPECT_THAT(tmux.transcript(), Not(HasSubstr("\x1B=")));

    for (const int signal : {SIGTERM, SIGSEGV}) expectTurns(start(xterm).signal(signal), "sr");
    Tmux& other = start({.transcribed = true});
    EXPECT_TRUE(other.keypadNumeric());
    EXPECT_TRUE(other.presses("Q").terminalRestored());
    EXPECT_THAT(other.transcript(), Not(HasSubstr("1036")));
}

TEST_F(RealTerminal, ALostTerminalIsAHangUp) {
    EXPECT_EQ(start().hangUp().exitStatus(), SIGHUP);
}

TEST_F(RealTerminal, RefusesATerminalWithoutAFullScreen) {
    for (const std::string term : {"dumb", "unheard-of"}) {
        Tmux& tmux = launch({.term = term}).waitFor("cannot show a full screen (TERM is \"" + term);
        EXPECT_TRUE(tmux.terminalRestored());
    }
}

// The a goes to the first program's log and H is not logged, so the successor's line starts with
// b, 98. F1's three bytes must arrive together to give -59.
TEST_F(RealTerminal, TypeAheadSurvivesAHandOver) {
    start().presses("aHb\r\x1BOPc").waitFor("Successor").waitFor("keys: 98 13 -59 99;");
}

// The shell works out 42, so it cannot be the echo of what was typed. F5 only answers "Strike a
// key" and is not logged.
TEST_F(RealTerminal, LendsTheTerminalToAShell) {
    Tmux& tmux = start().presses("Secho $((6 * 7))\n").waitFor("42\n");
    EXPECT_EQ(tmux.row(1), "Welcome");
    tmux.fills("exit").waitFor("Strike a key");
    EXPECT_THAT(tmux.screen(), HasSubstr("42\n"));
    tmux.presses(Key::F5, Key::Up).waitFor("keys: 83 -72;").waitFor("Probe in colour");
    EXPECT_TRUE(tmux.presses("Q").terminalRestored());
}

// Ctrl-C leaves the probe running, with C logged as 67; SIGTERM ends it even while the command
// sleeps.
TEST_F(RealTerminal, CtrlCEndsOnlyTheCommandButARequestToEndEndsBoth) {
    Tmux& tmux = start().presses("C").waitFor("sleeping");
    tmux.presses("\x03").waitFor("Strike a key").presses(" ").waitFor("keys: 67;");
    EXPECT_EQ(tmux.presses("C").waitFor("sleeping").signal(SIGTERM).exitStatus(), SIGTERM);
    EXPECT_TRUE(tmux.terminalRestored());
}

}  // namespace
}  // namespace kova::test
