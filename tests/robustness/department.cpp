/*
 * Makes the sample data that robustness tests start from, and checks that a data directory still
 * agrees with itself. everyKindOfFile() lets the program write a small department, takes a
 * snapshot of the directory and adds to it the files written here by hand; restore() puts such a
 * snapshot back on the disk. expectBooksToBalance() opens a directory with a station of its own,
 * looks up table rows through their indexes, and compares each aircraft's stored period sums with
 * sums added up afresh from its trips.
 */
#include "tests/robustness/department.h"

#include <gtest/gtest.h>

#include <map>

#include "flightlog/logsheet/books/period_totals.h"
#include "flightlog/logsheet/books/trip_file.h"
#include "sample/department.h"
#include "sample/small_department.h"
#include "sample/trip_builder.h"
#include "tests/rig/installation.h"
#include "tests/rig/schedule_entry.h"
#include "tests/rig/test_station.h"

namespace kova::test {
namespace {

std::string schedule() {
    using Entry = ScheduleEntry;
    return scheduleOf(
        {Entry("900502 5/ 2/90", "KTEBKBED").with(76, "AALFFL").with(193, "ANN").with(206, "P01"),
         Entry("900502 5/ 2/90", "KBEDKTEB").with(30, "2"),
         Entry("900509 5/ 9/90", "KTEBKVNY", "N200KV").with(187, "BEN").with(193, "CORA"),
         Entry("900512 5/12/90", "KTEBKNEW").with(76, "NEW").with(193, "NEW")});
}

void addOutsideFiles(Snapshot& files) {
    files["SCHEDULE.SCH"] = schedule();
    files["FISCAL"] = leftJustify("9001 1/ 1/90 1/28/90900101900128", 34);
    files["STDCHARG.DAT"] =
        "KTEBKBEDSHUTTLE                450      KTEBKPBIWINTER                1800      ";
    files["CHGRATES.DAT"] = "   0 500     900 5019999    2500";
    files["REASONCD.DAT"] = leftJustify("01BOARD MEETING", 32) + leftJustify("02SITE VISIT", 32);
    files["N100KV.LOG"] =
        leftJustify("Left main tyre changed.", 78) + leftJustify("Galley light is out.", 78);
    files["SPRDSHT.DEF"] = blanks(20);
    files["TICKER.SYS"] = "ON";
    files["NETPRINT.SYS"] = "OFF";
    files["PRTCODES"] = leftJustify("\f", 80) + leftJustify("\x1B&k2S", 80) + leftJustify("\x1B&k0S", 80);

    // Security is installed in a directory of its own, so that PEERLIST alone comes into the
    // snapshot and nothing else that is written there.
    const ScratchDirectory secured;
    installSecurity(secured);
    files["PEERLIST"] = secured.read("PEERLIST").replace(380, 2, "\xFF\xFF");  // BOB can be called.
}

/// As many legs, crewmembers and passengers as a trip can have.
void addFullTrip(TripKeep& program) {
    sample::addAircraft(program, {.registration = "N150KVXL", .seats = paxSlots});
    sample::TripBuilder trip(900205, "100");
    for (const char* member : {"AAL", "FFL", "RRU", "TTR", "AAL", "FFL"}) trip.crew(member);
    for (int leg = 1; leg <= maxLegs; ++leg) trip.leg("KTEB", "KBED", 160).times(1000, 1010, 1050, 1100);
    // Fills every seat with just two passenger codes in turn: seat 1 is EVE, seat 2 is DAN.
    for (int seat = 1; seat <= paxSlots; ++seat) trip.passenger({seat % 2 == 0 ? "DAN" : "EVE"});
    trip.save(program, "N150KVXL");
}

using PeriodSums = std::map<std::string, PeriodRec>;

// Walks the trip file from header to header, checks the order and the leg counts on the way, and
// gives the sums by fiscal period.
PeriodSums addUpTrips(TripKeep& program, const LogAircraft& aircraft) {
    const RecordFile fiscal = program.files.opener(fiscalFile, FiscalRec::length, Sharing::Always);
    PeriodSums sums;
    std::string lastKey;
    for (int number = 1; number <= aircraft.tripFile.lastRec();) {
        const auto header = aircraft.tripFile.get<TripHdr>(number);
        const Trip trip = readTrip(aircraft, number);
        const std::string_view logNumber = header[TripHdr::logNumber];
        // A trip without a log number must come last on its date. The word "last" brings that
        // about, since letters sort after digits: 900205last follows 900205100.
        const std::string key = join(header[TripHdr::dateKey], isBlank(logNumber) ? "last" : logNumber);
        EXPECT_TRUE(isTripHeader(header.bytes())) << "record " << number;
        EXPECT_EQ(trip.legCount(), header[TripHdr::legs]) << key;
        // exchange() hands out the key before this one while storing the new one. Keys must rise
        // strictly, so a duplicate fails as well.
        EXPECT_LT(std::exchange(lastKey, key), key);

        const std::string period = fiscalPeriod(fiscal, header[TripHdr::dateKey]);
        // The zero-filled record goes in only when the period is new; otherwise the sum so far is
        // kept and added to.
        PeriodRec& sum =
            sums.try_emplace(period, recordOf<PeriodRec>(repeated('\0', PeriodRec::length))).first->second;
        sum = tripTotals(trip, program.legTypes).addedTo(sum);
        // A header is followed by its legs, so a header at 1 with 2 legs puts the next one at 4.
        // The step is at least 1, so the walk ends even when a trip reads as having no legs.
        number += 1 + trip.legCount();
    }
    return sums;
}

void expectPeriodsToBalance(TripKeep& program, const LogAircraft& aircraft) {
    using P = PeriodRec;
    PeriodSums sums = addUpTrips(program, aircraft);
    const RecordFile file = program.files.opener(aircraft.names.aFileName, P::length, Sharing::Always);
    for (int number = 1; number <= file.lastRec(); ++number) {
        const auto stored = file.get<P>(number);
        // Taking the sum out of the map leaves behind only periods that no stored record has
        // claimed, which the last check reports. A stored period without trips finds no sum and
        // must hold zeros.
        const auto sum = sums.extract(std::string(stored[P::key]));
        SCOPED_TRACE(join("period ", stored[P::key]));
        for (const Int16Field count : {P::trips, P::legs, P::passengers, P::approaches, P::legsOfType(1)}) {
            EXPECT_EQ(stored[count], sum ? sum.mapped()[count] : 0) << "position " << count.position;
        }
        for (const PackedField amount :
             {P::distance, P::blockHours, P::flightHours, P::nightHours, P::fuelBurned}) {
            // Counts must match exactly, while these amounts may differ by up to 0.01.
            EXPECT_NEAR(stored[amount], sum ? sum.mapped()[amount] : 0, 0.01)
                << "position " << amount.position;
        }
    }
    EXPECT_TRUE(sums.empty()) << "a period has no summary";
}

}  // namespace

// The locals are destroyed in reverse order: first the program, then its station, and the
// directory last. The files made by hand are added to the snapshot alone and never reach this
// directory.
Snapshot everyKindOfFile() {
    const ScratchDirectory data;
    Colleague founder(data.path());
    founder.desk.setUp();
    TripKeep program(founder.station);
    sample::addSmallDepartment(program);
    sample::addClient(program, {"ACME", "ACME CHARTER"});
    sample::TripBuilder(900205, "100")
        .crew("AAL")
        .leg("KTEB", "KBED", 160)
        .times(1000, 1010, 1050, 1100)
        .passenger({.code = "ANN", .purpose = Purpose::Personal, .reason = "01", .companyDept = "BOARD"})
        .passenger({.code = "JOE", .method = ChargeMethod::Sifl, .purpose = Purpose::Personal})
        .leg("KBED", "KTEB", 160)
        .times(1600, 1610, 1650, 1700)
        .charged(ChargeBasis::FlatRate, "900", ChargeTo::Client, "ACME")
        .passenger({"BEN"})
        .save(program, "N100KV");
    addFullTrip(program);

    Snapshot files = dataFiles(data.path());
    addOutsideFiles(files);
    return files;
}

void restore(const ScratchDirectory& data, const Snapshot& files) {
    // Clearing the directory also removes what a snapshot does not list, such as a journal left by
    // an earlier round.
    std::filesystem::remove_all(data.path());
    std::filesystem::create_directory(data.path());
    for (const auto& [name, bytes] : files) data.write(name, bytes);
}

void expectBooksToBalance(const std::filesystem::path& directory) {
    Colleague auditor(directory);
    TripKeep program(auditor.station);
    for (Table* table : {&program.aircraft, &program.airports, &program.passengers, &program.crew}) {
        for (int number = 1; number <= table->count(); ++number) {
            // Looking up a row's own key must lead back to that row. Two rows with the same key
            // fail too, since the search can give only one number.
            EXPECT_EQ(table->idxFind(table->key(table->row(number).bytes)), number) << table->def().fileName;
        }
    }
    for (int number = 1; number <= program.aircraft.count(); ++number) {
        const auto record = program.aircraft.get<AircraftRec>(number);
        SCOPED_TRACE(record[AircraftRec::registration]);
        // A registration that is not a plain name has no period check; its row has still been
        // looked up in the index above.
        if (isPlainName(trim(record[AircraftRec::registration]))) {
            expectPeriodsToBalance(program, LogAircraft(program, record));
        }
    }
}

}  // namespace kova::test
