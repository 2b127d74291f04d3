/*
 * Turns plain structs into records of text fields and writes them to the tables and files of an
 * open program. The keyed tables go through one helper, add, which turns a refused record into an
 * exception, while the crew types, the company records and the report list are put by record
 * number. Dates arrive as yymmdd numbers, which monthsAgo makes and dateText turns into text in
 * the station's date order. Nothing is rolled back on an exception, so what earlier calls added
 * stays.
 */
#include "sample/department.h"

#include <stdexcept>

#include "records/rates.h"
#include "records/report_list.h"
#include "toolkit/values/numbers.h"

namespace kova::sample {
namespace {

template <class Layout>
void add(Table& table, const Layout& record) {
    // Table::add reports a refusal in its result, so without this test a duplicate key would go
    // unnoticed.
    if (!table.add(record.bytes()).done()) {
        throw std::invalid_argument(join(table.def().fileName, " already has ", table.key(record.bytes())));
    }
}

/// Numbers are stored as the screens leave them: right-justified.
template <class Layout>
void setNumber(Layout& record, TextField field, std::string_view number) {
    record.set(field, rightJustify(number, field.width));
}

// Takes a char or an enum whose values are characters, so a ChargeBasis is stored as its own
// letter.
template <class Letter>
std::string textOf(Letter letter) {
    return repeated(static_cast<char>(letter), 1);
}

char yesOrNo(bool flag) {
    return flag ? 'Y' : 'N';
}

// The totals come in pairs, one pair for each unit: odd numbers hold minutes, even numbers
// landings. With 4,210 hours and 3,388 landings, totals 1, 3 and 5 become 252,600 and totals 2, 4
// and 6 become 3,388.
void setTotals(AircraftRec& record, const Aircraft& aircraft) {
    constexpr int airframeAndEngines = 3;
    for (int unit = 1; unit <= airframeAndEngines; ++unit) {
        record.set(AircraftRec::total(2 * unit - 1), aircraft.airframeHours * 60);
        record.set(AircraftRec::total(2 * unit), aircraft.landings);
    }
}

}  // namespace

// Splits the number by its decimal digits: 241106 gives year 24, month 11 and day 6.
std::string dateText(const TripKeep& program, NumericDate date) {
    return dat2Str({.month = date / 100 % 100, .day = date % 100, .year = date / 10000},
                   program.station.settings.dateOrder);
}

// Counts in whole months, so that going back past January also lowers the year. From February
// 2025, three months ago is 2025 * 12 + 1 - 3 = 24298, which is year 2024 and month index 10; with
// day 6 the result is 241106. The day is not checked against the month's length, so keep it to 28
// or less.
NumericDate monthsAgo(const TripKeep& program, int months, int day) {
    const Date& today = program.station.settings.today.date;
    const int month = today.year * 12 + today.month - 1 - months;
    return month / 12 % 100 * 10'000 + (month % 12 + 1) * 100 + day;
}

void addAircraft(TripKeep& program, const Aircraft& aircraft) {
    AircraftRec record;
    record.set(AircraftRec::registration, aircraft.registration);
    record.set(AircraftRec::typeText, aircraft.typeText);
    record.set(AircraftRec::typeCode, aircraft.typeCode);
    setNumber(record, AircraftRec::seats, decimalText(aircraft.seats));
    setNumber(record, AircraftRec::grossWeight, decimalText(aircraft.grossWeight));
    record.set(AircraftRec::hobbs, textOf(yesOrNo(aircraft.hobbs)));
    record.set(AircraftRec::fuelUnit, textOf(aircraft.fuelUnit));
    record.set(AircraftRec::chargeBasis, textOf(aircraft.basis));
    record.set(AircraftRec::chargeToMode, textOf(aircraft.mode));
    setNumber(record, AircraftRec::rate, aircraft.rate);
    // Landings are stored only along with hours: an aircraft given landings but zero hours keeps
    // its totals unset.
    if (aircraft.airframeHours > 0) setTotals(record, aircraft);
    add(program.aircraft, record);
}

void addAirport(TripKeep& program, const Airport& airport) {
    const std::optional<std::string> latitude = latCheck(airport.latitude);
    const std::optional<std::string> longitude = lonCheck(airport.longitude);
    // An empty coordinate is allowed, but text that the check refuses is an error. The test comes
    // before the record is built, so a bad place adds nothing.
    if ((!latitude && !airport.latitude.empty()) || (!longitude && !airport.longitude.empty())) {
        throw std::invalid_argument("no such place: " + airport.code);
    }

    AirportRec record;
    record.set(AirportRec::code, airport.code);
    record.set(AirportRec::city, airport.city);
    // Stores the text that the check returned, not the text as typed.
    record.set(AirportRec::latitude, latitude.value_or(""));
    record.set(AirportRec::longitude, longitude.value_or(""));
    add(program.airports, record);
}

void addPassenger(TripKeep& program, const Passenger& passenger) {
    PassengerRec record;
    record.set(PassengerRec::code, passenger.code);
    record.set(PassengerRec::name, passenger.name);
    record.set(PassengerRec::companyDept, passenger.companyDept);
    record.set(PassengerRec::employeeClass, textOf(passenger.paxClass));
    add(program.passengers, record);
}

void addCrewmember(TripKeep& program, const Crewmember& member) {
    CrewRec record;
    record.set(CrewRec::code, member.code);
    record.set(CrewRec::name, member.name);
    record.set(CrewRec::title, member.title);
    record.set(CrewRec::flightCrew, "Y");
    // Zero means no date; passed to dateText it would become month 0, day 0.
    if (member.cutOff != 0) record.set(CrewRec::cutOff, dateText(program, member.cutOff));
    add(program.crew, record);
    // Runs after add, so a duplicate code throws before any type is written under it. Types are
    // numbered from 1 in the order given: {"C56X", "CL35"} become records 1 and 2.
    for (int number = 1; const std::string& type : member.types) {
        typeCreate(program.files, member.code).put(number++, recordOf<CrewTypeRec>(type));
    }
}

void addClient(TripKeep& program, const Client& client) {
    ClientRec record;
    record.set(ClientRec::code, client.code);
    record.set(ClientRec::name, client.name);
    add(program.clients(), record);
}

void addSiflRate(TripKeep& program, const SiflRate& rate) {
    SiflRec record;
    record.set(SiflRec::effectiveDate, dateText(program, rate.effective));
    setNumber(record, SiflRec::rateTo500, decimalText(rate.rateTo500));
    setNumber(record, SiflRec::rateTo1500, decimalText(rate.rateTo1500));
    setNumber(record, SiflRec::rateBeyond, decimalText(rate.rateBeyond));
    setNumber(record, SiflRec::terminalCharge, decimalText(rate.terminalCharge));
    // The date is stored twice: as text in the station's order, and here in the form that serves
    // as the table's key.
    record.set(SiflRec::dateKey, dateKey(rate.effective));
    Table rates(
        program.console, program.files,
        {.fileName = std::string(siflFile), .recLen = SiflRec::length, .fields = {{SiflRec::dateKey}}});
    add(rates, record);
}

void listSiflSummary(TripKeep& program) {
    ReptListRec record;
    record.set(ReptListRec::name, "SIFL SUMMARY");
    record.set(ReptListRec::parameter, join(ReptListRec::builtInMark, "SIFL"));
    // Writes record 1 without looking at what it holds, so call this before anything else is put
    // in the list.
    program.files.opener(reportListFile, ReptListRec::length, Sharing::Always).put(1, record);
}

void setOptions(TripKeep& program, const Options& options) {
    RecordFile file = openCompany(program.files);
    auto installation = file.get<CompanyInstallation>(CompanyInstallation::number);
    // An installation record already on file keeps its other fields; only the name is replaced.
    if (!installation.isSet()) installation = {};
    installation.set(CompanyInstallation::name, options.companyName);
    file.put(CompanyInstallation::number, installation);

    CompanyOptions record;
    // The options record is built from scratch, so the leg additions here and the leg type flags
    // below are copied from the running program. Left out, they would be blank in the file.
    setNumber(record, CompanyOptions::shortLegAdd, decimalText(program.company.shortLegAdd));
    setNumber(record, CompanyOptions::longLegAdd, decimalText(program.company.longLegAdd));
    record.set(CompanyOptions::chgPax, yesOrNo(options.chgPax));
    record.set(CompanyOptions::fuelUnit, 'G');
    record.set(CompanyOptions::distUnit, static_cast<char>(options.distUnit));
    record.set(CompanyOptions::quoteClients, yesOrNo(options.quoteClients));
    record.set(CompanyOptions::costOptions, options.costOptions);
    record.set(CompanyOptions::legChgFlags, program.legTypes.legChgFlags());
    record.set(CompanyOptions::legPaxFlags, program.legTypes.legPaxFlags());
    file.put(CompanyOptions::number, record);
    // The program works from its own copy of the company's settings, so this must follow both
    // puts.
    program.reloadCompany();
}

// Returns a copy, so call it again after a change to see the new values.
AircraftRec aircraftRecord(TripKeep& program, std::string_view registration) {
    const auto record = program.aircraft.find<AircraftRec>(registration);
    if (!record) throw std::invalid_argument(join("no such aircraft: ", registration));
    return *record;
}

}  // namespace kova::sample
