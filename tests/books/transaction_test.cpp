/*
 * Breaks saves at each of their disk writes in turn, and lets two stations work on the same data,
 * to show that a save happens entirely or not at all. SaveWithAFault first runs its task
 * undisturbed to record the files before and after, then repeats it with a fault one write later
 * each time until the fault no longer fires. The TwoStations tests use a Colleague, a second
 * station on the same directory, to check totals and locking.
 */
#include <array>
#include <functional>
#include <thread>

#include "tests/books/books_test.h"

namespace kova::test {
namespace {

using ::testing::Pair;

enum class Task { Add, Modify, Rekey, Delete };

// The names are looked up by the enumerator's value, so they must stand in the order of Task; a
// value beyond the list makes at() throw.
void PrintTo(Task task, std::ostream* out) {
    constexpr std::array names{"Add", "Modify", "Rekey", "Delete"};
    *out << names.at(static_cast<int>(task));
}

class SaveWithAFault : public BooksTest, public ::testing::WithParamInterface<Task> {
protected:
    // The task works on the middle trip or adds one ahead of all three, so stored trips have to
    // move. The crew type file is there to bring one more file into the save. The snapshots taken
    // here are what both tests compare against.
    SaveWithAFault() {
        data.write("JRSTYP2.DAT", leftJustify("CE-500", 70));
        for (const int day : {10, 12, 14}) add(shuttle(900500 + day, "1", 2, 100));
        before = dataFiles(data.path());
        prepare();
        save();
        after = dataFiles(data.path());
    }

    /// Puts the files back, and opens the logsheet for the task.
    void prepare() {
        // Leaving comes first because the files are about to be overwritten; restarting and
        // choosing N1 again make the program read the restored ones.
        leave();
        for (const auto& [name, bytes] : before) data.write(name, bytes);
        restart();
        choose("N1");
        if (GetParam() == Task::Add) enter(shuttle(900401, "2", 3, 50).includeFlags("N"));
        if (GetParam() != Task::Add) open(900512, "1");
        if (GetParam() == Task::Modify) shuttle(900512, "1", 4, 75).fill(*sheet);
    }

    /// Acknowledges the message, if there is one.
    SaveResult save() {
        SaveResult result{};
        start([&] {
            if (GetParam() == Task::Rekey) {
                result = rekeyTrip(*sheet, key(900301, "9"));
            } else {
                result = GetParam() == Task::Delete ? deleteTrip(*sheet) : flogSave(*sheet);
            }
        });
        // A task that has not finished is waiting at its message. Enter lets it end, and only then
        // is result set. A message must appear exactly when the save failed.
        const bool told = !finished();
        if (told) user.presses(Key::Enter);
        EXPECT_EQ(told, result == SaveResult::Failed);
        return result;
    }

    Snapshot before;
    Snapshot after;
};

TEST_P(SaveWithAFault, ChangesNothingAndCanBeTriedAgain) {
    int write = 1;
    for (;; ++write) {
        prepare();
        const Trip entered = sheet->trip;
        disk.failAt(write, Fault::DiskFull);
        const SaveResult result = save();
        // The fault did not fire, so the task needs fewer writes than this and all of them have
        // been tried.
        if (!disk.fired()) break;
        if (result == SaveResult::Failed) {
            ASSERT_TRUE(dataFiles(data.path()) == before) << "write " << write;
            EXPECT_TRUE(sheet->trip == entered);
            // The retry runs on the same sheet with nothing entered again, which is why the failed
            // save must leave the trip as it was.
            EXPECT_EQ(save(), SaveResult::Saved);
        }
        ASSERT_TRUE(dataFiles(data.path()) == after) << "write " << write;
    }
    // Guards the loop itself: at least eight writes must really have been hit.
    EXPECT_GT(write, 8);
}

TEST_P(SaveWithAFault, IsAllOrNothingWhenTheStationDies) {
    for (int write = 1;; ++write) {
        prepare();
        disk.failAt(write, Fault::Death);
        const SaveResult result = save();
        if (!disk.fired()) break;
        leave();
        Colleague next(data.path());
        // Starting the program on another station has to finish or undo what the dead one left,
        // before the files are compared.
        const TripKeep startsUp(next.station);
        ASSERT_TRUE(dataFiles(data.path()) == (result == SaveResult::Saved ? after : before))
            << "write " << write;
        // Has to happen before the next prepare(), which writes the files back.
        disk.heal();
    }
}

INSTANTIATE_TEST_SUITE_P(Each, SaveWithAFault,
                         ::testing::Values(Task::Add, Task::Modify, Task::Rekey, Task::Delete));

using TwoStations = BooksTest;

TEST_F(TwoStations, ASaveAddsToTheTotalsAsTheyStandThen) {
    add(shuttle(900514, "1"));
    shuttle(900514, "1", 2).fill(open(900514, "1"));

    Colleague other(data.path());
    TripKeep program(other.station);
    setTimes(program, 5000, 70, " 5/ 1/90");
    sample::addAircraft(program, {.registration = "N2"});
    sample::addCrewmember(program, {"AAA", "AAA"});
    shuttle(900515, "1").save(program, "N2");

    // The sheet was opened before the other station changed the totals. Only the difference
    // between the trip's two versions may be added to what is stored now: 5000 + 80 - 40 minutes
    // and 70 + 2 - 1 landings.
    ASSERT_EQ(flogSave(*sheet), SaveResult::Saved);
    EXPECT_THAT(airframe(), Pair(5040, 71));
    EXPECT_EQ(crewTotal("JRS", 10), "3:00");
    EXPECT_EQ(crewTotal("AAA", 10), "");
}

TEST_F(TwoStations, SaveDifferentAircraftAtOnceAndLoseNothing) {
    constexpr int trips = 40;
    sample::addAircraft(app, {.registration = "N2"});
    data.write("JRSTYP2.DAT", leftJustify("CE-500", 70));
    Colleague other(data.path());
    TripKeep program(other.station);
    {
        // The thread joins at the end of this block, so the checks below run after both stations
        // are done.
        const std::jthread meanwhile([&] {
            for (int trip = 1; trip <= trips; ++trip) {
                shuttle(900514, decimalText(trip), 2).save(program, "N2");
            }
        });
        for (int trip = 1; trip <= trips; ++trip) add(shuttle(900514, decimalText(trip)));
    }

    // Both stations add to the same crew member: 40 hours from N1 and 80 from the two-leg trips of
    // N2. A lost update would make this smaller.
    EXPECT_EQ(crewTotal("JRS", 10), "120:00");
    EXPECT_THAT(airframe(), Pair(1600, 40));
    EXPECT_EQ(int32At(recordOf("AIRCRAFT.DAT", 200, 2), 92), 3200);
    const auto legsOf = [&](int number) {
        const std::string record = recordOf("UPDATE.KW", 200, number);
        return mid(record, 1, 2) + mid(record, 34, 5);
    };
    // Which aircraft gets the first record depends on which station saves first, so the order is
    // left open.
    EXPECT_THAT((std::array{legsOf(1), legsOf(2)}), ::testing::UnorderedElementsAre("N1   40", "N2   80"));
}

TEST_F(TwoStations, AnAircraftIsHeldUntilTheUserLeavesIt) {
    Colleague other(data.path());
    TripKeep program(other.station);
    other.terminal.start([&] { shuttle(900514, "1").save(program, "N1"); });
    // The other station must stop at the prompt, since N1 is still chosen here; leave() gives it
    // up, and the answer Y then succeeds.
    ASSERT_THAT(other.screen.row(25), HasSubstr("RE-TRY"));
    leave();
    other.user.types("Y");
    EXPECT_FALSE(other.terminal.running());
    EXPECT_THAT(storedKeys(), ElementsAre("900514    1"));
}

}  // namespace
}  // namespace kova::test
