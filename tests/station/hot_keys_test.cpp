/*
 * Presses the hot keys over a screen that only waits for keys, and checks that it looks the same
 * once they are done. HotKeys lives as long as the loop around getKey, so the keys are served from
 * within that wait. Commands reach the rig's host, which records them, and the aircraft logs go to
 * files in the data directory.
 */
#include "toolkit/station/hot_keys.h"

#include "tests/rig/trip_keep_test.h"

namespace kova::test {
namespace {

class HotKeysOnAScreen : public TripKeepTest {
protected:
    void SetUp() override {
        // A screen full of x betrays a window that is not fully taken away. The picture is kept
        // before the hot keys start.
        for (int row = 1; row <= screenRows; ++row) console.printLine(row, Clr::Data, repeated('x', 80));
        before = screen.text();
        start([&] {
            // The registration is asked for through a function, so a test can still set acftReg
            // after the start.
            const HotKeys hotKeys(station, app.aircraft, [&] { return app.acftReg; });
            while (true) console.getKey();
        });
    }

    void addAircraft(std::string_view registration) { app.aircraft.add(leftJustify(registration, 200)); }

    std::string before;
};

TEST_F(HotKeysOnAScreen, CtrlHomeShowsTheFiguresUntilAKey) {
    // 6 GiB, which is 6 * 1024 * 1024 = 6,291,456 KB on the screen. The percentage of the disk
    // depends on the machine, so only its form is checked.
    host.freeMemory.available = std::int64_t{6} << 30;
    user.presses(Key::CtrlHome);
    EXPECT_EQ(screen.at(20, 40, 40), "Stack Space:               8,000 Bytes  ");
    EXPECT_EQ(screen.at(21, 40, 40), "String Space:             40,000 Bytes  ");
    EXPECT_EQ(screen.at(22, 40, 40), "Memory Available:      6,291,456 KB     ");
    EXPECT_THAT(screen.at(24, 40, 40), testing::MatchesRegex("Disk Space Used: +[0-9]+ +Percent"));
    user.presses(Key::Space);
    EXPECT_EQ(screen.text(), before);
}

TEST_F(HotKeysOnAScreen, AltSRunsACommandAsItWasTyped) {
    user.presses(Key::AltS);
    EXPECT_EQ(screen.at(13, 20, 18), "Enter DOS Command:");
    user.fills("ls -l *.DAT | wc").presses(Key::Space);
    EXPECT_THAT(host.commands, ElementsAre("ls -l *.DAT | wc"));
    EXPECT_EQ(screen.text(), before);
}

TEST_F(HotKeysOnAScreen, AltSRunsNothingWhenEmptyOrCancelled) {
    // Enter on the empty field and F10 after a typed command both leave without running anything.
    user.presses(Key::AltS, Key::Enter, Key::AltS, "rm x", Key::F10);
    EXPECT_TRUE(host.commands.empty());
    EXPECT_EQ(screen.text(), before);
}

TEST_F(HotKeysOnAScreen, CommandOpensTheInterpreterAndSaysHowToLeaveIt) {
    user.presses(Key::AltS).fills("Command");
    EXPECT_EQ(ScreenView(terminal.shown).row(1), "Type 'exit' at the DOS command line to return to KOVA");
    // An entry without a text stands for the interpreter itself, opened with no command to run.
    EXPECT_THAT(host.commands, ElementsAre(std::nullopt));
}

TEST_F(HotKeysOnAScreen, AltF1ReachesTheLogOfEveryAircraft) {
    // Thirty aircraft are more than the screen has rows. The list opens at N38, the current one,
    // so Down reaches the last.
    for (int number = 10; number < 40; ++number) addAircraft("N" + std::to_string(number));
    app.acftReg = "N38";
    user.presses(Key::AltF1, Key::Down, Key::Enter);
    EXPECT_THAT(screen.row(5), HasSubstr(" N39      AIRCRAFT LOG "));

    // Inside the log the same key must not open the list a second time.
    user.presses(Key::AltF1);
    EXPECT_THAT(screen.text(), Not(HasSubstr("ACFT")));
    user.presses("Tyre worn", Key::F1);
    EXPECT_THAT(data.read("N39.LOG"), StartsWith(leftJustify("Tyre worn", 78)));
    EXPECT_EQ(screen.text(), before);
}

TEST_F(HotKeysOnAScreen, ALogThatCannotBeKeptLeavesTheScreenBeneathRunning) {
    user.presses(Key::AltF1, Key::Enter);
    EXPECT_EQ(screen.text(), before) << "without aircraft";

    // This registration cannot name a log file. The message waits for a key, and the last step
    // shows that the hot key works again afterwards.
    addAircraft("../N1");
    user.presses(Key::AltF1, Key::Enter);
    EXPECT_THAT(screen.row(25), HasSubstr("../N1.LOG"));
    user.presses(Key::Space);
    EXPECT_EQ(screen.text(), before);

    user.presses(Key::AltF1);
    EXPECT_THAT(screen.row(15), HasSubstr(" ACFT "));
}

}  // namespace
}  // namespace kova::test
