#include "reports/passengers/extraction.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "reports/common/departments.h"
#include "reports/common/lookups.h"
#include "reports/common/reported_leg.h"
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

/// A slot's charge method; one left blank is the normal one.
ChargeMethod methodOf(const ChgRec& charges, int slot) {
    return charges.isBlank(ChgRec::method(slot)) ? ChargeMethod::Normal : charges[ChgRec::method(slot)];
}

/// Lists a line under a party. A requester always sits in the first slot.
void groupUnder(const Party& party, int slot, Line& line) {
    line.set(Line::groupPassenger, party.code);
    if (party.kind != LineKind::Requester) return;
    line.set(Line::requesterFlag, Line::requested);
    if (slot == 1) line.set(Line::kind, LineKind::RequesterAboard);
}

/// The packed forms of charges. The lines of a leg mostly carry one charge, which is then packed once.
class PackedAmounts {
public:
    void set(Line& line, PackedField field, float value) {
        if (std::bit_cast<std::uint32_t>(value) != std::bit_cast<std::uint32_t>(value_)) {
            value_ = value;
            packed_ = fmks(value);
        }
        std::ranges::copy(packed_, line.data().subspan(field.position - 1, PackedField::width).begin());
    }

private:
    float value_ = 0;
    std::string packed_ = fmks(value_);
};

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
          // The survey counts miles and hours alone.
          readsCharges_(!program.console.settings().switches.has("RECALC") &&
                        selection.reptKind != ReptKind::PassengerSurvey),
          aircraftPart_(aircraftPart(aircraft)),
          times_(program.console) {}

    bool run() {
        while (trip_.next()) {
            workingTrip(program_.console, trip_.header()[TripHdr::dateText]);
            if (program_.console.escapeTyped()) return false;
            tripPart_ = aircraftPart_;
            tripPart_.set(Line::dateKey, trip_.header()[TripHdr::dateKey]);
            tripPart_.set(Line::logNumber, trip_.header()[TripHdr::logNumber]);
            forEachLeg(trip_, [this](const ReportedLeg& leg) { takeLeg(leg); });
        }
        return true;
    }

private:
    void takeLeg(const ReportedLeg& leg) {
        if (!program_.settings.legTypes.takesNames(leg.record[TripLeg::legType])) return;
        // A trip of the older layout, which has no crew grid, is read by its extension records alone.
        const ChgRec* charges =
            leg.header.hasCrewGrid() && leg.readChargeRecord(charges_) ? &charges_ : nullptr;
        if (!givesLines(leg, charges)) {
            legTime(leg);  // a stored time that is no time is complained of all the same
            return;
        }
        common_ = commonPart(leg);
        const std::optional<Party> party = charges ? partyOf(leg, *charges) : partyOf(leg);
        if (party && !departments_.passesFilters(party->department)) return;

        if (party && party->headsGroup) putParty(leg, *party);
        for (int slot = 1; slot <= seats_; ++slot) {
            if (!leg.hasPassenger(slot)) continue;
            if (charges) {
                putCharged(leg, slot, party, *charges);
            } else {
                putUnrecorded(leg, slot, party);
            }
        }
    }

    /// Whether the leg can give the report any line: the SIFL summary has none from most legs.
    bool givesLines(const ReportedLeg& leg, const ChgRec* charges) const {
        if (keeps(ChargeMethod::Normal, false)) return true;
        for (int slot = 1; slot <= seats_; ++slot) {
            if (keeps(charges ? methodOf(*charges, slot) : ChargeMethod::Normal, true) &&
                leg.hasPassenger(slot)) {
                return true;
            }
        }
        return false;
    }

    /// What the lines of all the aircraft's legs have in common.
    static Line aircraftPart(const AircraftRec& aircraft) {
        Line line;
        line.set(Line::groupPassenger, Line::ungrouped);
        line.set(Line::requesterFlag, Line::notRequested);
        line.set(Line::aircraft, aircraft[AircraftRec::registration]);
        line.set(Line::kind, LineKind::Passenger);
        line.set(Line::charge, 0);
        line.set(Line::purpose, Purpose::Business);
        line.set(Line::method, ChargeMethod::Normal);
        return line;
    }

    Line commonPart(const ReportedLeg& leg) {
        Line line = tripPart_;
        line.set(Line::leg, twoDigits(leg.number));
        line.set(Line::from, leg.record[TripLeg::from]);
        line.set(Line::to, leg.record[TripLeg::to]);
        line.set(Line::time, legTime(leg));
        line.set(Line::distance, leg.distance(program_.settings.company.distUnit));
        line.set(Line::legTypeDigit, static_cast<char>('0' + leg.type()));
        return line;
    }

    /// The Hobbs time, or the flight time, or else the block time.
    std::string legTime(const ReportedLeg& leg) {
        if (leg.header.hobbsMode()) {
            const auto hours = static_cast<float>(leg.record.amount(TripLeg::hobbsTime));
            return hours > 0 && hours < longestTime ? timeDec(hours).text : std::string(noTime);
        }
        const int flightTime = leg.record.count(TripLeg::flightTime);
        const int stored = flightTime > 0 ? flightTime : leg.record.count(TripLeg::blockTime);
        if (stored == 0 || stored >= longestTime) return std::string(noTime);
        const std::optional<ClockTime>& time = times_.checked(stored);
        return time ? time->text : std::string(noTime);
    }

    /// The party of a leg that has a charge record.
    std::optional<Party> partyOf(const ReportedLeg& leg, const ChgRec& charges) {
        const ChargeTo mode = charges[ChgRec::chargeToMode];
        if (mode != ChargeTo::Requestor && mode != ChargeTo::Authorizer) return std::nullopt;
        const double amount = readsCharges_ ? leg.partyAmount() : 0;
        if (mode == ChargeTo::Requestor) return makeParty(LineKind::Requester, leg.paxCode(1), amount);
        return makeParty(LineKind::Authorizer, leg.record[TripLeg::partyCode], amount);
    }

    /// The party of a leg that has none, who owes the charges of all aboard.
    std::optional<Party> partyOf(const ReportedLeg& leg) {
        const TripLeg& record = leg.record;
        const bool requested =
            static_cast<ChargeTo>(aircraft_[AircraftRec::chargeToMode].front()) == ChargeTo::Requestor;
        if (record[TripLeg::chargeToMode] != ChargeTo::Authorizer && !(requested && leg.hasPassenger(1))) {
            return std::nullopt;
        }

        double amount = 0;
        for (int slot = 1; slot <= seats_; ++slot) {
            if (leg.hasPassenger(slot)) amount += rounded(chargeOf(leg, slot));
        }
        const bool named = !requested && !record.isBlank(TripLeg::partyCode);
        return makeParty(requested ? LineKind::Requester : LineKind::Authorizer,
                         record[named ? TripLeg::partyCode : TripLeg::paxCode(1)], amount);
    }

    Party makeParty(LineKind kind, std::string_view code, double amount) {
        const bool dissolved = kind == LineKind::Requester && deptReqOn_;
        return {kind, std::string(code), amount, departmentOf(code), !isBlank(code) && !dissolved};
    }

    void putParty(const ReportedLeg& leg, const Party& party) {
        if (!keeps(ChargeMethod::Normal, false)) return;
        Line line = common_;
        groupUnder(party, 0, line);
        line.set(Line::kind, party.kind);
        packed_.set(line, Line::charge, static_cast<float>(party.amount));
        paxRecPut(line, party.department);

        // An empty leg that somebody has authorized is listed all the same.
        if (party.kind != LineKind::Authorizer || leg.namedIn(seats_) > 0) return;
        line.set(Line::kind, LineKind::Passenger);
        packed_.set(line, Line::charge, 0);
        paxRecPut(line, party.department);
    }

    /// A passenger as the leg's charge record has it.
    void putCharged(const ReportedLeg& leg, int slot, const std::optional<Party>& party,
                    const ChgRec& charges) {
        if (!keeps(methodOf(charges, slot), true)) return;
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
    void putUnrecorded(const ReportedLeg& leg, int slot, const std::optional<Party>& party) {
        if (!keeps(ChargeMethod::Normal, true)) return;
        Line line = passengerLine(leg, slot);
        if (!party) {
            const std::optional<std::string> named = leg.deptText(slot);
            line.set(Line::chargeTo, line[Line::passenger]);
            return paxRecPut(line, named ? *named : departmentOf(line[Line::passenger]));
        }
        line.set(Line::chargeTo, party->code);
        if (party->headsGroup) groupUnder(*party, slot, line);
        if (!deptReqOn_ && line[Line::kind] != LineKind::RequesterAboard) packed_.set(line, Line::charge, 0);
        paxRecPut(line, party->department);
    }

    Line passengerLine(const ReportedLeg& leg, int slot) {
        Line line = common_;
        line.set(Line::passenger, leg.paxCode(slot));
        packed_.set(line, Line::charge, static_cast<float>(chargeOf(leg, slot)));
        return line;
    }

    /// Whether the report has any use for a line of this charge method, with or without a passenger. The
    /// lines that it would drop are not made at all.
    bool keeps(ChargeMethod method, bool hasPassenger) const {
        switch (selection_.reptKind) {
        case ReptKind::PassengerSummary: return true;
        case ReptKind::SiflSummary: return method == ChargeMethod::Sifl;
        default: return hasPassenger;
        }
    }

    /// Files a line under its department, if the report is to have it.
    void paxRecPut(Line& line, std::string_view department) {
        if (!departments_.passesFilters(department) || !paxSelected(selection_, line[Line::passenger])) {
            return;
        }
        line.set(Line::chargeToKey, departments_.chgToKey(department));
        const bool sifl = line[Line::method] == ChargeMethod::Sifl;
        switch (selection_.reptKind) {
        case ReptKind::PassengerSummary: sifl ? slfRecPut(line) : work_.lines.append(line); break;
        case ReptKind::SiflSummary:
            if (sifl) work_.lines.append(line);
            break;
        default:
            if (line.hasPassenger()) work_.travels.add(line);
        }
    }

    void slfRecPut(const Line& line) { work_.siflLines.append(siflRecordOf(line)); }

    double chargeOf(const ReportedLeg& leg, int slot) const {
        return readsCharges_ ? leg.slotCharge(slot) : 0;
    }

    double rounded(double charge) const {
        return dolDecValue(charge, chargeWidth, program_.console.settings().money);
    }

    /// A passenger's own company and department; blanks for one who is not on file.
    std::string departmentOf(std::string_view code) {
        const std::optional<PassengerRec>& passenger = work_.passengers.find(code);
        return passenger ? std::string((*passenger)[PassengerRec::companyDept])
                         : blanks(PassengerRec::companyDept.width);
    }

    OpsTally& program_;
    const Selection& selection_;
    const AircraftRec& aircraft_;
    PaxWork& work_;
    Departments departments_;
    TripReader trip_;
    ChgRec charges_;  ///< of the leg in hand, when they are on file
    int seats_;
    bool deptReqOn_;     ///< a requester's passengers stay with their departments
    bool readsCharges_;  ///< false where no stored charge is believed, or none is needed
    Line aircraftPart_;
    Line tripPart_;  ///< what the lines of the trip in hand have in common
    Line common_;    ///< and of the leg in hand
    CheckedTimes times_;
    PackedAmounts packed_;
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

const std::optional<ClockTime>& CheckedTimes::checked(int stored) {
    if (const auto known = known_.find(stored); known != known_.end()) return known->second;
    std::optional<ClockTime> time = checkedTime(console_, stored);
    return time ? known_.emplace(stored, std::move(time)).first->second : none_;
}

bool paxSelected(const Selection& selection, std::string_view code) {
    const auto& chosen = selection.passengers;
    return !chosen || std::ranges::find(*chosen, code) != chosen->end();
}

}  // namespace kova
