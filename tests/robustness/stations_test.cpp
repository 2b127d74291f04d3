// Stations that are processes of their own, on one data directory.

#include <list>

#include "records/trips.h"
#include "reports/common/trip_reader.h"
#include "reports/periods/period_reports.h"
#include "reports/trips/trip_summary.h"
#include "tests/rig/report_test.h"
#include "tests/robustness/department.h"
#include "tests/robustness/station_process.h"
#include "toolkit/values/numbers.h"

namespace kova::test {
namespace {

using End = StationProcess::End;

/// Two legs of AAL and FFL, each of 1:00 on the blocks.
sample::TripBuilder roundTrip(NumericDate date, int logNumber, const std::string& passenger = "ANN") {
    sample::TripBuilder trip(date, decimalText(logNumber));
    trip.crew("AAL").crew("FFL");
    trip.leg("KTEB", "KBED", 160).times(1000, 1010, 1050, 1100).passenger({passenger});
    trip.leg("KBED", "KTEB", 160).times(1600, 1610, 1650, 1700).passenger({passenger});
    return trip;
}

class KilledInASave : public ::testing::Test {
protected:
    /// The trip goes in front of all the others. False once the save has fewer writes than that.
    bool killedAt(int write) {
        // The fault is set inside the job, once the station is up, so that it falls in the save
        // and not in the start. The temporary process lives to the end of the statement, long
        // enough for end to wait for it.
        const End end = StationProcess(data.path(), [&](TripKeep& program, FaultyDisk& disk) {
                            disk.failAt(write, Fault::Kill);
                            roundTrip(900105, 1).save(program, "N100KV");
                        }).end();
        EXPECT_NE(end, End::Failed);
        return end == End::Killed;
    }

    const Snapshot before = everyKindOfFile();
    ScratchDirectory data;
};

TEST_F(KilledInASave, LeavesNoTraceForTheNextStart) {
    int halfWritten = 0;
    // The comma restores the files before each attempt, so every kill hits the same starting
    // state. The loop ends with the first save that gets through.
    for (int write = 1; restore(data, before), killedAt(write); ++write) {
        // Counts the kills that really left changed files behind. Without it the test could pass
        // although no kill ever came in the middle of a save.
        halfWritten += dataFiles(data.path()) != before ? 1 : 0;
        Colleague(data.path()).desk.setUp();
        ASSERT_TRUE(dataFiles(data.path()) == before) << "write " << write;
    }
    EXPECT_GT(halfWritten, 8);
    // The last save was not killed, so its trip of 5 January must now stand first.
    EXPECT_THAT(data.read("N100KV.DAT"), StartsWith("900105"));
    expectBooksToBalance(data.path());
}

TEST_F(KilledInASave, LeavesNoTraceForAStationThatIsRunning) {
    std::optional<Snapshot> undisturbed;
    // Round 0 kills nobody, and its files become the measure for all later rounds. In those the
    // other station is already set up when the kill leaves its half-done save, and its own save
    // must still give the same files.
    for (int write = 0;; ++write) {
        restore(data, before);
        Colleague other(data.path());
        other.desk.setUp();
        TripKeep program(other.station);
        const std::string pilot = program.crew.row(1).bytes;
        if (write > 0 && !killedAt(write)) break;

        // Every other time it saves without having waited for a key.
        if (write % 2 == 1) {
            other.user.typesAhead(Key::Enter);
            program.console.getKey();
            // What the running station sees of the crew must be as it was before the kill. In even
            // rounds the save has to manage without this wait.
            EXPECT_EQ(program.crew.row(1).bytes, pilot) << "write " << write;
        }
        roundTrip(900510, 2).save(program, "N100KV");
        if (!undisturbed) undisturbed = dataFiles(data.path());
        ASSERT_TRUE(dataFiles(data.path()) == *undisturbed) << "write " << write;
    }
}

/// Three stations each keep an aircraft of their own, with the same crew, while this one runs reports.
class BusyNetwork : public ReportTest {
protected:
    static constexpr int tripsEach = 20;
    static constexpr std::array fleet{"N1", "N2", "N3"};

    BusyNetwork() {
        keepBooks([](TripKeep& books) {
            sample::setOptions(books, {.chgPax = true});
            for (const char* code : {"AAL", "FFL"}) sample::addCrewmember(books, {code, code});
            for (const char* registration : fleet) sample::addAircraft(books, {registration});
        });
        // Has to be set before the other stations start, as they share this data directory.
        setCompany<CompanyInstallation>(CompanyInstallation::network, 'N');
    }

    /// Each trip goes in front of the last, with a passenger who is new.
    static void keep(TripKeep& program, const std::string& registration) {
        LogAircraft aircraft(program, sample::aircraftRecord(program, registration));
        // Counting down from day 20 puts each trip before the last one. The codes differ by day
        // and aircraft, such as 20N1 and 20N2, so the stations add different passengers to one
        // shared database.
        for (int day = tripsEach; day >= 1; --day) {
            const std::string code = join(twoDigits(day), registration);
            sample::addPassenger(program, {code, code, "SALES"});
            roundTrip(900400 + day, day, code).save(program, aircraft);
            // Stops after the first trip only, so that 19 are still to be saved once the test lets
            // the station go on.
            if (day == tripsEach) StationProcess::standStill();
        }
    }

    void expectReportsToRun() {
        start([&] { tripSumRpt(app, "Trips"); });
        choosesAll();
        entersRange("4/1/90", "4/30/90");
        entersCities();
        ASSERT_TRUE(inViewer()) << screen.text();
        start([&] { utilRpt(app, "Utilization"); });
        choosesAll();
        entersPeriods();
        ASSERT_TRUE(inViewer()) << screen.text();
        terminal.hangUp();
    }

    /// Gives the number of trips.
    int expectWholeTrips(std::string_view registration) {
        int count = 0;
        const DateRange april{{.rangeKey = "900401"}, {.rangeKey = "900430"}};
        // Two legs, each with a charge record of the trip's own date, show that no trip is read
        // half saved.
        for (TripReader trip(files, recordOf<AircraftRec>(registration), april); trip.next(); ++count) {
            EXPECT_EQ(trip.legs().size(), 2);
            for (const TripLeg& leg : trip.legs()) {
                ChgRec charges;
                EXPECT_TRUE(trip.readChargeRecord(leg, charges));
                EXPECT_EQ(charges[ChgRec::date], trip.header()[TripHdr::dateKey]);
            }
        }
        return count;
    }
};

TEST_F(BusyNetwork, NobodyIsPromptedAndNothingIsLost) {
    std::list<StationProcess> others;
    for (const char* registration : fleet) {
        // The child forks inside the constructor with its own copy of memory, so the reference to
        // the loop's variable holds. The list builds each process in place, since one cannot be
        // copied.
        others.emplace_back(data.path(),
                            [&](TripKeep& program, FaultyDisk&) { keep(program, registration); });
    }
    // Every station has saved its first trip by now, so the first reports have something to show.
    std::ranges::for_each(others, &StationProcess::waitUntilStill);
    expectReportsToRun();

    std::ranges::for_each(others, &StationProcess::resume);
    while (!HasFailure() && std::ranges::any_of(others, &StationProcess::running)) {
        expectReportsToRun();
        // The count is ignored here because it is still growing; only the wholeness of the trips
        // is checked.
        for (const char* registration : fleet) expectWholeTrips(registration);
    }
    // Collects every station before the totals are read, since a late save would change them.
    for (StationProcess& other : others) ASSERT_EQ(other.end(), End::Done);

    for (const char* registration : fleet) EXPECT_EQ(expectWholeTrips(registration), tripsEach);
    // Three aircraft with 20 trips of two one-hour legs make 3 * 20 * 2 = 120 hours. A lost update
    // to the shared crew record would show as less.
    EXPECT_EQ(trim(mid(data.read("CREW.DAT"), 181, 8)), "120:00");  // AAL's total time
    const std::string updates = data.read("UPDATE.KW");
    EXPECT_EQ(mid(updates, 34, 5) + mid(updates, 234, 5) + mid(updates, 434, 5), "   40   40   40");

    // Read before keepBooks opens the databases again, so that the comparison at the end shows
    // whether opening them changed the index.
    const std::string index = data.read("PASSEN.IDX");
    keepBooks([](TripKeep& books) { EXPECT_EQ(books.passengers.count(), 3 * tripsEach); });
    expectBooksToBalance(data.path());
    EXPECT_EQ(data.read("PASSEN.IDX"), index) << "the index had to be rebuilt";
}

}  // namespace
}  // namespace kova::test
