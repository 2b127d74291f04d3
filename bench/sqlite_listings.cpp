/*
 * Gives sqlite3 the rows of a department and times it on listings like those of the reports. The
 * constructor writes a script for each listing and, if there is no database yet, reads the data
 * files into one long load script and runs it. time then runs the script of a measurement in
 * several processes and returns the median. Each aircraft keeps its own pair of tables, as it has
 * its own pair of files, and a leg's record number joins the two.
 */
#include "bench/sqlite_listings.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "records/airports.h"
#include "records/passengers.h"
#include "records/trips.h"
#include "toolkit/platform/child_process.h"
#include "toolkit/values/numbers.h"
#include "toolkit/values/text.h"

namespace kova::bench {
namespace {

namespace fs = std::filesystem;

constexpr int trials = 5;

/// A data file of the department; the case of the letters of its name does not matter.
fs::path fileIn(const fs::path& directory, std::string_view name) {
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        if (upper(entry.path().filename().string()) == upper(name)) return entry.path();
    }
    // Without a match the plain name is returned. Opening it then fails, and recordsOf gives no
    // records instead of an error.
    return directory / name;
}

/// The records of a data file, read as another program would read them.
template <class Layout>
std::vector<Layout> recordsOf(const fs::path& directory, std::string_view name) {
    std::ifstream in(fileIn(directory, name), std::ios::binary);
    std::vector<Layout> records;
    // The records follow each other without separators, so record 1 is at index 0. An incomplete
    // one at the end makes the read fail and is left out.
    for (std::string bytes(Layout::length, '\0'); in.read(bytes.data(), Layout::length);) {
        records.push_back(recordOf<Layout>(bytes));
    }
    return records;
}

/// A text as an SQL literal, without the blanks that pad it.
std::string quoted(std::string_view text) {
    std::string literal = "'";
    // An apostrophe is doubled, as SQL wants it: O'HARE becomes 'O''HARE'.
    for (const char character : trim(text)) literal += character == '\'' ? "''" : std::string(1, character);
    return literal + "'";
}

std::string tripTable(int aircraft) {
    return join("trips", decimalText(aircraft));
}

std::string extensionTable(int aircraft) {
    return join("extensions", decimalText(aircraft));
}

// The digits of a date key as one number, whatever stands between them: 25/03/14 gives 250314.
// Without any digit it is 0. The listings divide this number by 100 to get the month.
NumericDate dateOf(std::string_view key) {
    NumericDate date = 0;
    for (const char character : key) {
        if (isDigit(character)) date = date * 10 + (character - '0');
    }
    return date;
}

/// The legs of one aircraft's trip file with what their headers say, and the passenger charges of its
/// extension file. The department seats passengers in the first slots only.
void writeTrips(std::ostream& out, const fs::path& data, int aircraft) {
    const AircraftFileNames names = acftFileNames(registration(aircraft));
    // Headers and legs share one file and one record length, so everything is read as legs first,
    // and the headers are told apart below.
    const std::vector<TripLeg> records = recordsOf<TripLeg>(data, names.tripFileName);
    const std::vector<TripXLeg> extensions = recordsOf<TripXLeg>(data, names.xFileName);
    out << "CREATE TABLE " << tripTable(aircraft)
        << " (record INTEGER PRIMARY KEY, date INTEGER, dateText TEXT, log TEXT, leg INTEGER, origin TEXT,"
           " dest TEXT, legType INTEGER, block INTEGER, flight INTEGER, distance INTEGER, pax INTEGER,"
           " crew TEXT, gallons INTEGER, fuelCost REAL, pax1 TEXT, pax2 TEXT, pax3 TEXT, pax4 TEXT);\n"
        << "CREATE TABLE " << extensionTable(aircraft)
        << " (record INTEGER PRIMARY KEY, charge1 REAL, charge2 REAL, charge3 REAL, charge4 REAL);\n";
    // Outlives the round of the loop: a leg belongs to the last header before it, so the records
    // have to be taken in file order.
    TripHdr header;
    int legNo = 0;
    // Counts the skipped records too, so that number remains the record's place in the file and
    // finds the matching record in the extension file.
    for (int number = 1; number <= std::ssize(records); ++number) {
        const TripLeg& leg = records[number - 1];
        if (!leg.isSet()) continue;
        if (isTripHeader(leg.bytes())) {
            header = recordOf<TripHdr>(leg.bytes());
            legNo = 0;
            continue;
        }
        const LegCrew crew = crewOf(header, leg);
        out << "INSERT INTO " << tripTable(aircraft) << " VALUES(" << number << ','
            << dateOf(header[TripHdr::dateKey]) << ',' << quoted(header[TripHdr::dateText]) << ','
            << quoted(header[TripHdr::logNumber]) << ',' << ++legNo << ',' << quoted(leg[TripLeg::from])
            << ',' << quoted(leg[TripLeg::to]) << ',' << leg.count(TripLeg::legType) << ','
            << leg.minutes(TripLeg::blockTime) << ',' << leg.minutes(TripLeg::flightTime) << ','
            << leg.count(TripLeg::distance) << ',' << leg.paxCount() << ','
            << quoted(join(trim(crew[0]), '/', trim(crew[1]))) << ',' << leg.count(TripLeg::fuelBought) << ','
            << leg.amount(TripLeg::fuelCost);
        for (int slot = 1; slot <= passengersPerLeg; ++slot) {
            out << ',' << quoted(leg[TripLeg::paxCode(slot)]);
        }
        out << ");\n";
        // The extension file may be the shorter one. Such a leg has no row of charges, and the
        // join in passengerSummary then leaves its passengers out.
        if (number > std::ssize(extensions)) continue;
        out << "INSERT INTO " << extensionTable(aircraft) << " VALUES(" << number;
        for (int slot = 1; slot <= passengersPerLeg; ++slot) {
            out << ',' << extensions[number - 1].amount(TripXLeg::charge(slot));
        }
        out << ");\n";
    }
    // Lets sqlite3 read the legs in the order that two of the listings ask for, without sorting
    // them.
    out << "CREATE INDEX " << tripTable(aircraft) << "ByDate ON " << tripTable(aircraft)
        << " (date, record);\n";
}

void writeLoad(std::ostream& out, const fs::path& data) {
    // One transaction around everything; otherwise each of the many inserts would be committed,
    // and waited for, by itself.
    out << "BEGIN;\n"
           "CREATE TABLE airports (code TEXT PRIMARY KEY, city TEXT);\n"
           "CREATE TABLE passengers (code TEXT PRIMARY KEY, name TEXT, dept TEXT);\n";
    for (const AirportRec& airport : recordsOf<AirportRec>(data, "AIRPORTS.DAT")) {
        if (!airport.isSet()) continue;
        // Where a code occurs twice, the first record stays and the later one is passed over,
        // instead of breaking the load on the primary key.
        out << "INSERT OR IGNORE INTO airports VALUES(" << quoted(airport[AirportRec::code]) << ','
            << quoted(airport[AirportRec::city]) << ");\n";
    }
    for (const PassengerRec& passenger : recordsOf<PassengerRec>(data, "PASSEN.DAT")) {
        if (!passenger.isSet()) continue;
        out << "INSERT OR IGNORE INTO passengers VALUES(" << quoted(passenger[PassengerRec::code]) << ','
            << quoted(passenger[PassengerRec::name]) << ',' << quoted(passenger[PassengerRec::companyDept])
            << ");\n";
    }
    for (int aircraft = 0; aircraft < aircraftCount; ++aircraft) writeTrips(out, data, aircraft);
    out << "COMMIT;\n";
}

/// The statements of a listing, aircraft by aircraft where the report goes so.
using Listing = std::function<void(std::ostream& out)>;

/// Every leg in the order of its trip's date, with the totals of each month and of the aircraft.
void tripSummary(std::ostream& out) {
    for (int aircraft = 0; aircraft < aircraftCount; ++aircraft) {
        const std::string table = tripTable(aircraft);
        // Three statements for each aircraft: the legs, the months and the total. Dividing whole
        // numbers drops the day, so 250314 falls in group 2503.
        out << "SELECT dateText, log, origin || '/' || dest, legType, block, flight, distance, pax, crew"
               " FROM "
            << table << " ORDER BY date, record;\n"
            << "SELECT date / 100, count(*), sum(block), sum(flight), sum(distance), sum(pax) FROM " << table
            << " GROUP BY date / 100 ORDER BY date / 100;\n"
            << "SELECT count(*), sum(block), sum(flight), sum(distance), sum(pax) FROM " << table << ";\n";
    }
}

/// Every purchase with its city, then the totals of each airport by city, of each state and of each
/// aircraft.
void fuelPurchase(std::ostream& out) {
    // Shared by the view and by the listing of purchases, so that the totals cover exactly the
    // purchases listed. A cost without gallons counts as well; its price per gallon is then empty,
    // since SQLite gives NULL for a division by zero.
    constexpr std::string_view bought = "(gallons <> 0 OR fuelCost >= 1)";
    // Temporary, so it is gone when sqlite3 ends and the next run on the same database can create
    // it again. The tables are put together with UNION ALL, because a plain UNION would merge two
    // equal purchases into one.
    out << "CREATE TEMP VIEW purchases AS ";
    for (int aircraft = 0; aircraft < aircraftCount; ++aircraft) {
        out << (aircraft > 0 ? " UNION ALL " : "") << "SELECT " << aircraft
            << " AS aircraft, origin, gallons, fuelCost FROM " << tripTable(aircraft) << " WHERE " << bought;
    }
    // Adds up by airport code first and looks up the city afterwards, once for each airport. A
    // code that is not in the table is kept and serves as its own city. The state is what follows
    // the first comma, DH in "CITY 137, DH", or empty if there is none.
    out << ";\nCREATE TEMP VIEW airportTotals AS"
           " SELECT p.*, coalesce(a.city, p.origin) AS city,"
           " CASE WHEN instr(a.city, ',') > 0 THEN trim(substr(a.city, instr(a.city, ',') + 1)) ELSE '' END"
           " AS state"
           " FROM (SELECT origin, sum(gallons) AS gallons, sum(fuelCost) AS fuelCost FROM purchases"
           " GROUP BY origin) p"
           " LEFT JOIN airports a ON a.code = p.origin;\n";
    for (int aircraft = 0; aircraft < aircraftCount; ++aircraft) {
        out << "SELECT substr(t.dateText, 1, 5), " << quoted(registration(aircraft))
            << ", coalesce(a.city, t.origin), gallons, fuelCost, fuelCost / gallons FROM "
            << tripTable(aircraft) << " t LEFT JOIN airports a ON a.code = t.origin WHERE " << bought
            << " ORDER BY date, record;\n";
    }
    // The totals of airports and states come from the airports' sums, those of each aircraft and
    // of all from the purchases themselves.
    out << "SELECT origin, city, gallons, fuelCost, fuelCost / gallons FROM airportTotals ORDER BY city;\n"
           "SELECT state, sum(gallons), sum(fuelCost), sum(fuelCost) / sum(gallons) FROM airportTotals"
           " GROUP BY state ORDER BY state;\n"
           "SELECT aircraft, sum(gallons), sum(fuelCost), sum(fuelCost) / sum(gallons) FROM purchases"
           " GROUP BY aircraft ORDER BY aircraft;\n"
           "SELECT sum(gallons), sum(fuelCost), sum(fuelCost) / sum(gallons) FROM purchases;\n";
}

/// A line for each passenger on each leg, by the passenger's department and then by leg, with the totals of
/// each department and of all.
void passengerSummary(std::ostream& out) {
    // Kept as a table because three statements read it. Passengers without a record get an empty
    // department, so their lines still count.
    out << "CREATE TEMP TABLE lines AS SELECT coalesce(p.dept, '') AS dept, l.*, p.name FROM (";
    for (int aircraft = 0; aircraft < aircraftCount; ++aircraft) {
        for (int slot = 1; slot <= passengersPerLeg; ++slot) {
            // Turns the four passenger columns of a leg into a line each, with one SELECT for
            // every aircraft and slot, 40 in all. Only aircraft 0 with slot 1 adds up to 1, so
            // only the first goes without UNION ALL. Empty slots are dropped.
            out << (aircraft + slot > 1 ? " UNION ALL " : "") << "SELECT " << aircraft << " AS aircraft, "
                << slot
                << " AS slot, t.record, t.date, t.log, t.leg, t.origin, t.dest, t.flight, t.distance, t.pax"
                << slot << " AS code, x.charge" << slot << " AS charge FROM " << tripTable(aircraft)
                << " t JOIN " << extensionTable(aircraft) << " x ON x.record = t.record WHERE t.pax" << slot
                << " <> ''";
        }
    }
    // Counts a leg once for each department, however many of its passengers are on it: aircraft 3
    // and record 517 make 300517. This holds as long as record numbers stay below 100,000.
    out << ") l LEFT JOIN passengers p ON p.code = l.code;\n"
           "SELECT dept, code, name, date, aircraft, log, leg, origin, dest, flight, distance, charge"
           " FROM lines ORDER BY dept, date, aircraft, log, leg, slot;\n"
           "SELECT dept, count(DISTINCT aircraft * 100000 + record), count(*), sum(distance), sum(flight),"
           " sum(charge) FROM lines GROUP BY dept ORDER BY dept;\n"
           "SELECT count(*), sum(distance), sum(flight), sum(charge) FROM lines;\n";
}

// The keys are names from the table of measurements. One that matches none there is not reported;
// its column just stays empty.
const std::map<std::string_view, Listing, std::less<>> listings{
    {"trip summary", tripSummary},
    {"fuel purchase", fuelPurchase},
    {"passenger summary", passengerSummary},
};

/// A file's name as a dot command of sqlite3 takes it.
std::string quotedPath(const fs::path& file) {
    // The quotes are needed because the scripts are named after the listings, with blanks, as in
    // "trip summary.sql".
    return join('"', file.string(), '"');
}

/// Runs sqlite3 on a script, and says how long it took in ms.
double run(const fs::path& database, const fs::path& script) {
    // The clock covers the whole process, from its start through opening the database to its end.
    const auto start = std::chrono::steady_clock::now();
    // With -bail sqlite3 stops at the first error, so a broken script is not timed as if it had
    // done all its work.
    ChildProcess child({"sqlite3", "-bail", database.string(), join(".read ", quotedPath(script))});
    while (!child.ends(std::chrono::seconds(1))) {
    }
    if (!child.succeeded()) throw std::runtime_error(join("sqlite3 has failed on ", script.string()));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

SqliteListings::SqliteListings(const fs::path& directory, const Size& size)
    : database_(directory / join(size.name, ".sqlite")), scripts_(directory / join(size.name, "-sql")) {
    fs::create_directories(scripts_);
    // Written anew each time, so a changed listing takes effect at once. The first line of each
    // script sends the result to a text file, which keeps the terminal out of the time.
    for (const auto& [name, listing] : listings) {
        std::ofstream script(scripts_ / join(name, ".sql"));
        script << ".output " << quotedPath(scripts_ / join(name, ".txt")) << '\n';
        listing(script);
    }
    // The database is kept from one run of the program to the next. If the department is built
    // again, this file has to be deleted too, or the times will be those of the old rows.
    if (fs::exists(database_)) return;
    const fs::path load = scripts_ / "load.sql";
    {
        // The block closes the script, and so writes out its last bytes, before sqlite3 is started
        // on it.
        std::ofstream script(load);
        writeLoad(script, directory / size.name);
    }
    run(database_, load);
}

std::optional<double> SqliteListings::time(std::string_view measurement) const {
    // Most measurements have no listing, and for them no process is started.
    if (!listings.contains(measurement)) return std::nullopt;
    const fs::path script = scripts_ / join(measurement, ".sql");
    std::array<double, trials> all{};
    for (double& elapsed : all) elapsed = run(database_, script);
    std::ranges::sort(all);
    // The middle one of five sorted times, so one slow run does not show.
    return all[trials / 2];
}

}  // namespace kova::bench
