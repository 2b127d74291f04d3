/*
 * Checks how files are named, found, shared and locked, and what the user sees when opening one
 * fails. Jobs that may ask a question go through run(), which returns while the job waits for a
 * key; the test then reads the screen, presses keys and looks at the message with which the
 * program ended. A second station holds files or records to make the first one fail. Several tests
 * also compare what is on disk, since a refused operation must leave no trace there.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <set>

#include "tests/files/two_stations.h"

namespace kova::test {
namespace {

class Opener : public TwoStations {
protected:
    /// Starts a job that may end the program.
    void run(std::function<void()> job) {
        // The job can still be waiting for a key when run() returns, so what it captures by
        // reference has to live until it ends.
        start([this, job = std::move(job)] {
            try {
                job();
            } catch (const ProgramEnd& end) {
                EXPECT_EQ(end.status, 1);
                ending = end.message;
            }
        });
    }

    bool otherCanOpen(Sharing sharing) {
        // The handle is a temporary, so a probe that succeeds does not go on holding the file
        // during the next one.
        return !errorOf([&] { other.files.transact([&] { other.files.opener("TRIPS", 1, sharing); }); });
    }

    // Keeps the message of the last job that ended the program; run() does not clear it, so a
    // later job that ends normally leaves the old text in place.
    std::string ending;
    Files briefFiles{disk, console, OpenWording::Short};
};

TEST(FileNames, AreShortenedAsDosDid) {
    EXPECT_EQ(shortName("abcdefghij.dat"), "ABCDEFGH.DAT");
    // Only the last part of the path is cut to eight letters; drive and directory stay as given.
    EXPECT_EQ(shortName("C:\\data\\ABCDEFGHIJK"), "C:\\data\\ABCDEFGH");
    EXPECT_EQ(plainFileName("n12   .trp"), "N12.TRP");
    EXPECT_EQ(plainFileName("KOVA-JOURNAL"), "KOVA-JOU");
    // Names with a path, two points, an inner blank or a control character give no name at all
    // instead of a trimmed one.
    for (const auto* name :
         {"", "  .DAT", "..", "../X", "A/B", "A\\B", "A B.DAT", "A.B.C", "A.B/C", "C:X", "A\x1B"}) {
        EXPECT_EQ(plainFileName(name), std::nullopt) << name;
    }
}

TEST_F(Opener, MatchesAnyCaseAndCreatesInUpperCaseOnlyWhenAsked) {
    data.write("legtypes.dat", "old");
    EXPECT_EQ(shared("LEGTYPES.DAT").contents(), "old");
    // Opening creates the file, in upper case and without the blanks. It is still empty, and
    // openExisting() treats a file without bytes like a missing one.
    shared("n12  .trp");
    EXPECT_FALSE(files.openExisting("N12.TRP", 1, Sharing::Always));
    EXPECT_FALSE(files.openExisting("MISSING", 1, Sharing::Always));
    EXPECT_FALSE(files.exists("../MISSING"));
    files.createWork("TEMP.SEQ").write(1, "mine");
    // Work files belong to one station: the other finds nothing under the same name, and the data
    // directory does not show them.
    EXPECT_EQ(other.files.openWork("TEMP.SEQ").size(), 0);
    EXPECT_EQ(dataFiles(data.path()), (Snapshot{{"legtypes.dat", "old"}, {"N12.TRP", ""}}));
}

TEST_F(Opener, TakesTheFirstInOrderOfTheNamesThatMatchInAnyCase) {
    // Capitals sort before small letters, so Trips.dat wins over trips.dat. A name ending in a
    // point counts as one without an extension: note finds NOTE., and LOG finds log. but not
    // LOG.X.
    for (const auto& [name, bytes] : {std::pair{"trips.dat", "lower"},
                                      {"Trips.dat", "mixed"},
                                      {"NOTE.", "point"},
                                      {"notes", "other"},
                                      {"log.", "no extension"},
                                      {"LOG.X", "extension"}}) {
        data.write(name, bytes);
    }
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"TRIPS.DAT", "mixed"},  {"note", "point"},      {"NOTES", "other"},
        {"LOG", "no extension"}, {"log.x", "extension"},
    };
    for (const auto& [name, bytes] : cases) EXPECT_EQ(shared(name).contents(), bytes) << name;
}

TEST_F(Opener, ClearsAwayTheWorkFilesOfStationsThatWereKilled) {
    const ScratchDirectory temporary;
    setenv("TMPDIR", temporary.path().c_str(), 1);
    // A child that has ended and been waited for leaves a process number that it no longer holds.
    // _exit() keeps it from running exit handlers and flushing buffers that it inherited from the
    // test.
    const pid_t killed = fork();
    if (killed == 0) _exit(0);
    waitpid(killed, nullptr, 0);
    const std::string ofTheKilled = "kova-" + std::to_string(killed) + "-a1b2c3";
    const std::string ofARunning = "kova-" + std::to_string(getpid()) + "-d4e5f6";
    // Only the first name belongs to a dead process. The second bears the number of this very
    // process, and the last two lack a proper number, so these three must stay.
    for (const std::string& name :
         {ofTheKilled, ofARunning, std::string("kova-1x-abcdef"), std::string("kova-")}) {
        std::filesystem::create_directory(temporary.path() / name);
        temporary.write(name + "/TEMP.SEQ", "work");
    }
    const auto left = [&] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(temporary.path())) {
            names.insert(entry.path().filename());
        }
        return names;
    };
    {
        PosixDisk station(data.path(), data.path());
        Files files(station, console);
        files.createWork("TEMP.SEQ");
        // The three that must stay and the station's own new directory make four; its own goes
        // when the block ends.
        EXPECT_EQ(left().size(), 4U);
        EXPECT_FALSE(left().contains(ofTheKilled));
    }
    EXPECT_EQ(left(), (std::set<std::string>{ofARunning, "kova-1x-abcdef", "kova-"}));
    unsetenv("TMPDIR");
}

TEST_F(Opener, FindsSuppliedFilesInTheDataDirectoryFirst) {
    const ScratchDirectory programs;
    programs.write("kova.hlp", "supplied");
    PosixDisk installed(data.path(), programs.path());
    Files station(installed, console);
    EXPECT_EQ(station.loadSupplied("KOVA.HLP"), "supplied");
    data.write("KOVA.hlp", "own");
    EXPECT_EQ(station.openSupplied("kova.hlp", 3).get(1), "own");
    // A missing supplied file gives nullopt when loaded, but a file without records when opened.
    EXPECT_EQ(station.loadSupplied("NONE"), std::nullopt);
    EXPECT_EQ(station.openSupplied("NONE", 3).lastRec(), 0);
}

TEST_F(Opener, ShutsOutOtherStationsButNeverItself) {
    const RecordFile always = shared("TRIPS");
    EXPECT_TRUE(otherCanOpen(Sharing::Always));
    EXPECT_FALSE(otherCanOpen(Sharing::Unshared));
    EXPECT_FALSE(otherCanOpen(Sharing::InNetwork));
    // InNetwork lets a station share a file only while its network mode is on; before this line it
    // was refused just as Unshared was.
    other.settings.netMode = true;
    EXPECT_TRUE(otherCanOpen(Sharing::InNetwork));
    {
        RecordFile alone = files.opener("trips", 1, Sharing::Unshared);
        // This second handle of the same station closes at once. Its closing must not let others
        // in while the first one still holds the file.
        files.opener("TRIPS", 1, Sharing::Unshared);
        alone.write(1, "x");
        EXPECT_EQ(always.get(1), "x");
        EXPECT_FALSE(otherCanOpen(Sharing::Always));
    }
    EXPECT_TRUE(otherCanOpen(Sharing::Always));
}

TEST_F(Opener, TriesAgainForAFileInUse) {
    std::optional held = other.files.opener("TRIPS", 1, Sharing::Unshared);
    console.printAt(25, 1, Clr::Help, "keys");
    run([&] { shared("trips"); });
    // The file is still held, so the same question comes up again; a retry succeeds only after
    // held.reset(). The text that the prompt covered is then put back.
    user.presses("y");
    EXPECT_EQ(screen.row(25),
              leftJustify("ACCESS PERMISSION DENIED FOR OPENING TRIPS", 64) + "RE-TRY (Y/N)?");
    EXPECT_EQ(screen.cursor().col, 79);
    held.reset();
    user.presses("Y");
    EXPECT_TRUE(finished());
    EXPECT_EQ(screen.row(25), "keys");
    EXPECT_EQ(ending, "");
}

TEST_F(Opener, ARefusalEndsTheProgramInEitherWording) {
    const RecordFile held = other.files.opener("TRIPS", 1, Sharing::Unshared);
    run([&] { briefFiles.opener("TRIPS", 1, Sharing::Always); });
    EXPECT_THAT(screen.row(25), StartsWith("ACCESS DENIED FOR OPENING TRIPS "));
    // The short wording asks for one more key before the program ends, whereas the full wording
    // further down ends it on N at once.
    user.presses("N");
    EXPECT_THAT(screen.row(25), HasSubstr("Press any key to continue..."));
    user.presses(Key::Enter);
    EXPECT_EQ(ending, "This Program or File is in use elsewhere...Try Again Later");

    run([&] { shared("../OUT.TRP"); });
    EXPECT_THAT(screen.row(25), StartsWith("INVALID PATH/FILENAME ../OUT.TRP"));
    user.presses("N");
    EXPECT_EQ(ending, "Check your CONFIG.SYS file.\nKOVA requires BUFFERS=20 and Files=20");
}

TEST_F(Opener, ShowsTheFatalScreenForAnErrorThatItCannotRetry) {
    // No retry is offered for a full disk: the error screen comes up at once, and Enter ends the
    // program with the same details in its message.
    disk.failAt(1, Fault::DiskFull);
    run([&] { shared("COMPANY"); });
    EXPECT_EQ(screen.row(3), "AN ERROR HAS OCCURRED IN KOVA");
    EXPECT_EQ(screen.row(9), "ERROR: 61");
    EXPECT_EQ(screen.row(10), "FILE: COMPANY");
    user.presses(Key::Enter);
    EXPECT_THAT(ending, HasSubstr("ERROR: 61\nFILE: COMPANY"));
}

TEST_F(Opener, AsksForAFileThatMustExist) {
    run([&] { EXPECT_EQ(files.openRequired("RATES", 1, Sharing::Always).contents(), "x"); });
    EXPECT_EQ(screen.row(25),
              "CANNOT FIND FILE RATES FOR OPEN         ON DEFAULT DRIVE        RE-TRY (Y/N)?");
    // A failed attempt must not create the file, or the retry would find an empty one and go on.
    EXPECT_FALSE(data.has("RATES"));
    data.write("RATES", "x");
    user.presses("Y");
    EXPECT_TRUE(finished());
}

TEST_F(Opener, AsksBeforeOverwritingOutput) {
    std::filesystem::create_directory(data.path() / "out");
    data.write("out/list.txt", "an older and longer list");
    // createOutput() gives nothing when the answer is N, so the old file is left alone. After Y
    // the new text is shorter than the old, which shows that no remainder is kept.
    const auto writeList = [&] {
        if (auto output = files.createOutput("OUT\\LIST.TXT", true)) {
            output->writeLine("new");
            output->close();
        }
    };
    run(writeList);
    EXPECT_EQ(screen.row(25), "FILE OUT\\LIST.TXT ALREADY EXITS.  OVERWRITE (Y/N)?");
    user.presses("N");
    EXPECT_EQ(data.read("out/list.txt"), "an older and longer list");
    run(writeList);
    user.presses("Y");
    EXPECT_EQ(data.read("out/list.txt"), "new\r\n");
    EXPECT_EQ(errorOf([&] { files.createOutput("nowhere/list", false); }), DosError::PathNotFound);
}

TEST_F(Opener, WritesOutputUnderTheNameThatTheUserSaw) {
    // Byte 0x9A is Ü in the DOS code page, while the host stores the name in UTF-8.
    files.createOutput("M\x9ALLER.TXT", false)->close();
    EXPECT_TRUE(data.has("MÜLLER.TXT"));
}

TEST_F(Opener, ReportsOutputThatCouldNotBeWritten) {
    // On Linux, /dev/full refuses writes for lack of space. writeLine() still returns normally and
    // the loss comes out at close(), so a caller has to close the output to learn of it.
    auto output = files.createOutput("/dev/full", false);
    output->writeLine("lost");
    EXPECT_EQ(errorOf([&] { output->close(); }), DosError::DiskFull);
}

TEST_F(Opener, TracesEveryOpen) {
    std::vector<std::string> lines;
    files.traceOpens([&](std::string_view line) { lines.emplace_back(line); });
    const RecordFile company = shared("company");
    // A removal is traced like an open, even when there is no such file.
    files.remove("GONE");
    EXPECT_THAT(lines, ElementsAre("COMPANY 4  0  R  1 ", "GONE 0  3  R  2 "));
}

TEST_F(Opener, LeavesRecordsAloneThatAnotherStationHasLocked) {
    data.write("TRIPS", "aabbcc");
    RecordFile mine = shared("TRIPS", 2);
    RecordFile theirs = other.files.opener("TRIPS", 2, Sharing::Always);
    // This locks record 2 but not record 3, as the put to record 3 shows. A refused get leaves the
    // buffer as it was, and mine.netLock(1, 3) fails because it would take in record 2.
    ASSERT_EQ(theirs.netLock(2, 0), NetStatus::Done);

    std::string record = "??";
    EXPECT_EQ(files.netGet(mine, 2, record), NetStatus::Locked);
    EXPECT_EQ(record, "??");
    EXPECT_EQ(files.netPut(mine, 2, "xx"), NetStatus::Locked);
    EXPECT_EQ(mine.netLock(1, 3), NetStatus::Locked);
    EXPECT_EQ(files.netPut(mine, 3, "zz"), NetStatus::Done);
    theirs.netUnlock(2, 2);
    EXPECT_EQ(files.netGet(mine, 2, record), NetStatus::Done);
    EXPECT_EQ(record, "bb");

    // Unlike a lock, a disk error is not returned as a status: it ends the program, and record 1
    // keeps "aa".
    disk.failAt(1);
    run([&] { std::ignore = files.netPut(mine, 1, "yy"); });
    EXPECT_EQ(ending, "error 61 in network routines.");
    EXPECT_EQ(data.read("TRIPS"), "aabbzz");
}

TEST_F(Opener, DoesNotBlameOtherStationsForMissingPermissions) {
    // Handing in the error directly makes the result independent of the rights of the user who
    // runs the test. The question is the same as for a file in use, but the final message speaks
    // of permissions.
    run([&] { openErr(console, OpenWording::Full, DiskError(DosError::AccessDenied, "COMPANY"), 1); });
    EXPECT_THAT(screen.row(25), StartsWith("ACCESS PERMISSION DENIED FOR OPENING COMPANY"));
    user.presses("N");
    EXPECT_THAT(ending, StartsWith("Access to COMPANY is denied.\nCheck that you may write"));
}

}  // namespace
}  // namespace kova::test
