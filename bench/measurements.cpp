/*
 * Holds the work that is timed, as functions of one signature that the table at the end gives
 * names to. Each prepares its station and files first and hands only the part of interest to the
 * trial's clock. The reports are driven from the keyboard: an Asking collects the keys in the
 * order of its calls, then runs the report menu until the viewer's menu is shown. A step that does
 * not succeed throws, so that the trial fails instead of leaving figures for work that was not
 * done.
 */
#include "bench/measurements.h"

#include <array>
#include <random>
#include <stdexcept>

#include "flightlog/logsheet/books/trip_file.h"
#include "flightlog/logsheet/books/trip_save.h"
#include "flightlog/main_menu.h"
#include "reports/main_menu.h"
#include "reports/ops_tally.h"
#include "sample/department.h"
#include "toolkit/files/sort.h"
#include "toolkit/output/viewer.h"
#include "toolkit/station/menu_bar.h"
#include "toolkit/values/numbers.h"

namespace kova::bench {
namespace {

// This text on the screen stops the clock of a report, so it has to match the title that the
// viewer's menu shows.
constexpr std::string_view viewerMenu = "Display Report on Screen";

void require(bool done, const char* what) {
    if (!done) throw std::runtime_error(join("could not ", what));
}

Station& setUp(Trial& trial) {
    setColor(trial.station());
    return trial.station();
}

void startUp(Trial& trial, const Size& /*size*/) {
    trial.timeUntilShown("K O V A", {}, [&] { flogMain(trial.station()); });
}

/// Each look-up follows a key, so it has to make sure that no other station has changed the table.
void lookUpCode(Trial& trial, const Size& size) {
    constexpr int repeats = 10'000;
    constexpr int stride = 7'919;
    Station& station = setUp(trial);
    Table clients = openClients(station.console, station.files);
    // One key for each round of the loop, which takes one with getKey before it looks up.
    trial.willType(Keys(repeats, Key::Enter));
    const auto lookUps = [&] {
        for (int n = 0; n < repeats; ++n) {
            station.console.getKey();
            // The stride jumps about in the table: with 30,000 clients the look-ups go to 0,
            // 7,919, 15,838, 23,757 and 1,676, and no client comes twice in 10,000. The product
            // stays below 80 million, within an int. There must be at least one client.
            require(findClient(clients, clientCode(n * stride % size.clients)).has_value(), "find a client");
        }
    };
    trial.time(lookUps, repeats);
}

void lookUpOldestTrip(Trial& trial, const Size& /*size*/) {
    TripKeep program(setUp(trial));
    // Called once beforehand to learn the key and again under the clock, so the time includes
    // opening the aircraft's files.
    const auto choose = [&] {
        return LogAircraft(program, sample::aircraftRecord(program, registration(0)));
    };
    const auto oldest = choose().tripFile.get<TripHdr>(1);
    // The first trip that addTrips saves has the earliest date and log number 1, and is therefore
    // expected in record 1.
    const TripKey key = sample::tripKey(program, roundToInt(valueOf(oldest[TripHdr::dateKey])), "1");
    trial.time(
        [&] { require(findTrip(choose().tripFile, key, BlankLogNumber::MatchesBlank) == 1, "find a trip"); });
}

void saveInFront(Trial& trial, const Size& size) {
    TripKeep program(setUp(trial));
    LogAircraft aircraft(program, sample::aircraftRecord(program, registration(0)));
    Logsheet sheet(program, aircraft, LogMode::Add, newLog(program.company, aircraft.record, {}));
    // A date before all others makes this trip the first of the file, which the check for record 1
    // confirms. Filling in the sheet is not timed.
    madeUpTrip(beforeAllTrips, "1", 0, size.typedCharges).fill(sheet);
    trial.time([&] { require(flogSave(sheet) == SaveResult::Saved && sheet.tripRec == 1, "save"); });
    // Takes the trip out again, off the clock. Otherwise the next trial would start from another
    // file, and record 1 would no longer be the department's own oldest trip.
    require(deleteTrip(sheet) == SaveResult::Saved, "delete");
}

/// As far as the last page, so that every line has been found.
void openViewer(Trial& trial, const Size& /*size*/) {
    Station& station = setUp(trial);
    const ReportView view{.report = "TEMP.SEQ", .scratch = "TEMP.BUF"};
    {
        // The viewer gets a copy in a work file. The block ends before the clock starts, so reader
        // and writer are both gone by then.
        TextReader from(station.files.opener(longReportFile, 1, Sharing::Unshared));
        TextWriter to(station.files.createWork(view.report));
        while (const std::optional<std::string_view> line = from.nextLine()) to.writeLine(*line);
        to.close();
    }
    trial.time([&] {
        trial.timeUntilShown("end of report", {Key::Enter, Key::End},
                             [&] { reptDisp(station.console, station.files, station.printer, view); });
    });
}

/// As many records as the report has lines, in no order, sorted in the work buffer or on the disk through one
/// small enough to need many runs.
template <std::int64_t MemLimit>
void sortWork(Trial& trial, const Size& size) {
    constexpr int recordLength = 40;
    constexpr TextField key{1, 10};
    Station& station = setUp(trial);
    // A fixed seed gives every trial the same records. The numbers have at most ten digits, so the
    // key of ten columns holds them whole.
    std::minstd_rand random(1);
    std::string records;
    for (int n = 0; n < size.reportLines; ++n) {
        records += leftJustify(decimalText(static_cast<std::int64_t>(random())), recordLength);
    }
    RecordFile file = station.files.createWork("SORT.WRK", recordLength);
    file.replaceAll(records);
    station.settings.memLimit = MemLimit;
    // 250,000 lines make 10,000,000 bytes and the tenth 1,000,000. Both fit in 256 MB and neither
    // in 64 KB, so each row of the table sorts in one way at both sizes. The check below fails the
    // trial if sort took the other way.
    const SortResult expected = MemLimit < std::ssize(records) ? SortResult::OnDisk : SortResult::InMemory;
    trial.time([&] {
        require(sort(station.console, station.files, file, size.reportLines, key) == expected, "sort");
    });
}

/// The keys of a report's selection, from the menu on.
class Asking {
public:
    // The menu starts on its first item, so the third takes two Downs and then Enter.
    explicit Asking(Choice report) : keys_(itemNo(menuCode(report)) - 1, Key::Down) { then(Key::Enter); }

    // Every answer goes through here, so a chain of calls reads like the typing itself, screen
    // after screen.
    Asking& then(Key key) {
        keys_.push_back(key);
        return *this;
    }
    Asking& all() { return then(Key::F3); }
    Asking& asOffered() { return then(Key::F1); }
    Asking& everyDay() { return day(beforeAllTrips).then(Key::Enter).day(afterAllTrips).then(Key::F1); }

    void time(Trial& trial, bool oldFormat = false) {
        Files& files = trial.station().files;
        // Each report sets the option, to Y or to N, because it stays in the company file: after
        // the old passenger summary, the next report would otherwise still find Y. This is
        // finished before the clock starts.
        files.transact([&] {
            reptConfig(files);
            RecordFile company = openCompany(files);
            storeSetting(company, ReportOptions::number, ReportOptions::rptOldPax, oldFormat ? 'Y' : 'N');
        });
        trial.timeUntilShown(viewerMenu, keys_, [&] { reptMain(trial.station()); });
    }

private:
    Asking& day(NumericDate date) {
        // The date is typed character by character, in the order in which the report's question
        // takes it.
        for (const char character : dat2Str(dateOf(date), DateOrder::MonthFirst)) then(keyOf(character));
        return *this;
    }

    Keys keys_;
};

// For reports that ask which aircraft and then offer a range, which is accepted as it stands.
template <Choice Report>
void byMonths(Trial& trial, const Size& /*size*/) {
    Asking(Report).all().asOffered().time(trial);
}

template <Choice Report>
void byDays(Trial& trial, const Size& /*size*/) {
    Asking(Report).all().everyDay().time(trial);
}

void tripSummary(Trial& trial, const Size& /*size*/) {
    Asking(Choice::TripSummary).all().everyDay().asOffered().time(trial);
}

void departmentUtilization(Trial& trial, const Size& /*size*/) {
    Asking(Choice::DepartmentUtilization).all().everyDay().asOffered().then(keyOf('Y')).time(trial);
}

// These ask for passengers after the days, so all() is called twice: first for the aircraft, then
// for the passengers. OldFormat reaches the report through the company file, not through a key.
template <Choice Report, bool OldFormat = false>
void byPassengers(Trial& trial, const Size& /*size*/) {
    Asking(Report).all().everyDay().all().time(trial, OldFormat);
}

void siflSummary(Trial& trial, const Size& /*size*/) {
    // This report is behind another menu, where Enter takes the item it opens on.
    Asking(Choice::OtherReports).then(Key::Enter).all().everyDay().all().time(trial);
}

// The names are used elsewhere: they are typed on the command line, and three of them are also the
// keys of the listings for sqlite3, which must be spelt the same to be compared. printLine leaves
// them 19 columns, just enough for "look up oldest trip".
constexpr std::array table{
    Measurement{"start-up", startUp},
    Measurement{"look up a code", lookUpCode},
    Measurement{"look up oldest trip", lookUpOldestTrip},
    Measurement{"save in front", saveInFront},
    Measurement{"open viewer", openViewer},
    Measurement{"sort in memory", sortWork<std::int64_t{256} << 20>},
    Measurement{"sort on disk", sortWork<std::int64_t{64} << 10>},
    Measurement{"operations", byMonths<Choice::AircraftOperations>},
    Measurement{"trip summary", tripSummary},
    Measurement{"utilization", byMonths<Choice::AircraftUtilization>},
    Measurement{"airport pairs", byDays<Choice::AirportPairs>},
    Measurement{"department util.", departmentUtilization},
    Measurement{"fuel purchase", byDays<Choice::FuelPurchase>},
    Measurement{"passenger summary", byPassengers<Choice::PassengerSummary>},
    Measurement{"old pax summary", byPassengers<Choice::PassengerSummary, true>},
    Measurement{"passenger survey", byPassengers<Choice::PassengerSurvey>},
    Measurement{"SIFL summary", siflSummary},
};

}  // namespace

std::span<const Measurement> measurements() {
    return table;
}

}  // namespace kova::bench
