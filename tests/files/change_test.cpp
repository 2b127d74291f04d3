/*
 * Checks that a group of file changes takes effect as a whole or not at all, whether a write
 * fails, a station dies halfway, the undoing is itself cut short or two stations write at once.
 * The Change fixture lays down one set of files, and save() turns it into another in a single
 * transaction; several tests break save() off and compare the directory with the two snapshots. A
 * second station looks on and takes up the work of others when it waits for a key or starts a
 * transaction.
 */
#include <sys/resource.h>

#include <atomic>
#include <thread>

#include "tests/files/two_stations.h"
#include "toolkit/files/journal.h"

namespace kova::test {
namespace {

/// A change that shifts, shortens, creates and removes files.
class Change : public TwoStations {
protected:
    // The snapshots are declared further down, but members are initialised before this body runs.
    Change() {
        for (const auto& [name, bytes] : before) data.write(name, bytes);
    }

    static void save(Files& station) {
        station.transact([&] {
            RecordFile trips = station.opener("TRIPS", 2, Sharing::Always);
            // With records of two bytes, "aaccdd" gets room by moving record 2 and those after it
            // up by one, and "bb" then fills record 2, which gives "aabbccdd". Writing first would
            // destroy "cc" before it was moved.
            trips.moveRec(2, 1);
            trips.write(2, "bb");
            station.opener("NOTES", 1, Sharing::Always).replaceAll("short");
            station.opener("NEW", 1, Sharing::Unshared).write(1, "new");
            // The file is stored as old.dat, so the removal has to match a name in another case.
            station.remove("OLD.DAT");
        });
    }

    const Snapshot before{{"TRIPS", "aaccdd"}, {"NOTES", std::string(40'000, 'n')}, {"old.dat", "old"}};
    const Snapshot after{{"TRIPS", "aabbccdd"}, {"NOTES", "short"}, {"NEW", "new"}};
};

TEST_F(Change, LeavesTheFilesAsTheyWereWhicheverWriteFails) {
    const RecordFile trips = shared("TRIPS");
    int write = 0;
    // Each round lets the fault strike one write later, until save() finishes without reaching it.
    // The handle opened beforehand stays in use, which shows that a failed change leaves nothing
    // behind in what an open file reads.
    for (;;) {
        disk.failAt(++write, Fault::DiskFull);
        const auto error = errorOf([&] { save(files); });
        if (!disk.fired()) break;
        ASSERT_EQ(error, DosError::DiskFull) << write;
        ASSERT_EQ(dataFiles(data.path()), before) << write;
        ASSERT_EQ(trips.contents(), "aaccdd") << write;
    }
    // Guards against a loop that ends early: a value above 8 means that at least eight different
    // writes were made to fail.
    EXPECT_GT(write, 8);
    EXPECT_EQ(dataFiles(data.path()), after);
}

TEST_F(Change, IsUndoneWhenTheHostRefusesToLetAFileGrow) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered; with the hard one kept, the usual limit can be set again
    // without privileges. Going past the limit raises SIGXFSZ, which by default ends the process,
    // so the signal has to be ignored or handled for an error to come back.
    const rlimit tight{.rlim_cur = 100'000, .rlim_max = usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const auto error = errorOf([&] { shared("TRIPS").write(3, std::string(200'000, 'x')); });
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(error, DosError::DiskFull);
    EXPECT_EQ(dataFiles(data.path()), before);
}

TEST_F(Change, OfADeadStationIsUndoneBeforeARunningOneReadsAgain) {
    const RecordFile trips = other.files.opener("TRIPS", 2, Sharing::Always);
    bool halfDoneSeen = false;
    for (int write = 1;; ++write) {
        OtherStation dying(data.path());
        dying.disk.failAt(write, Fault::Death);
        errorOf([&] { save(dying.files); });
        if (!dying.disk.fired()) break;
        // Has to look before the other station goes on, since that one undoes the leftovers. If no
        // round left the files half done, the test would prove nothing about recovery.
        halfDoneSeen = halfDoneSeen || dataFiles(data.path()) != before;
        other.waitsForKey();
        ASSERT_EQ(trips.contents(), "aaccdd") << write;
        ASSERT_EQ(dataFiles(data.path()), before) << write;
    }
    EXPECT_TRUE(halfDoneSeen);
    EXPECT_EQ(dataFiles(data.path()), after);
}

TEST_F(Change, IsUndoneEvenIfThoseWhoUndoItDieToo) {
    shared("TRIPS");
    // At write 12 the data files already hold their new bytes but the change does not yet count as
    // ended, as the two asserts below confirm. If save() comes to need another number of writes,
    // this number must follow.
    constexpr int lastWrite = 12;
    disk.failAt(lastWrite, Fault::Death);
    ASSERT_TRUE(errorOf([&] { save(files); }));
    ASSERT_EQ(dataFiles(data.path()), after);

    int deaths = 0;
    // The first station dies at its first write, the second at its second, and so on until one
    // gets through. Undoing must therefore bear being started again from a half-undone state; an
    // empty transaction is enough to set it off.
    for (bool died = true; died; deaths += died ? 1 : 0) {
        OtherStation next(data.path());
        next.disk.failAt(deaths + 1, Fault::Death);
        died = errorOf([&] { next.files.transact([] {}); }).has_value();
    }
    EXPECT_GT(deaths, 1);
    EXPECT_EQ(dataFiles(data.path()), before);
}

TEST_F(TwoStations, AShiftOfManyPiecesIsWholeOrUndoneWhereverTheStationDies) {
    std::string records;
    for (int number = 1; number <= 30'000; ++number) records += leftJustify(std::to_string(number), 7);
    for (const int delta : {3, -3}) {
        data.write("LONG", records);
        for (int write = 1;; ++write) {
            OtherStation dying(data.path());
            RecordFile file = dying.files.opener("LONG", 7, Sharing::Always);
            dying.disk.failAt(write, Fault::Death);
            if (!errorOf([&] { file.moveRec(5, delta); })) break;
            // Comparing inside ASSERT_TRUE keeps a failure from printing 210,000 bytes twice. LONG
            // is not rewritten between rounds, so each round depends on the undoing of the one
            // before.
            ASSERT_TRUE(other.reads("LONG") == records) << write;
        }
        // For 3, records 1 to 7 stay and record 5 onward follows from place 8. For -3, only record
        // 1 stays, record 5 lands at place 2, and the file keeps its length with 21 zero bytes at
        // the end.
        const std::string shifted = records.substr(0, (4 + delta) * 7) + records.substr(4 * 7);
        EXPECT_TRUE(data.read("LONG") == shifted + repeated('\0', -delta * 7)) << delta;
    }
}

TEST_F(Change, AGarbledJournalIsDropped) {
    data.write(journalName, std::string(100'000, '\x7F'));
    EXPECT_EQ(other.reads("TRIPS"), "aaccdd");
    save(files);
    EXPECT_EQ(dataFiles(data.path()), after);
}

TEST_F(Change, SeesItsOwnWritesAndHidesThemUntilItEnds) {
    files.transact([&] {
        // save() is a transaction of its own, but inside another one its end does not yet touch
        // the data files; the end of the outer one does.
        save(files);
        EXPECT_EQ(shared("TRIPS").contents(), "aabbccdd");
        EXPECT_TRUE(files.exists("NEW"));
        EXPECT_FALSE(files.exists("OLD.DAT"));
        EXPECT_EQ(other.reads("TRIPS"), "aaccdd");
        EXPECT_EQ(dataFiles(data.path()), before);
    });
    EXPECT_EQ(dataFiles(data.path()), after);
}

TEST_F(Change, FailsAsAWholeWhenAnInnerOneFailsEvenIfThatIsCaught) {
    const auto failingInside = [&] {
        save(files);
        // errorOf() catches the exception here, yet the outer transaction must still fail, and
        // with this same error.
        errorOf([&] { files.transact([] { throw DiskError(DosError::DeviceIo, "X"); }); });
    };
    EXPECT_EQ(errorOf([&] { files.transact(failingInside); }), DosError::DeviceIo);
    EXPECT_EQ(dataFiles(data.path()), before);
    EXPECT_EQ(shared("TRIPS").contents(), "aaccdd");
}

TEST_F(Change, TellsTheUserOfAFailureOnceTheOthersCanGoOn) {
    shared("TRIPS");
    disk.failAt(7);
    // The inner result is ignored, so the failure has to reach the outer change by itself. A
    // single Enter ends the job, so the message comes up once and not for each level.
    start([&] { EXPECT_FALSE(files.change([&] { std::ignore = files.change([&] { save(files); }); })); });
    EXPECT_THAT(screen.row(25), StartsWith("DISK FULL"));
    // Goes through while the message still waits for its key, so the failed change no longer holds
    // what the other station needs.
    save(other.files);
    user.presses(Key::Enter);
    EXPECT_TRUE(finished());
    EXPECT_EQ(screen.row(25), "");
}

TEST_F(Change, CostsNoSyncUnlessItAltersBytes) {
    files.transact([&] {
        shared("TRIPS").replaceAll("aaccdd");
        shared("EMPTY");
        files.remove("MISSING");
    });
    files.createWork("TEMP.SEQ").write(1, "work");
    EXPECT_EQ(disk.syncs, 0);
    EXPECT_TRUE(data.has("EMPTY"));
    shared("TRIPS").write(1, "x");
    EXPECT_GE(disk.syncs, 3);
}

TEST_F(TwoStations, SimultaneousChangesLoseNothingAndAreSeenWhole) {
    constexpr int savesEach = 150;
    std::atomic<int> saving = 2;
    // Appending at recordCount() + 1 would lose a record if two stations saw the same count, so
    // the final 2 * 150 = 300 records show that the transactions took turns.
    const auto saves = [&] {
        OtherStation station(data.path());
        for (int count = 0; count < savesEach; ++count) {
            station.files.transact([&] {
                for (const auto* name : {"LEFT", "RIGHT", "UPDATE.KW"}) {
                    const bool alone = contains(name, '.');
                    RecordFile file =
                        station.files.opener(name, 100, alone ? Sharing::Unshared : Sharing::Always);
                    file.write(file.recordCount() + 1, std::string(100, 'x'));
                }
            });
        }
        --saving;
    };
    const RecordFile left = other.files.opener("LEFT", 100, Sharing::Always);
    const RecordFile right = other.files.opener("RIGHT", 100, Sharing::Always);
    // A jthread joins when it is destroyed, so an ASSERT that leaves the test early still waits
    // for both writers.
    const std::jthread first(saves);
    const std::jthread second(saves);
    while (saving > 0) {
        other.waitsForKey();
        const int count = left.lastRec();
        // Gives the writers a chance to finish a change between the two reads. The counts must
        // agree all the same, as both reads belong to one wait.
        std::this_thread::yield();
        ASSERT_EQ(right.lastRec(), count);
    }
    EXPECT_EQ(shared("UPDATE.KW", 100).lastRec(), 2 * savesEach);
}

TEST_F(TwoStations, WritesShowAfterAWaitAndMoveOnlyTheirFilesVersion) {
    shared("ONE").write(1, "a");
    const RecordFile one = other.files.opener("ONE", 1, Sharing::Always);
    const RecordFile two = other.files.opener("TWO", 1, Sharing::Always);
    const auto oneVersion = one.version();
    const auto twoVersion = two.version();

    const auto written = std::filesystem::last_write_time(data.path() / "ONE");
    shared("ONE").write(1, "b");
    // "a" and "b" are equally long and the time is put back, so neither size nor time can betray
    // the write.
    std::filesystem::last_write_time(data.path() / "ONE", written);
    other.waitsForKey();
    EXPECT_EQ(one.contents(), "b");
    EXPECT_NE(one.version(), oneVersion);
    EXPECT_EQ(two.version(), twoVersion);

    // The open handle outlives its file: at the next transaction it must turn to the new file of
    // that name.
    files.remove("ONE");
    shared("ONE").write(1, "anew");
    other.files.transact([&] { EXPECT_EQ(one.contents(), "anew"); });
}

TEST_F(TwoStations, ALiveFileIsReadAfreshAndStaysOutsideChanges) {
    const RecordFile theirs = other.files.opener("PEERLIST", 1, Sharing::Live);
    EXPECT_EQ(theirs.contents(), "");
    errorOf([&] {
        files.transact([&] {
            // This write stays although the transaction fails, and the other station sees it
            // without waiting for a key.
            files.opener("PEERLIST", 1, Sharing::Live).write(1, "here");
            throw DiskError(DosError::DeviceIo, "X");
        });
    });
    EXPECT_EQ(theirs.contents(), "here");
}

}  // namespace
}  // namespace kova::test
