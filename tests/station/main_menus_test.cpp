/*
 * Runs the two menu programs, flogMain and reptMain, on a simulated station and checks the screen,
 * the files left behind and the program that control passes to. A run starts the program in a
 * session, takes keys, and records the path of the HandOver it throws. A choice travels in
 * NAME.PRM as 80-byte records: a three-digit menu code first and, when reptMain writes it, its own
 * name second. The later tests open the report list by itself on a hand-written OPSTALLY.DAT.
 */
#include "flightlog/main_menu.h"
#include "reports/main_menu.h"
#include "reports/report_list.h"
#include "tests/rig/installation.h"
#include "tests/rig/ops_tally_test.h"

namespace kova::test {
namespace {

/// Runs a whole program, and notes where it hands over to.
class WholeProgram : public StationTest {
protected:
    // The earlier session is ended first, so one test can run several programs in turn. The files
    // in data stay, which lets reptMain read the choice that flogMain has just written.
    void run(void (*program)(Station&), std::vector<std::string> switches = {}) {
        terminal.hangUp();
        desk.renew({std::move(switches)});
        handedTo.clear();
        start([this, program] {
            try {
                program(station);
            } catch (const HandOver& handOver) {
                // Other exceptions are not caught here: ProgramEnd reaches the test at the key
                // press that caused it, as EXPECT_THROW below expects.
                handedTo = handOver.path;
            }
        });
    }

    void installAll() {
        for (const char* name : {"TRIPKEEP", "OPSTALLY", "DUTYBOOK", "ARCHIVE"}) host.install(name);
    }

    // To be called before run(), since the program reads the block as it starts. Rights are
    // numbered from 1, and refused lists those the user lacks.
    void signOnAnn(std::initializer_list<int> refused = {}) {
        installSecurity(data);
        host.signOn = signOnBlock(1, refused);
    }

    bool shows(std::string_view text) const { return contains(screen.text(), text); }

    std::string handedTo;
};

std::string record(std::string_view text) {
    return leftJustify(text, 80);
}

// The code follows from the keys: F3 and then F2 make 302, the menu digit first and the item in
// two digits. An empty code stands for a hand-over without a choice, expected as a record of 80
// blanks.
struct Route {
    Key menu;
    Key item;
    std::string program;
    std::string code;
    std::string message;
};

TEST_F(WholeProgram, TripKeepGreetsUntilTheFirstKeyAndAgainAfterEsc) {
    signOnAnn();
    run(flogMain);
    EXPECT_THAT(screen.row(1), HasSubstr(" FLIGHT LOG RECORDKEEPING 5.21 "));
    EXPECT_EQ(screen.at(8, 36, 7), "K O V A");
    EXPECT_EQ(screen.at(20, 40, 19), "Network Status: ON ");
    EXPECT_EQ(screen.at(21, 40, 20), "Security Status: ON ");
    EXPECT_EQ(screen.row(25), "ACME AVIATION");
    user.presses(Key::Right);
    EXPECT_FALSE(shows("K O V A"));
    user.presses(Key::Esc);
    EXPECT_TRUE(shows("K O V A"));
}

TEST_F(WholeProgram, BothEndOnF10AndOnExitAndSignTheUserOff) {
    signOnAnn();
    installAll();
    run(flogMain);
    // The number is -1 while the user is signed on; a program that ends puts it back to 0.
    EXPECT_EQ(partnerOf(data, 1), -1);
    user.presses(Key::Left, Key::Enter);
    EXPECT_TRUE(finished());
    EXPECT_EQ(partnerOf(data, 1), 0);

    run(reptMain);
    user.presses(Key::F10, Key::F10);
    EXPECT_TRUE(finished());
    EXPECT_EQ(handedTo, "");
    EXPECT_EQ(partnerOf(data, 1), 0);
}

TEST_F(WholeProgram, TripKeepHandsOverWithTheUserStillSignedOn) {
    signOnAnn();
    installAll();
    const Route routes[] = {
        {Key::F3, Key::F2, "DUTYBOOK", "302", "Loading Crewmember Logbook Program"},
        {Key::F4, Key::F3, "OPSTALLY", "403", "Loading Operational Reports Program"},
        {Key::F5, Key::F2, "OPSTALLY", "502", "Loading Operational Reports Program"},
        {Key::F5, Key::F8, "ARCHIVE", "508", "Loading Archive/Restore Program"},
    };
    for (const Route& route : routes) {
        run(flogMain);
        user.presses(route.menu, route.item);
        EXPECT_EQ(handedTo, "/programs/" + route.program);
        EXPECT_EQ(data.read(route.program + ".PRM"), record(route.code));
        // The message is set to end in column 79: one of 34 characters starts at column 46.
        EXPECT_EQ(ScreenView(terminal.shown).at(24, 80 - lengthOf(route.message), lengthOf(route.message)),
                  route.message);
        EXPECT_EQ(partnerOf(data, 1), -1);
    }
}

TEST_F(WholeProgram, OpsTallyHandsOverAndSignsTheFile) {
    installAll();
    const Route routes[] = {
        {Key::F1, Key::F3, "TRIPKEEP", "103", "Loading Recordkeeping Program"},
        {Key::F3, Key::F1, "DUTYBOOK", "301", "Loading Crewmember Logbook Program"},
        {Key::F5, Key::F8, "TRIPKEEP", "508", "Loading Recordkeeping Program"},
        {Key::Right, Key::Esc, "TRIPKEEP", "", "Loading Recordkeeping Program"},
    };
    for (const Route& route : routes) {
        run(reptMain);
        user.presses(Key::Esc, route.menu, route.item);
        EXPECT_EQ(handedTo, "/programs/" + route.program);
        // 160 bytes in all: flogMain writes the first record alone, while reptMain adds its name
        // in a second.
        EXPECT_EQ(data.read(route.program + ".PRM"), record(route.code) + record("OPSTALLY"));
        EXPECT_THAT(screen.row(24), testing::EndsWith(route.message));
    }
}

// The length decides, not the presence: a program of 80 bytes counts as absent, and one of 81 can
// be started.
TEST_F(WholeProgram, AProgramOfEightyBytesIsNotAvailableToTripKeep) {
    host.install("DUTYBOOK", 80);
    run(flogMain);
    user.presses(Key::F3, Key::F2);
    EXPECT_EQ(screen.at(11, 27, 23), "Program Not Available!!");
    EXPECT_EQ(data.read("DUTYBOOK.PRM"), record("302"));

    host.install("DUTYBOOK", 81);
    user.presses(Key::Space, Key::Enter);
    EXPECT_EQ(handedTo, "/programs/DUTYBOOK");
}

TEST_F(WholeProgram, AHandOverFileThatCannotBeWrittenStopsTheHandOver) {
    installAll();
    // A leftover choice makes the stop matter: had control passed on after the failed write,
    // reptMain could have run 401 instead of the 403 just chosen.
    data.write("OPSTALLY.PRM", record("401"));
    run(flogMain);
    disk.failAt(1);
    user.presses(Key::F4, Key::F3);
    EXPECT_THAT(screen.row(25), HasSubstr("FULL"));
    user.presses(Key::Space);
    EXPECT_TRUE(shows("Aircraft Utilization"));
    EXPECT_EQ(handedTo, "");
    EXPECT_FALSE(host.holdsHandOverTurn) << "the turn is given up";
}

// The turn covers the .PRM file between its writer and its reader. flogMain takes it and leaves
// still holding it; reptMain releases it once the file is read. Where no reader will do so, for a
// refused program or for ARCHIVE, flogMain has to release it itself.
TEST_F(WholeProgram, TheTurnToHandOverGoesWithTheProgramUntilItHasReadItsChoice) {
    installAll();
    run(flogMain);
    user.presses(Key::F4, Key::F3);
    EXPECT_TRUE(host.holdsHandOverTurn);
    run(reptMain);
    EXPECT_FALSE(host.holdsHandOverTurn);
    EXPECT_TRUE(shows("Aircraft Utilization"));

    host.install("DUTYBOOK", 80);
    run(flogMain);
    user.presses(Key::F3, Key::F2);
    EXPECT_FALSE(host.holdsHandOverTurn) << "a program that is not there";

    run(flogMain);
    user.presses(Key::F5, Key::F8);
    EXPECT_EQ(handedTo, "/programs/ARCHIVE");
    EXPECT_FALSE(host.holdsHandOverTurn) << "a program that would never give the turn up";
}

// All programs are installed, so the refused right 15 is what stops the choice. It is checked
// before the file is written, and no stale 302 is left for a later start.
TEST_F(WholeProgram, ARefusedRightWritesNothing) {
    installAll();
    signOnAnn({15});
    run(flogMain);
    user.presses(Key::F3, Key::F2);
    EXPECT_EQ(screen.row(24), "Access Denied");
    user.presses(Key::Space);
    EXPECT_TRUE(shows("Crew Admin Times"));
    EXPECT_FALSE(data.has("DUTYBOOK.PRM"));
}

TEST_F(WholeProgram, NoRightGuardsTheArchive) {
    installAll();
    signOnAnn();
    // Replaces the block just made: two bytes of user number, low byte first, then 39 rights.
    // Rights 1 to 13 are granted, because flogMain needs 13 to start, and 14 to 39 are refused.
    host.signOn = join('\1', '\0', repeated('Y', 13), repeated('N', 26));
    run(flogMain);
    user.presses(Key::F5, Key::F8);
    EXPECT_EQ(handedTo, "/programs/ARCHIVE");
    EXPECT_EQ(data.read("ARCHIVE.PRM"), record("508"));
}

TEST_F(WholeProgram, EachChecksItsOwnRightAtStartUp) {
    for (const auto& [program, right] : {std::pair(&flogMain, 13), std::pair(&reptMain, 14)}) {
        signOnAnn({right});
        run(program);
        EXPECT_EQ(screen.row(1), "Access Denied");
        EXPECT_THROW(user.presses(Key::Space), ProgramEnd);
        EXPECT_EQ(partnerOf(data, 1), 0);
    }
}

TEST_F(WholeProgram, TripKeepRunsAHandedOverChoiceAndThenShowsNoCover) {
    data.write("TRIPKEEP.PRM", record("509"));
    run(flogMain);
    EXPECT_TRUE(shows("Enter DOS Command:"));
    // The file is deleted once read, or the next start would run choice 509 again.
    EXPECT_FALSE(shows("Logsheet") || data.has("TRIPKEEP.PRM"));
    user.presses(Key::F10);
    EXPECT_TRUE(shows("Execute DOS Command"));
    user.presses(Key::Esc, Key::Esc);
    EXPECT_FALSE(shows("K O V A"));
}

TEST_F(WholeProgram, AHandedOverCodeBeyondTheExitMenuGivesTheMenu) {
    data.write("TRIPKEEP.PRM", record("699"));
    run(flogMain);
    EXPECT_FALSE(finished());
    EXPECT_TRUE(shows("Logsheet"));
}

TEST_F(WholeProgram, AHandOverFileWithoutAChoiceGivesTheMenu) {
    // Nothing, blanks, a number past 699, a negative one, four digits and stray bytes. In each
    // case the program opens as it does without a file, and still deletes it, so the bytes are not
    // met again.
    for (const std::string bytes : {"", "    ", "700 ", "-1", "9999", "\xFF\x1A"}) {
        SCOPED_TRACE(bytes);
        data.write("TRIPKEEP.PRM", bytes);
        run(flogMain);
        EXPECT_TRUE(shows("K O V A"));
        data.write("OPSTALLY.PRM", bytes);
        run(reptMain);
        EXPECT_TRUE(shows("Aircraft Operations"));
        EXPECT_FALSE(data.has("TRIPKEEP.PRM") || data.has("OPSTALLY.PRM"));
    }
}

TEST_F(WholeProgram, OpsTallyTakesOnlyReportsAndOptionsWithoutTheBar) {
    installAll();
    data.write("OPSTALLY.PRM", record("301"));
    run(reptMain);
    EXPECT_TRUE(shows("OPERATIONAL REPORTS 6.02") && shows("Aircraft Operations"));
    data.write("OPSTALLY.PRM", record("409"));
    run(reptMain);
    EXPECT_EQ(screen.at(8, 34, 13), "Select Report");
}

TEST_F(WholeProgram, BothReachTheLogOfEveryAircraftFromTheirScreens) {
    std::string fleet;
    // 25 records of 200 bytes, N10 to N34. The 24 Down keys below therefore end on N34, which
    // shows that the list reaches the last aircraft.
    for (int number = 10; number < 35; ++number) fleet += leftJustify("N" + std::to_string(number), 200);
    data.write("AIRCRAFT.DAT", fleet);
    // The airport database, and the aircraft operations report.
    const std::pair<void (*)(Station&), std::array<Key, 2>> screens[] = {{flogMain, {Key::F2, Key::F3}},
                                                                         {reptMain, {Key::F4, Key::F1}}};
    // The order counts: flogMain runs first and types the entry that reptMain then has to find.
    for (const auto& [program, choice] : screens) {
        run(program);
        user.presses(Key::Esc, choice[0], choice[1]);
        const std::string before = screen.text();
        user.presses(Key::AltF1);
        for (int line = 1; line < 25; ++line) user.presses(Key::Down);
        user.presses(Key::Enter);
        EXPECT_THAT(screen.row(5), HasSubstr(" N34      AIRCRAFT LOG "));
        // What one program writes there, the other finds.
        const bool writes = program == flogMain;
        if (writes) user.types("Gear swung");
        EXPECT_THAT(screen.row(6), HasSubstr("Gear swung"));
        user.presses(writes ? Key::F1 : Key::F10);
        EXPECT_EQ(screen.text(), before);
    }
}

TEST_F(WholeProgram, MemTestShowsTheFullFiguresAndTestNetTracesOpens) {
    run(flogMain, {"MEMTEST", "TESTNET"});
    EXPECT_TRUE(shows("Stack Space:"));
    EXPECT_FALSE(shows("Network Status:"));
    EXPECT_THAT(printers.printed[1], HasSubstr("AIRCRAFT.DAT"));
}

TEST_F(WholeProgram, ATraceAsksNothingAndGivesUpOnAPrinterThatFails) {
    printers.refuse(PrinterStatus::timeOut, 1);
    run(flogMain, {"TESTNET"});
    EXPECT_TRUE(shows("K O V A"));
    EXPECT_EQ(printers.printed[1], "");
}

class ReportList : public OpsTallyTest {
protected:
    // The three parts make one record of 30 + 8 + 42 = 80 bytes, so the parameter, or the #INT#
    // mark in its place, starts at column 39.
    void open(std::string_view name, std::string_view program, std::string_view parameter) {
        data.write("OPSTALLY.DAT",
                   leftJustify(name, 30) + leftJustify(program, 8) + leftJustify(parameter, 42));
        start([&] { builtIn = otherRpts(app); });
    }

    std::optional<std::string> builtIn;
};

TEST_F(ReportList, StartsAProgramWithItsParameter) {
    host.install("HANGAR", 1);
    open("Hangar Costs", "HANGAR", "by month");
    EXPECT_EQ(screen.row(25), "Select Report Name and Press ENTER        F10=ABORT");
    EXPECT_THROW(user.presses(Key::Enter), HandOver);
    EXPECT_THAT(screen.row(24), testing::EndsWith("Loading Hangar Costs Program"));
    EXPECT_EQ(data.read("HANGAR.PRM"), record("by month") + record("OPSTALLY"));
}

TEST_F(ReportList, NamesABuiltInReportWhenItIsSelected) {
    open("Personal Flights", "", "#INT# Sifl");
    user.presses(Key::F10);
    EXPECT_EQ(builtIn, std::nullopt);
    open("Personal Flights", "", "#INT# Sifl");
    user.presses(Key::F2);
    EXPECT_EQ(builtIn, "Sifl");
}

TEST_F(ReportList, OpensOverTheMenuScreenAndTakesTheLineItIsOn) {
    data.write("OPSTALLY.DAT", record(leftJustify("ANNUAL SIFL", 38) + "#INT#SIFL") +
                                   record(leftJustify("ZULU FLIGHTS", 38) + "#INT#ZULU"));
    app.console.printAt(3, 1, Clr::Data, "ACME AVIATION");
    start([&] { builtIn = otherRpts(app); });
    EXPECT_EQ(screen.at(3, 1, 13), "ACME AVIATION");
    for (const int row : {19, 20, 21, 22, 23, 24}) EXPECT_EQ(screen.row(row), "") << row;
    // Letters find nothing: the list has no search line, and Enter takes the line it is on.
    user.types("zu");
    EXPECT_EQ(screen.row(24), "");
    user.presses(Key::Enter);
    EXPECT_EQ(builtIn, "SIFL");
}

TEST_F(ReportList, StartsNothingThatIsNotAPlainName) {
    for (const std::string program : {"../sh", "/bin/sh", ""}) {
        // Installed under the very name that is refused, so that the name and not an absent
        // program causes the message.
        host.install(program);
        open("Shell", program, "");
        user.presses(Key::Enter);
        EXPECT_EQ(screen.at(11, 27, 23), "Program Not Available!!");
        user.presses(Key::Space);
        EXPECT_TRUE(finished());
    }
}

TEST_F(ReportList, IsKeptWithTheRecordEditor) {
    open("ZULU", "Z", "");
    user.presses(Key::F3).fills("ALPHA", "A", "X");
    EXPECT_THAT(data.read("OPSTALLY.DAT"), StartsWith(leftJustify("ALPHA", 30) + "A       X"));
}

}  // namespace
}  // namespace kova::test
