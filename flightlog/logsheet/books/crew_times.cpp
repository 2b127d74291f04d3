/*
 * Turns the legs of a trip into minutes for the logbook of each crew member, and adds the change
 * to the crew file and to the members' type files. On a save, crewUpdate sets the legs of the
 * transfer file against those of the incoming trip, groups both by crew code, and updates each
 * member that the crew index finds. crwSave fills the transfer file in the same record layout. It
 * must not put the changed trip there before crewUpdate has read the old legs, or their time would
 * not be taken out.
 */
#include "flightlog/logsheet/books/crew_times.h"

#include <algorithm>
#include <map>
#include <vector>

#include "toolkit/values/numbers.h"
#include "toolkit/values/times.h"

namespace kova {
namespace {

// Crew positions. The fifth and sixth earn no time, and the ninth does not even count as a flight.
constexpr int lastCommandPosition = 2;
constexpr int copilotPosition = 3;
constexpr int engineerPosition = 4;
constexpr int firstInstrumentPosition = 7;
constexpr int lastLoggedPosition = 8;

/// Minutes for each total that is concerned, be it with none.
using Minutes = std::map<CrewTotal, double>;

/// What one member's logbook gains.
struct Earned {
    // Keys matter as well as values: operator[] enters a total at 0, and contains() later decides
    // which type fields are rewritten.
    Minutes totals;
    Minutes onType;
};

struct TypeTotal {
    CrewTotal total;
    TextField field;
};

// crewAddLeg puts only these three into Earned::onType. A further total added there needs a row
// here, or addOnType drops it.
constexpr std::array typeTotals{
    TypeTotal{CrewTotal::Instrument, CrewTypeRec::instrument},
    TypeTotal{CrewTotal::PilotInCommand, CrewTypeRec::pilotInCommand},
    TypeTotal{CrewTotal::AllFlying, CrewTypeRec::total},
};

// Both sides of a posting pass through this layout, so the hours of an unchanged leg have the same
// stored precision going out and coming in.
std::vector<CrewXferRec> crewLegs(const Trip& trip) {
    std::vector<CrewXferRec> legs;
    for (int legNo = 1; legNo <= trip.legCount(); ++legNo) {
        CrewXferRec& leg = legs.emplace_back();
        const LegCrew crew = crewOf(trip.header, trip.leg(legNo).record);
        for (int position = 1; position <= crewPositions; ++position) {
            leg.set(CrewXferRec::code(position), crew.at(position - 1));
        }
        const LegFigures figures = legFigures(trip, legNo);
        leg.set(CrewXferRec::flightTime, figures.flightTime);
        leg.set(CrewXferRec::blockTime, figures.blockTime);
        leg.set(CrewXferRec::nightTime, figures.nightTime);
        leg.set(CrewXferRec::instrumentTime, figures.instrumentTime);
    }
    return legs;
}

std::vector<CrewXferRec> transferredLegs(const RecordFile& crewTransfer) {
    std::vector<CrewXferRec> legs;
    for (int legNo = 1; legNo <= crewTransfer.recordCount(); ++legNo) {
        legs.push_back(crewTransfer.get<CrewXferRec>(legNo));
    }
    return legs;
}

/// The totals that a pilot's time goes into because of what the aircraft is.
std::vector<CrewTotal> categoriesOf(const AircraftType& type) {
    const std::string& kind = type.engKind;
    std::vector categories{type.engCount < 2 ? CrewTotal::SingleEngine : CrewTotal::MultiEngine};
    // A two-engine HT gives MultiEngine, Turbine and Helicopter; HP gives Helicopter without
    // Turbine.
    if (kind == "JT" || kind == "PT" || kind == "HT") categories.push_back(CrewTotal::Turbine);
    if (kind == "JT") categories.push_back(CrewTotal::Jet);
    if (kind == "HT" || kind == "HP") categories.push_back(CrewTotal::Helicopter);
    return categories;
}

/// Adds what a leg earns in one position, or with a sign of -1 takes it away.
void crewAddLeg(Earned& earned, const CrewXferRec& leg, int position, const AircraftType& type, int sign) {
    const auto minutes = [&](FloatField hours) -> double { return sign * timeSing(leg[hours]).minutes; };
    // Positions 7 and 8 earn instrument time alone: the next check sends them back before any
    // flying time is added.
    if (position >= firstInstrumentPosition) {
        earned.totals[CrewTotal::Instrument] += minutes(CrewXferRec::instrumentTime);
        earned.onType[CrewTotal::Instrument] += minutes(CrewXferRec::instrumentTime);
    }
    if (position > engineerPosition) return;

    // Block time counts if there is any, else flight time. With 2.5 block hours and 1.0 at night,
    // a copilot gets 90 minutes Day, 60 Night, and 150 each in AllFlying and SecondInCommand.
    const double flown =
        minutes(leg[CrewXferRec::blockTime] != 0 ? CrewXferRec::blockTime : CrewXferRec::flightTime);
    earned.totals[CrewTotal::Day] += flown - minutes(CrewXferRec::nightTime);
    earned.totals[CrewTotal::Night] += minutes(CrewXferRec::nightTime);
    earned.totals[CrewTotal::AllFlying] += flown;
    // The engineer's return comes before onType is touched, so addOnType finds nothing to do for
    // this position.
    if (position == engineerPosition) {
        earned.totals[CrewTotal::FlightEngineer] += flown;
        return;
    }
    for (const CrewTotal category : categoriesOf(type)) earned.totals[category] += flown;
    earned.onType[CrewTotal::AllFlying] += flown;
    if (position == copilotPosition) earned.totals[CrewTotal::SecondInCommand] += flown;
    if (position <= lastCommandPosition) {
        earned.totals[CrewTotal::PilotInCommand] += flown;
        earned.onType[CrewTotal::PilotInCommand] += flown;
    }
}

/// One position that somebody filled on one leg.
struct Duty {
    // A copy, because gather is handed temporary vectors that are gone before the duties are used.
    CrewXferRec leg;
    int position = 0;
};

struct MemberDuties {
    std::vector<Duty> out;
    std::vector<Duty> in;
};

/// By crew code.
using Duties = std::map<std::string, MemberDuties>;

Duties dutiesOf(const Logsheet& sheet, const Posting& posting) {
    Duties duties;
    const auto gather = [&](const std::vector<CrewXferRec>& legs, std::vector<Duty> MemberDuties::*side) {
        for (const CrewXferRec& leg : legs) {
            // Positions 5 and 6 are gathered although they earn nothing, because a duty on either
            // side is what lets updateMember move the date of the last flight.
            for (int position = 1; position <= lastLoggedPosition; ++position) {
                (duties[std::string(leg[CrewXferRec::code(position)])].*side).push_back({leg, position});
            }
        }
    };
    if (posting.out) gather(transferredLegs(sheet.crewTransfer), &MemberDuties::out);
    if (posting.in) gather(crewLegs(*posting.in), &MemberDuties::in);
    return duties;
}

/// Only a type that the member's file already lists gets the time.
void addOnType(const Logsheet& sheet, std::string_view code, const Minutes& minutes) {
    if (minutes.empty()) return;
    std::optional<RecordFile> file = typeOpen(sheet.program.files, code);
    const AircraftType& type = sheet.aircraft.type;
    const std::optional<int> number = file ? typeFind(*file, type.typeCode, type.description) : std::nullopt;
    if (!number) return;

    auto record = file->get<CrewTypeRec>(*number);
    for (const auto& [total, field] : typeTotals) {
        if (minutes.contains(total)) record.set(field, totalAdd(record[field], minutes.at(total)));
    }
    if (minutes.contains(CrewTotal::AllFlying)) record.set(CrewTypeRec::description, type.description);
    file->put(*number, record);
}

/// The difference is added in one step: a total that stopped at 0 on the way would gain what it never had.
void updateMember(const Logsheet& sheet, int number, const MemberDuties& duties, const Posting& posting) {
    auto member = sheet.program.crew.get<CrewRec>(number);
    const Settings& settings = sheet.program.station.settings;
    Posting counted = postingSince(posting, member[CrewRec::cutOff], settings);
    // A side on which the member had no duty must go as well, or latestDate would take the trip
    // for one that this member flew.
    if (duties.out.empty()) counted.out.reset();
    if (duties.in.empty()) counted.in.reset();
    if (!counted.out && !counted.in) return;

    Earned earned;
    const auto add = [&](const std::vector<Duty>& side, int sign) {
        for (const Duty& duty : side) crewAddLeg(earned, duty.leg, duty.position, sheet.aircraft.type, sign);
    };
    // With a total of 20 minutes, 50 going out and 60 coming in, the single step gives 20 + 10 =
    // 30; two steps would stop at 0 and end at 60.
    if (counted.out) add(duties.out, -1);
    if (counted.in) add(duties.in, 1);

    for (const auto& [total, minutes] : earned.totals) {
        member.set(CrewRec::total(total), totalAdd(member[CrewRec::total(total)], minutes));
    }
    member.set(CrewRec::lastFlight, latestDate(member[CrewRec::lastFlight], counted, settings));
    sheet.program.crew.rewrite(number, member.bytes());
    addOnType(sheet, member[CrewRec::code], earned.onType);
}

}  // namespace

void crwSave(RecordFile& crewTransfer, const Trip& trip) {
    std::string records;
    for (const CrewXferRec& leg : crewLegs(trip)) records += leg.bytes();
    crewTransfer.replaceAll(records);
}

std::string totalAdd(std::string_view total, double minutes) {
    constexpr int mostMinutes = 99'999 * 60 + 59;
    // Text that addLTime cannot read counts as no minutes. Rounding happens once, after adding,
    // and the sum is held between 0 and 5,999,999 minutes, which is 99,999 hours and 59 minutes.
    const int sum = roundToInt(addLTime(total).value_or(ParsedDuration()).minutes + minutes);
    return rightJustify(timeLong(std::clamp(sum, 0, mostMinutes)).text, CrewRec::totals.first.width);
}

void crewUpdate(const Logsheet& sheet, const Posting& posting) {
    for (const auto& [code, duties] : dutiesOf(sheet, posting)) {
        if (const std::optional<int> number = sheet.program.crew.idxFind(code)) {
            updateMember(sheet, *number, duties, posting);
        }
    }
}

}  // namespace kova
