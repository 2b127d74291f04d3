// The programs as they are installed, each in a process and a terminal of its own.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "tests/programs/landmarks.h"
#include "tests/rig/installation.h"
#include "tests/rig/tmux.h"

namespace kova::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Starts the installed programs in real terminals and follows them by what they show, what they
// leave in the data directory and how they exit. The tests describe a start with program() or
// signedOn() and hand it to a Tmux; runPiped() covers starts without a terminal. Programs run in
// `data`, while scripts, sign-on blocks and captured output go to `elsewhere`, so a test can tell
// what a program itself has written.
class RealTerminal : public ::testing::Test {
protected:
    Launch program(std::string_view name, std::vector<std::string> switches = {}) const {
        return {.program = programs / name,
                .directory = data.path(),
                .arguments = std::move(switches),
                .environment = {{"COMSPEC", "/bin/sh"}}};
    }

    // Writes the user's sign-on block to a file and points KOVA_SIGNON at it. The numbers in
    // `refused` are the rights that the user lacks.
    Launch signedOn(std::string_view name, int user, std::initializer_list<int> refused = {}) const {
        const std::string file = "user" + std::to_string(user);
        elsewhere.write(file, signOnBlock(user, refused));
        Launch launch = program(name);
        launch.environment["KOVA_SIGNON"] = elsewhere.path() / file;
        return launch;
    }

    /// Moves to a copy of TRIPKEEP with another program beside it.
    void installBeside(std::string_view name, const std::string& content) {
        // Later calls of program() start from the copy, so install before describing the start.
        programs = elsewhere.path();
        for (const char* file : {"TRIPKEEP", "kova.hlp"}) {
            // A test may install two programs; without skip_existing the second call would throw
            // on the files already copied.
            fs::copy_file(binDirectory() / file, programs / file, fs::copy_options::skip_existing);
        }
        // To a shell the added line is a comment, so it does not change what a script does.
        elsewhere.write(name, content + "\n#" + repeated('-', 80) + "\n");
        fs::permissions(programs / name, fs::perms::owner_all);
    }

    /// Runs a program with no terminal; what it prints is in `elsewhere`, as "out" and "err".
    int runPiped(std::string_view command) const {
        const std::string to = elsewhere.path().string();
        // The command stays outside the quotes so that it can carry switches. system() returns a
        // wait status, from which WEXITSTATUS takes the exit code.
        return WEXITSTATUS(std::system(join("cd '", data.path().string(), "' && '", programs.string(), "'/",
                                            command, " </dev/null >'", to, "/out' 2>'", to, "/err'")
                                           .c_str()));
    }

    ScratchDirectory data;
    ScratchDirectory elsewhere;
    fs::path programs = binDirectory();
};

TEST_F(RealTerminal, HelpVersionAndTheLackOfATerminalTouchNoFile) {
    EXPECT_EQ(runPiped("TRIPKEEP --help"), 0);
    EXPECT_THAT(elsewhere.read("out"), StartsWith("Usage: TRIPKEEP"));
    EXPECT_EQ(runPiped("OPSTALLY --version"), 0);
    EXPECT_EQ(elsewhere.read("out"), "OPSTALLY (KOVA) 6.02\n");
    EXPECT_EQ(runPiped("TRIPKEEP"), 1);
    EXPECT_THAT(elsewhere.read("err"), HasSubstr("needs a terminal"));
    // Holds because runPiped() sends the output to the other directory.
    EXPECT_TRUE(fs::is_empty(data.path()));
}

TEST_F(RealTerminal, ShowsTheSixMenusAndEndsCleanly) {
    Tmux tmux(program("TRIPKEEP"));
    tmux.waitFor(cover).presses(Key::F1).waitFor("Daily Trip Information Sheet");
    // One text from each of menus two to five; the last Right reaches the sixth, where Enter ends
    // the program.
    for (const char* lastItem :
         {"Passenger Database", "Recent Flight Experience Report", "Other Reports", "Execute DOS Command"}) {
        tmux.presses(Key::Right).waitFor(lastItem);
    }
    tmux.presses(Key::Right, Key::Enter);
    EXPECT_EQ(tmux.exitStatus(), 0);
    EXPECT_TRUE(tmux.terminalRestored());
}

TEST_F(RealTerminal, TheClockRunsUntilAltO) {
    Tmux tmux(program("TRIPKEEP"));
    const std::string first = tmux.waitFor(cover).row(1);
    EXPECT_THAT(first, ContainsRegex("[0-9]{2}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}"));
    // Row 1 is read afresh at each look and compared with the copy taken above.
    tmux.waitUntil([&] { return tmux.row(1) != first; }, "the next second");
    tmux.presses(Key::AltO).waitUntil([&] { return !contains(tmux.row(1), ':'); }, "the clock to go");
}

TEST_F(RealTerminal, TheHotKeysWork) {
    // The aircraft's name also names its log, N100KV.LOG, which is read at the end.
    data.write("AIRCRAFT.DAT", leftJustify("N100KV", 200));
    Tmux tmux(program("TRIPKEEP"));
    tmux.waitFor(cover).presses(Key::CtrlHome).waitFor("Stack Space:").presses(Key::Space);

    // The sum is typed, not its result, so 666 on the screen proves that the command ran. The same
    // goes for 777 below.
    tmux.presses(Key::AltS)
        .fills("cd /; expr 600 + 66")
        .waitFor("666")
        .waitFor("Press any key to continue...");
    tmux.presses(Key::Space).waitFor(hints);

    tmux.presses(Key::AltS).fills("command").waitFor("Type 'exit'").fills("expr 700 + 77").waitFor("777");
    tmux.fills("exit").waitFor("Press any key to continue...").presses(Key::Space).waitFor(hints);

    tmux.presses(Key::AltF1, Key::Enter)
        .waitFor("AIRCRAFT LOG")
        .presses("Oil added", Key::F1)
        .waitUntilGone("AIRCRAFT LOG");
    EXPECT_THAT(data.read("N100KV.LOG"), StartsWith("Oil added"));
}

TEST_F(RealTerminal, HandsOverToOpsTallyAndBackWithKeysTypedAhead) {
    Tmux tmux(program("TRIPKEEP", {"MEMTEST"}));
    // The keys go out together, without waiting for the other program to come up.
    tmux.waitFor(cover).presses(Key::F4, Key::F9, Key::F10).waitFor("OPERATIONAL REPORTS 6.02");
    // Stack Space shows in both programs without Ctrl-Home being pressed, so the MEMTEST switch
    // has travelled there and back.
    tmux.waitFor("Stack Space:").presses(Key::Esc, Key::Esc).waitFor(cover).waitFor("Stack Space:");
    // Whoever receives a hand-over file has to remove it, or it would still lie here.
    EXPECT_FALSE(data.has("OPSTALLY.PRM") || data.has("TRIPKEEP.PRM"));
    EXPECT_EQ(tmux.presses(Key::F10).exitStatus(), 0);
    EXPECT_TRUE(tmux.terminalRestored());
}

TEST_F(RealTerminal, SaysWhenASiblingProgramIsNotAvailable) {
    Tmux tmux(program("TRIPKEEP"));
    tmux.waitFor(cover).presses(Key::F3, Key::F2).waitFor("Program Not Available!!");
    tmux.presses(Key::Space).waitUntilGone("Program Not Available!!");
    tmux.presses(Key::Esc, Key::F5, Key::F8).waitFor("Program Not Available!!");
}

TEST_F(RealTerminal, StartsASiblingProgramWithItsHandOverFileAndTheSwitches) {
    // The script prints its hand-over file and its switches, so the test can read both off the
    // screen. The relative name works because it is started in the data directory.
    installBeside("DUTYBOOK", "#!/bin/sh\necho logbook $(cat DUTYBOOK.PRM) $*");
    installBeside("archive.exe", "#!/bin/sh\necho archive $(cat ARCHIVE.PRM)");
    Tmux first(program("TRIPKEEP", {"EURO"}));
    // The number follows the keys: menu 3, item 4 gives 304, and menu 5, item 8 gives 508 below.
    first.waitFor(cover).presses(Key::F3, Key::F4).waitFor("logbook 304 EURO");
    EXPECT_TRUE(first.terminalRestored());
    Tmux(program("TRIPKEEP")).waitFor(cover).presses(Key::F5, Key::F8).waitFor("archive 508");
}

TEST_F(RealTerminal, TheLoadingMessageStaysInSightWhileTheNextProgramStarts) {
    // Two seconds of delay leave time to see the message before the next program draws over it.
    const std::string slowly = "#!/bin/sh\nsleep 2\n";
    // The real program is started by its full path, and "$@" passes the switches on unchanged.
    installBeside("OPSTALLY", slowly + "exec '" + (binDirectory() / "OPSTALLY").string() + "' \"$@\"");
    installBeside("DUTYBOOK", slowly + "echo logbook");
    Tmux tmux(program("TRIPKEEP"));
    tmux.waitFor(cover).presses(Key::F4, Key::F3).waitFor("Loading Operational Reports Program");
    EXPECT_THAT(tmux.row(25), HasSubstr(" Please Wait"));
    EXPECT_THAT(tmux.screen(), HasSubstr("Network Status: OFF")) << "the screen is as it was drawn";
    tmux.waitFor("Aircraft on File");

    Tmux sibling(program("TRIPKEEP"));
    sibling.waitFor(cover).presses(Key::F3, Key::F4).waitFor("Loading Crewmember Logbook Program");
    EXPECT_THAT(sibling.screen(), HasSubstr(" Please Wait"));
    sibling.waitFor("logbook");
    EXPECT_TRUE(sibling.terminalRestored()) << "a program of another system gets the terminal as it found it";
}

TEST_F(RealTerminal, ComesBackWhenASiblingProgramDoesNotRun) {
    // The file exists and is executable, so it can be found; only the attempt to run it fails, for
    // want of its interpreter.
    installBeside("DUTYBOOK", "#!/no/such/interpreter");
    Tmux tmux(program("TRIPKEEP"));
    tmux.waitFor(cover).presses(Key::F3, Key::F4).waitFor("Program Not Available!!");
    tmux.presses(Key::Space).waitFor(cover);
}

TEST_F(RealTerminal, TurnsAwayAUserWithoutSignOnOrRightAndSaysWhyAfterwards) {
    installSecurity(data);
    // The first start has no sign-on block at all; the second has one, but lacks right 14.
    for (const auto& [launch, reason] : {std::pair(program("TRIPKEEP"), "INVALID KOVA ACCESS!"),
                                         std::pair(signedOn("OPSTALLY", 1, {14}), "Access Denied")}) {
        Tmux tmux(launch);
        EXPECT_EQ(tmux.waitFor(reason).presses(Key::Space).exitStatus(), 1);
        EXPECT_TRUE(tmux.terminalRestored());
        // Looked at after the exit: the reason must still be readable once the terminal is
        // restored.
        EXPECT_THAT(tmux.screen(), HasSubstr(reason));
    }
    // The same missing right lets the user into TRIPKEEP, and stops them only at the reports.
    Tmux(signedOn("TRIPKEEP", 1, {14})).waitFor(cover).presses(Key::F4, Key::F1).waitFor("Access Denied");
}

TEST_F(RealTerminal, TwoUsersTalk) {
    installSecurity(data);
    Tmux ann(signedOn("TRIPKEEP", 1));
    // Ann is fully up before Bob starts, and Bob before she calls him.
    ann.waitFor(cover);
    Tmux bob(signedOn("OPSTALLY", 2));
    bob.waitFor("Aircraft Operations");

    ann.presses(Key::AltT, Key::Enter);
    bob.waitFor("USER ANN Calling you").presses(Key::AltR).waitFor("USER: ANN");
    ann.waitFor("USER: BOB").fills("Is N100KV back?", "And fuelled?");
    bob.waitFor("Is N100KV back?").waitFor("And fuelled?").fills("Both.");
    ann.waitFor("Both.").presses(Key::F1).waitFor(cover);
    bob.waitFor("USER HUNG UP").presses(Key::Space).waitFor("Aircraft Operations");
}

TEST_F(RealTerminal, SigtermAndAHangUpSignTheUserOff) {
    installSecurity(data);
    Tmux ann(signedOn("TRIPKEEP", 1));
    ann.waitFor(cover);
    // -1 stands for a user who is signed on and talking to nobody, 0 for one who is signed off.
    EXPECT_EQ(partnerOf(data, 1), -1);
    // The program ends with 128 + 15 = 143, and waiting for that status means the sign-off can be
    // checked at once.
    EXPECT_EQ(ann.signal(SIGTERM).exitStatus(), 128 + SIGTERM);
    EXPECT_TRUE(ann.terminalRestored());
    EXPECT_EQ(partnerOf(data, 1), 0);

    Tmux bob(signedOn("OPSTALLY", 2));
    // Here no exit status is awaited, so the sign-off has to be polled for.
    bob.waitFor("Aircraft Operations")
        .hangUp()
        .waitUntil([&] { return partnerOf(data, 2) == 0; }, "the sign-off");
}

TEST_F(RealTerminal, AFileThatCannotBeOpenedEndsTheProgramWithAMessage) {
    // A directory under the file's name cannot be opened as a data file, whatever rights the tests
    // run with.
    fs::create_directory(data.path() / "AIRCRAFT.DAT");
    Tmux tmux(program("TRIPKEEP"));
    EXPECT_NE(tmux.waitFor("RE-TRY (Y/N)?").presses("N", Key::Space).exitStatus(), 0);
    EXPECT_TRUE(tmux.terminalRestored());
    // Read after the exit, so the message has to outlast the program's own screen.
    EXPECT_THAT(tmux.screen(), HasSubstr("TRIPKEEP: "));
}

}  // namespace
}  // namespace kova::test
