#include "reports/passengers/extraction.h"

#include <algorithm>
#include <optional>
#include <string>

#include "reports/common/departments.h"
#include "reports/common/trip_reader.h"
#include "reports/passengers/charge_totals.h"
#include "reports/selection/prompts.h"
#include "toolkit/values/numbers.h"
#include "toolkit/values/times.h"

namespace kova {
namespace {

using Line = PaxWorkRec;

constexpr std::string_view noTime = "00:00";
constexpr int longestTime = 2400;

/// The requester or authorizer who answers for a leg.
struct Party {
    LineKind kind = LineKind::Authorizer;
    std::string code;
    double amount = 0;
    std::string department;
    bool headsGroup = false;  ///< has a line, under which those charged to the party are listed
};

/// One leg, and what its lines have in common.
struct LegInHand {
    const TripLeg& record;
    TripXLeg extension;
    Line common;
};

SiflWorkRec siflRecordOf(const Line& line) {
    SiflWorkRec record;
    record.set(SiflWorkRec::dateKey, line[Line::dateKey]);
    record.set(SiflWorkRec::passenger, line[Line::passenger]);
    record.set(SiflWorkRec::from, line[Line::from]);
    record.set(SiflWorkRec::to, line[Line::to]);
    record.set(SiflWorkRec::charge, line[Line::charge]);
    record.set(SiflWorkRec::chargeTo, line[Line::chargeTo]);
    record.set(SiflWorkRec::chargeToKey, line[Line::chargeToKey]);
    return record;
}

/// Lists a line under a party. A requester always sits in the first slot.
void groupUnder(const Party& party, int slot, Line& line) {
    line.set(Line::groupPassenger, party.code);
    if (party.kind != LineKind::Requester) return;
    line.set(Line::requesterFlag, Line::requested);
    if (slot == 1) line.set(Line::kind, LineKind::RequesterAboard);
}

bool hasPassenger(const TripLeg& leg, int slot) {
    return leg[TripLeg::paxCode(slot)] > "     ";
}

class Extraction {
public:
    Extraction(OpsTally& program, const Selection& selection, const AircraftRec& aircraft, PaxWork& work)
        : program_(program),
          selection_(selection),
          aircraft_(aircraft),
          work_(work),
          departments_(selection, program.settings.company.paxWidths),
          trip_(program.files, aircraft, selection.range),
          seats_(aircraft.maxPax()),
          deptReqOn_(program.console.settings().switches.has("DEPTREQ") ||
                     program.settings.company.option(ReportOptions::rptDeptReq)),
          recalc_(program.console.settings().switches.has("RECALC")) {}

    bool run() {
        while (trip_.next()) {
            workingTrip(program_.console, trip_.header()[TripHdr::dateText]);
            if (program_.console.escapeTyped()) return false;
            for (int legNo = 1; const TripLeg& leg : trip_.legs()) takeLeg(leg, legNo++);
        }
        return true;
    }

private:
    void takeLeg(const TripLeg& record, int legNo) {
        if (!program_.settings.legTypes.takesNames(record[TripLeg::legType])) return;
        const LegInHand leg{record, trip_.extension(legNo), commonPart(record, legNo)};
        const std::optional<ChgRec> charges =
            trip_.header().hasCrewGrid() ? trip_.chargeRecord(record) : std::nullopt;
        const std::optional<Party> party = charges ? partyOf(record, legNo, *charges) : partyOf(leg);
        if (party && !departments_.passesFilters(party->department)) return;

        if (party && party->headsGroup) putParty(leg, *party);
        for (int slot = 1; slot <= seats_; ++slot) {
            if (!hasPassenger(record, slot)) continue;
            if (charges)
                putCharged(leg, slot, party, *charges);
            else
                putUnrecorded(leg, slot, party);
        }
    }

    Line commonPart(const TripLeg& leg, int legNo) {
        const float factor = distFactor(program_.settings.company.distUnit);
        Line line;
        line.set(Line::groupPassenger, Line::ungrouped);
        line.set(Line::requesterFlag, Line::notRequested);
        line.set(Line::dateKey, trip_.header()[TripHdr::dateKey]);
        line.set(Line::aircraft, aircraft_[AircraftRec::registration]);
        line.set(Line::logNumber, trip_.header()[TripHdr::logNumber]);
        line.set(Line::leg, twoDigits(legNo));
        line.set(Line::kind, LineKind::Passenger);
        line.set(Line::charge, 0);
        line.set(Line::purpose, Purpose::Business);
        line.set(Line::method, ChargeMethod::Normal);
        line.set(Line::from, leg[TripLeg::from]);
        line.set(Line::to, leg[TripLeg::to]);
        line.set(Line::time, legTime(leg));
        line.set(Line::distance, static_cast<float>(leg.count(TripLeg::distance)) * factor);
        line.set(Line::legTypeDigit, static_cast<char>('0' + leg[TripLeg::legType]));
        return line;
    }

    /// The Hobbs time, or the flight time, or else the block time.
    std::string legTime(const TripLeg& leg) {
        if (trip_.header().hobbsMode()) {
            const auto hours = static_cast<float>(leg.amount(TripLeg::hobbsTime));
            return hours > 0 && hours < longestTime ? timeDec(hours).text : std::string(noTime);
        }
        const int flightTime = leg.count(TripLeg::flightTime);
        const int stored = flightTime > 0 ? flightTime : leg.count(TripLeg::blockTime);
        if (stored == 0 || stored >= longestTime) return std::string(noTime);
        const std::optional<ClockTime> time = checkedTime(program_.console, stored);
        return time ? time->text : std::string(noTime);
    }

    /// The party of a leg that has a charge record.
    std::optional<Party> partyOf(const TripLeg& leg, int legNo, const ChgRec& charges) {
        const ChargeTo mode = charges[ChgRec::chargeToMode];
        if (mode != ChargeTo::Requestor && mode != ChargeTo::Authorizer) return std::nullopt;
        const double amount = recalc_ ? 0 : trip_.extension().amount(TripXHdr::partyAmount(legNo));
        if (mode == ChargeTo::Requestor)
            return makeParty(LineKind::Requester, leg[TripLeg::paxCode(1)], amount);
        return makeParty(LineKind::Authorizer, leg[TripLeg::partyCode], amount);
    }

    /// The party of a leg that has none, who owes the charges of all aboard.
    std::optional<Party> partyOf(const LegInHand& leg) {
        const TripLeg& record = leg.record;
        const bool requested =
            static_cast<ChargeTo>(aircraft_[AircraftRec::chargeToMode].front()) == ChargeTo::Requestor;
        if (record[TripLeg::chargeToMode] != ChargeTo::Authorizer && !(requested && hasPassenger(record, 1)))
            return std::nullopt;

        double amount = 0;
        for (int slot = 1; slot <= seats_; ++slot)
            if (hasPassenger(record, slot)) amount += rounded(chargeOf(leg, slot));
        const bool named = !requested && !record.isBlank(TripLeg::partyCode);
        return makeParty(requested ? LineKind::Requester : LineKind::Authorizer,
                         record[named ? TripLeg::partyCode : TripLeg::paxCode(1)], amount);
    }

    Party makeParty(LineKind kind, std::string_view code, double amount) {
        const bool dissolved = kind == LineKind::Requester && deptReqOn_;
        return {kind, std::string(code), amount, departmentOf(code), !isBlank(code) && !dissolved};
    }

    void putParty(const LegInHand& leg, const Party& party) {
        Line line = leg.common;
        groupUnder(party, 0, line);
        line.set(Line::kind, party.kind);
        line.set(Line::charge, static_cast<float>(party.amount));
        paxRecPut(line, party.department);

        // An empty leg that somebody has authorized is listed all the same.
        if (party.kind != LineKind::Authorizer || anybodyAboard(leg.record)) return;
        line.set(Line::kind, LineKind::Passenger);
        line.set(Line::charge, 0);
        paxRecPut(line, party.department);
    }

    /// A passenger as the leg's charge record has it.
    void putCharged(const LegInHand& leg, int slot, const std::optional<Party>& party,
                    const ChgRec& charges) {
        Line line = passengerLine(leg, slot);
        line.set(Line::chargeTo, charges[ChgRec::chargeTo(slot)]);
        line.set(Line::reason, charges[ChgRec::reason(slot)]);
        if (!charges.isBlank(ChgRec::method(slot))) {
            line.set(Line::purpose, charges[ChgRec::purpose(slot)]);
            line.set(Line::method, charges[ChgRec::method(slot)]);
        }

        std::string department(charges[ChgRec::companyDept(slot)]);
        if (isBlank(department)) {
            if (!party || isBlank(party->code)) line.set(Line::chargeTo, line[Line::passenger]);
            department = departmentOf(line[Line::chargeTo]);
        }
        if (party && party->headsGroup && line[Line::chargeTo] == party->code) {
            groupUnder(*party, slot, line);
            department = party->department;
        }
        paxRecPut(line, department);
    }

    /// A passenger of a leg without a charge record, as trips of older versions are.
    void putUnrecorded(const LegInHand& leg, int slot, const std::optional<Party>& party) {
        Line line = passengerLine(leg, slot);
        if (!party) {
            const std::optional<std::string> named = trip_.deptText(leg.extension, slot);
            line.set(Line::chargeTo, line[Line::passenger]);
            return paxRecPut(line, named ? *named : departmentOf(line[Line::passenger]));
        }
        line.set(Line::chargeTo, party->code);
        if (party->headsGroup) groupUnder(*party, slot, line);
        if (!deptReqOn_ && line[Line::kind] != LineKind::RequesterAboard) line.set(Line::charge, 0);
        paxRecPut(line, party->department);
    }

    Line passengerLine(const LegInHand& leg, int slot) const {
        Line line = leg.common;
        line.set(Line::passenger, leg.record[TripLeg::paxCode(slot)]);
        line.set(Line::charge, static_cast<float>(chargeOf(leg, slot)));
        return line;
    }

    /// Files a line under its department, if the report is to have it.
    void paxRecPut(Line line, std::string_view department) {
        if (!departments_.passesFilters(department) || !paxSelected(selection_, line[Line::passenger]))
            return;
        line.set(Line::chargeToKey, departments_.chgToKey(department));
        const bool sifl = line[Line::method] == ChargeMethod::Sifl;
        if (selection_.reptKind == ReptKind::PassengerSummary)
            sifl ? slfRecPut(line) : work_.lines.append(line);
        else if (selection_.reptKind == ReptKind::SiflSummary ? sifl : line.hasPassenger())
            work_.lines.append(line);
    }

    void slfRecPut(const Line& line) { work_.siflLines.append(siflRecordOf(line)); }

    bool anybodyAboard(const TripLeg& leg) const {
        for (int slot = 1; slot <= seats_; ++slot)
            if (hasPassenger(leg, slot)) return true;
        return false;
    }

    double chargeOf(const LegInHand& leg, int slot) const {
        return recalc_ ? 0 : leg.extension.amount(TripXLeg::charge(slot));
    }

    double rounded(double charge) const {
        return dolDec(charge, chargeWidth, program_.console.settings().money).value;
    }

    /// A passenger's own company and department; blanks for one who is not on file.
    std::string departmentOf(std::string_view code) {
        return findPax(program_.passengers, code).value_or(PassengerRec())[PassengerRec::companyDept];
    }

    OpsTally& program_;
    const Selection& selection_;
    const AircraftRec& aircraft_;
    PaxWork& work_;
    Departments departments_;
    TripReader trip_;
    int seats_;
    bool deptReqOn_;  ///< a requester's passengers stay with their departments
    bool recalc_;     ///< no stored charge is believed
};

}  // namespace

bool paxExtract(OpsTally& program, const Selection& selection, const AircraftRec& aircraft, PaxWork& work) {
    return Extraction(program, selection, aircraft, work).run();
}

std::optional<ClockTime> checkedTime(Console& console, int stored) {
    const ParsedTime parsed = timeStr(decimalText(stored));
    if (parsed.fault == TimeFault::None) return parsed.time;
    console.printLine(statusRow, Clr::Error, invalidTimeMessage(numberText(stored), parsed.fault));
    return std::nullopt;
}

bool paxSelected(const Selection& selection, std::string_view code) {
    const auto& chosen = selection.passengers;
    return !chosen || std::ranges::find(*chosen, code) != chosen->end();
}

}  // namespace kova
