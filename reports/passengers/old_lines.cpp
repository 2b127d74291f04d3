/*
 * Walks the chosen aircraft by trip, leg and passenger slot, and appends a fixed-width line to the
 * work file for each passenger the report is to have. What a leg's lines share is filled in once,
 * and the copy for each slot then gets its passenger, department and charge. The same walk feeds
 * an OldPaxTally, which must be told of a trip before its legs, and of a leg before its times and
 * lines. OldGrouping lays out the department field, so later readers need one built from the same
 * selection and widths.
 */
#include "reports/passengers/old_lines.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "reports/common/figures.h"
#include "reports/common/lookups.h"
#include "reports/common/reported_leg.h"
#include "reports/passengers/extraction.h"
#include "reports/selection/prompts.h"
#include "toolkit/values/times.h"

namespace kova {
namespace {

using Line = OldPaxRec;

/// A time of this many hours does not fit a line, and can only be damage.
constexpr double impossibleHours = 100;
/// The work file stops this many records short of the free space that the disk had at the start.
constexpr float roomToSpare = 10;

/// Sets a field to a whole number, right-justified; one too long for the field keeps its first digits.
void setNumber(Line& line, TextField field, int value) {
    // Right-justified, leg 7 comes ahead of leg 10 when the lines are sorted, since the sort key
    // runs through the leg and slot fields as text.
    PlacedText<24> number;
    number.startAt(placeSignedDigits(number.roomEnd(), value));
    number.padTo(field.width);
    line.set(field, number.text());
}

class OldExtraction {
public:
    OldExtraction(OpsTally& program, const Selection& selection, WorkRecords<Line>& lines)
        : program_(program),
          company_(program.settings.company),
          selection_(selection),
          lines_(lines),
          departments_(selection, company_.paxWidths),
          grouping_(selection, company_.paxWidths),
          tally_(program),
          oncePerLeg_(timesOncePerLeg(selection)),
          room_(lines.room()),
          passengers_(program.passengers),
          times_(program.console) {}

    void takeAircraft(const AircraftRec& aircraft) {
        workingAcft(program_.console, aircraft[AircraftRec::registration]);
        for (TripReader trip(program_.files, aircraft, selection_.range); trip.next();) {
            workingTrip(program_.console, trip.header()[TripHdr::dateText]);
            // The trip counts towards all flights even if none of its legs gives a line.
            tally_.beginTrip();
            forEachLeg(trip, [&](const ReportedLeg& leg) { takeLeg(aircraft, leg); });
        }
    }

    const OldPaxTotals& totals() const { return tally_.totals(); }

private:
    void takeLeg(const AircraftRec& aircraft, const ReportedLeg& leg) {
        const LegTypes& legTypes = program_.settings.legTypes;
        if (leg.overbooked() || !legTypes.chargeable(leg.type())) return;

        Line line = legLine(leg);
        line.set(Line::aircraft, aircraft[AircraftRec::registration]);
        tally_.beginLeg(leg.type());
        // Read back from the text in the line, so that this tally counts the same time that the
        // sorted lines give later.
        const int minutes = minutes_.of(line[Line::time], minutesOf);
        // One party answers for the leg, so its time counts once, even if no line is filed;
        // otherwise takePassenger adds it with each line.
        if (oncePerLeg_) tally_.addTime(minutes);

        const int passengers = legTypes.carriesPassengers(leg.type()) ? leg.record.paxCount() : 0;
        // The larger of the two, so that passengers beyond the aircraft's maximum are not dropped:
        // a maximum of 6 and a count of 8 give slots 1 to 8. Empty slots fall out in
        // takePassenger.
        const int slots = std::max(aircraft.maxPax(), passengers);
        for (int slot = 1; slot <= slots; ++slot) takePassenger(leg, slot, line, minutes);
    }

    Line legLine(const ReportedLeg& leg) {
        Line line;
        line.set(Line::lead, 0);
        line.set(Line::percentage, 0);
        line.set(Line::dateKey, leg.header[TripHdr::dateKey]);
        line.set(Line::dateText, leg.header[TripHdr::dateText]);
        line.set(Line::logNumber, leg.header[TripHdr::logNumber]);
        setNumber(line, Line::leg, leg.number);
        line.set(Line::from, leg.record[TripLeg::from]);
        line.set(Line::to, leg.record[TripLeg::to]);
        line.set(Line::distance, leg.distance(company_.distUnit));
        line.set(Line::legType, leg.type());
        if (const double hours = hoursFlown(leg); hours > 0 && hours < impossibleHours) {
            line.set(Line::time, timeText(hours, Line::time.width, company_));
        }
        return line;
    }

    double hoursFlown(const ReportedLeg& leg) {
        if (leg.header.hobbsMode()) return hoursOf(leg.flightMinutes());
        // value_or copies the time out, so the reference that checked returns is not held past its
        // next call.
        return times_.checked(leg.record.count(TripLeg::flightTime)).value_or(ClockTime()).hours;
    }

    /// Completes the leg's line for one slot and files it, if the report is to have it. The minutes are those
    /// of the line's time.
    void takePassenger(const ReportedLeg& leg, int slot, Line line, int minutes) {
        const std::string_view code = leg.paxCode(slot);
        if (!leg.hasPassenger(slot) || !paxSelected(selection_, code)) return;
        const std::optional<PassengerRec>& passenger = passengers_.find(code);
        const std::optional<std::string> stated = leg.deptText(slot);
        static_assert(PassengerRec::companyDept.width == Line::department.width);
        // A department stated on the leg goes before the one on the passenger's record. The view
        // only borrows its text, so stated has to live until the line is filled.
        const std::string_view department = stated      ? std::string_view(*stated)
                                            : passenger ? (*passenger)[PassengerRec::companyDept]
                                                        : unknownDepartment_;
        // The filters are given the stored order of company and department, so they come before
        // arranged, which may swap the two.
        if (!departments_.passesFilters(department)) return;

        line.set(Line::department, grouping_.arranged(department));
        setNumber(line, Line::slot, slot);
        line.set(Line::passenger, code);
        line.set(Line::name, passenger ? (*passenger)[PassengerRec::name] : code);
        const MoneyText& charge = chargeText(leg.charge(slot));
        line.set(Line::charge, charge.text());
        lines_.append(line);
        if (!oncePerLeg_) tally_.addTime(minutes);
        // A text too wide for its field is cut, and the line then adds up to what it keeps.
        if (lengthOf(charge.text()) <= Line::charge.width) {
            tally_.addLine(line, charge.value);
        } else {
            tally_.addLine(line);
        }
        // Checked after the append: with room for 500 records the 491st throws, since 491 exceeds
        // 490.
        if (room_ && static_cast<float>(lines_.count()) > *room_ - roomToSpare) {
            throw DiskError(DosError::DiskFull, std::string(lines_.name()));
        }
    }

    /// Each different amount is written once: the slots of the legs share a few thousand.
    const MoneyText& chargeText(double amount) {
        const auto bytes = bytesOf(amount);
        return chargeTexts_.of({bytes.data(), bytes.size()}, [&](std::string_view /*bytes*/) {
            return dolDecText(amount, Line::charge.width, program_.console.settings().money);
        });
    }

    OpsTally& program_;
    const Company& company_;
    const Selection& selection_;
    WorkRecords<Line>& lines_;
    Departments departments_;
    OldGrouping grouping_;
    OldPaxTally tally_;
    bool oncePerLeg_;
    std::optional<float> room_;
    PassengerLookups passengers_;
    CheckedTimes times_;
    Memo<int, Line::time.width> minutes_;
    Memo<MoneyText, sizeof(double)> chargeTexts_;
    // Padded just as in OldGrouping's constructor, so that lines with it match unknown_ there byte
    // for byte.
    const std::string unknownDepartment_ = leftJustify(noDept, Line::department.width);
};

}  // namespace

bool timesOncePerLeg(const Selection& selection) {
    // A single aircraft with another mode makes times count per passenger in the whole report.
    // With no aircraft the answer is true.
    return std::ranges::all_of(selection.aircraft, [](const AircraftRec& aircraft) {
        return contains("RA", aircraft[AircraftRec::chargeToMode]);
    });
}

OldGrouping::OldGrouping(const Selection& selection, const PaxWidths& widths)
    : departments_(selection, widths) {
    // The part that does not tell the group comes first, and groupKey skips its width. With
    // neither grouping the width stays 0 and the whole field is the key.
    if (departments_.byCompany()) otherWidth_ = widths.department;
    if (departments_.byDepartment()) otherWidth_ = widths.company;
    unknown_.set(Line::department, arranged(leftJustify(noDept, Line::department.width)));
}

std::string OldGrouping::arranged(std::string_view companyDept) const {
    if (!departments_.byCompany()) return std::string(companyDept);
    return join(departments_.departmentOf(companyDept), departments_.companyOf(companyDept));
}

TextField OldGrouping::groupKey() const {
    // The key ends just before the date at 16, so sortKey is one unbroken stretch from the group
    // to the slot. With 4 bytes skipped, the key is positions 6 to 15.
    return {Line::department.position + otherWidth_, Line::department.width - otherWidth_};
}

std::string OldGrouping::groupText(const Line& line) const {
    const std::string_view key = line[groupKey()];
    if (key == unknown_[groupKey()]) return std::string(noDept);
    if (!departments_.paxCoDept()) return std::string(key);
    return join(departments_.companyOf(key), '/', departments_.departmentOf(key));
}

std::string_view OldGrouping::otherPart(const Line& line) const {
    const std::string_view field = line[Line::department];
    return field.substr(0, field == unknown_[Line::department] ? 0 : otherWidth_);
}

void OldPaxTally::beginTrip() {
    ++totals_.all.trips;
    paxTrip_ = false;
    aboard_.clear();
}

void OldPaxTally::beginLeg(int legType) {
    ++totals_.all.legs;
    paxLeg_ = program_.settings.legTypes.carriesPassengers(legType);
    if (!paxLeg_) return;
    ++totals_.withPassengers.legs;
    // Only the first leg of a passenger-carrying type counts the trip: three legs, two of them of
    // such types, add 3 legs to all, but 2 legs and 1 trip to withPassengers.
    if (!std::exchange(paxTrip_, true)) ++totals_.withPassengers.trips;
}

void OldPaxTally::addTime(int minutes) {
    totals_.all.minutes += minutes;
    if (paxLeg_) totals_.withPassengers.minutes += minutes;
}

void OldPaxTally::addLine(const Line& line) {
    addLine(line, amountOf(line[Line::charge], program_.console.settings().money));
}

void OldPaxTally::addLine(const Line& line, double charge) {
    totals_.charges += charge;
    if (!paxLeg_) return;
    // Each line adds the leg's full distance, so three passengers over 200 miles make 600.
    totals_.paxDistance += line[Line::distance];
    // Where logsheets are counted, a passenger counts once a trip, by code; otherwise once for
    // each line.
    if (!program_.settings.company.countsLogsheets() || aboard_.emplace(line[Line::passenger]).second) {
        ++totals_.passengers;
    }
}

OldPaxTotals oldPaxExtract(OpsTally& program, const Selection& selection, WorkRecords<Line>& lines) {
    showBusy(program.console, "ASSEMBLING PAX SUMMARY REPORT...");
    OldExtraction extraction(program, selection, lines);
    for (const AircraftRec& aircraft : selection.aircraft) extraction.takeAircraft(aircraft);
    return extraction.totals();
}

}  // namespace kova
