/*
 * Puts two or three stations on one data directory and lets their users phone each other. Alt T
 * lists who can be called and Enter phones; the other station shows a notice in row 25 until Alt R
 * answers it. From then on typed text goes both ways until one side hangs up. Stations notice each
 * other only while they wait, so the tests let time pass on the side that has to react: 50 ms
 * within a call, a little over three seconds for a notice to come or go.
 */
#include "flightlog/main_menu.h"
#include "tests/rig/installation.h"
#include "tests/rig/station_test.h"

namespace kova::test {
namespace {

using namespace std::chrono_literals;

/// ANN, the fixture's user, and BOB are both at the menu bar.
class Calls : public StationTest {
protected:
    void SetUp() override {
        installSecurity(data);
        host.signOn = signOnBlock(1);
        // The numbers tell the users apart: 1 is ANN, 2 is BOB, and some tests add CAROL as 3.
        // They are set before flogMain starts.
        bob.desk.host.signOn = signOnBlock(2);
        start([&] { flogMain(station); });
        bob.terminal.start([&] { flogMain(bob.station); });
    }

    // BOB is the first one offered, so Enter phones him. The wait lets ANN's station see that he
    // has answered.
    void connect() {
        user.presses(Key::AltT, Key::Enter);
        bob.user.presses(Key::AltR);
        user.waits(50ms);
    }

    // One entry per user: the number of the partner in a call, -1 for somebody signed on without a
    // call, 0 for somebody absent.
    std::vector<int> partners() const { return {partnerOf(data, 1), partnerOf(data, 2), partnerOf(data, 3)}; }

    static std::string line(const ScreenView& view, int row) { return trimRight(view.at(row, 2, 78)); }

    Colleague bob{data.path()};
};

TEST_F(Calls, RingAreAnsweredCarryLinesBothWaysAndEnd) {
    // What the terminal shows includes the notice. bob.screen is the screen beneath it, where row
    // 25 keeps its own text.
    const ScreenView bobSees{bob.terminal.shown};
    user.presses(Key::AltT);
    EXPECT_EQ(screen.at(14, 2, 8) + screen.at(15, 2, 8), leftJustify("BOB", 16)) << "CAROL is absent";
    user.presses(Key::Enter);
    EXPECT_EQ(screen.row(25), "Phoning USER BOB....Press F1 to HANG UP");

    bob.user.waits(3100ms);
    EXPECT_EQ(bobSees.row(25), "USER ANN Calling you....Press ALT R to answer!");
    bob.user.presses(Key::AltR);
    user.waits(50ms);
    EXPECT_THAT(partners(), ElementsAre(2, 1, 0));
    EXPECT_THAT(screen.row(1), HasSubstr(" USER: BOB "));
    EXPECT_THAT(screen.row(13), HasSubstr(" USER: ANN "));

    // Backspace takes away the l and the next key brings it back, so both sides must read Fuel? in
    // the end. The partner's text is in the upper half of the screen, one's own in the lower.
    user.presses("Fuel", Key::Backspace, "l?", Key::Enter);
    // There is no Enter after Ful, yet ANN sees it: text travels while it is typed.
    bob.user.waits(50ms).types("Ful");
    user.waits(50ms);
    EXPECT_EQ(line(bob.screen, 10), "Fuel?");
    EXPECT_EQ(line(screen, 22), "Fuel?");
    EXPECT_EQ(line(screen, 11), "Ful");

    user.presses(Key::F1);
    bob.user.waits(50ms);
    EXPECT_EQ(bob.screen.row(25), "USER HUNG UP, PRESS ANY KEY TO CONTINUE");
    bob.user.presses(Key::Space);
    EXPECT_THAT(partners(), ElementsAre(-1, -1, 0));
    EXPECT_EQ(bob.screen.row(25), "ACME AVIATION");
    EXPECT_THAT(bob.screen.row(2), HasSubstr("Logsheet"));
}

TEST_F(Calls, LinesTypedFasterThanTheyAreReadAllArrive) {
    connect();
    // The 77 letters fill a line, which ends without Enter, and the second line follows before BOB
    // has read anything.
    user.types(repeated('a', 77)).fills("second");
    bob.user.waits(50ms);
    // The waits take turns: BOB reads, ANN's station can pass on what is left, and BOB reads
    // again.
    user.waits(50ms);
    bob.user.waits(50ms);
    EXPECT_EQ(line(bob.screen, 9), repeated('a', 77));
    EXPECT_EQ(line(bob.screen, 10), "second");
}

TEST_F(Calls, TheNoticeStaysWhateverKeysArePressedUntilTheCallIsAnswered) {
    const ScreenView bobSees{bob.terminal.shown};
    user.presses(Key::AltT, Key::Enter);
    bob.user.waits(3100ms);
    // These keys still work the menu underneath, F10 and Esc among them, but none of them may take
    // the notice away.
    for (const Key key : {Key::Enter, Key::Down, Key::Right, Key::F10, Key::Esc, Key::Left}) {
        bob.user.presses(key);
        EXPECT_EQ(bobSees.row(25), "USER ANN Calling you....Press ALT R to answer!") << static_cast<int>(key);
    }
    EXPECT_EQ(bob.screen.row(25), "ACME AVIATION") << "what lies beneath is kept as it is drawn";
    bob.user.presses(Key::AltR);
    EXPECT_EQ(bobSees.row(25), "Press F1 to HANG UP");
}

TEST_F(Calls, AMessageThatWaitsForAKeyShowsInTheNoticesPlaceUntilTheKey) {
    const ScreenView bobSees{bob.terminal.shown};
    user.presses(Key::AltT, Key::Enter);
    // The registration with a blank in it is refused with a message that needs a key. It takes
    // over row 25, and the notice returns after Space.
    bob.user.waits(3100ms).presses(Key::F2, Key::F1, Key::F3).fills("n 1");
    EXPECT_THAT(bobSees.row(25), StartsWith("Registrations name files: blanks and "));
    bob.user.presses(Key::Space);
    EXPECT_EQ(bobSees.row(25), "USER ANN Calling you....Press ALT R to answer!");
}

TEST_F(Calls, HangingUpBeforeTheAnswerTakesTheNoticeAway) {
    const ScreenView bobSees{bob.terminal.shown};
    user.presses(Key::AltT, Key::Enter);
    bob.user.waits(3100ms);
    // Forgets the beeps so far, so that the one below is the ringing that the caller hears while
    // waiting.
    beeps();
    user.waits(3100ms);
    EXPECT_EQ(beeps(), 1);
    bob.user.presses(Key::Down);
    user.presses(Key::F1);
    bob.user.waits(3100ms);
    EXPECT_EQ(bobSees.row(25), "ACME AVIATION");
    EXPECT_THAT(partners(), ElementsAre(-1, -1, 0));
}

TEST_F(Calls, UsersInACallAreNotOffered) {
    connect();
    Colleague carol(data.path());
    carol.desk.host.signOn = signOnBlock(3);
    carol.terminal.start([&] { flogMain(carol.station); });
    carol.user.presses(Key::AltT);
    EXPECT_EQ(carol.screen.row(25), "No USERS Available to call....Press Any Key to Continue");
}

// BOB's entry becomes 0 and not -1, since he is gone and not merely out of the call. ANN returns
// to -1.
TEST_F(Calls, ALostTerminalEndsTheCallAndItsUserStaysAbsent) {
    connect();
    bob.terminal.hangUp();
    user.waits(50ms);
    EXPECT_THAT(screen.row(25), StartsWith("USER HUNG UP"));
    user.presses(Key::Space);
    EXPECT_THAT(partners(), ElementsAre(-1, 0, 0));
}

TEST_F(Calls, ACallerWhoSignsOffFreesTheUserItWasPhoning) {
    const ScreenView bobSees{bob.terminal.shown};
    user.presses(Key::AltT, Key::Enter);
    bob.user.waits(3100ms);
    EXPECT_THAT(bobSees.row(25), StartsWith("USER ANN Calling you"));
    terminal.hangUp();
    // BOB is free as soon as ANN has gone, before his own station has had time to look. The notice
    // itself disappears when it does.
    EXPECT_THAT(partners(), ElementsAre(0, -1, 0));
    bob.user.waits(3100ms);
    EXPECT_EQ(bobSees.row(25), "ACME AVIATION");
}

TEST_F(Calls, AUserWhoTakesAnotherCallWhileTheListIsOpenIsNotPhoned) {
    Colleague carol(data.path());
    carol.desk.host.signOn = signOnBlock(3);
    carol.terminal.start([&] { flogMain(carol.station); });
    carol.user.presses(Key::AltT);
    EXPECT_EQ(carol.screen.at(14, 2, 8), leftJustify("ANN", 8));
    connect();
    // ANN was free when the list was drawn, so Enter has to check again. CAROL gets the message
    // and stays without a partner.
    carol.user.presses(Key::Enter);
    EXPECT_EQ(carol.screen.row(25), "No USERS Available to call....Press Any Key to Continue");
    EXPECT_THAT(partners(), ElementsAre(2, 1, -1));
}

TEST_F(Calls, ACallFromAnUnknownUserIsClearedByAnswering) {
    // Overwrites two bytes of ANN's entry with a caller that is no user. Answering must clear the
    // entry, and the size of 600 shows that nothing was written for the unknown caller behind the
    // last entry.
    data.write("PEERLIST", data.read("PEERLIST").replace(180, 2, "\xFF\x7F"));
    user.waits(3100ms).presses(Key::AltR);
    EXPECT_THAT(screen.row(25), StartsWith("USER HUNG UP"));
    user.presses(Key::Space);
    EXPECT_EQ(partnerOf(data, 1), -1);
    EXPECT_EQ(data.read("PEERLIST").size(), 600);
}

}  // namespace
}  // namespace kova::test
