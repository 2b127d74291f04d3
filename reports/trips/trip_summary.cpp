#include "reports/trips/trip_summary.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "reports/common/page_writer.h"
#include "reports/common/reported_leg.h"

namespace kova {
namespace {

// The figures.

/// What is shown of one leg, and added up over many.
struct Flown {
    int legs = 0;
    std::int64_t blockMinutes = 0;
    std::int64_t flightMinutes = 0;
    std::int64_t distance = 0;
    std::int64_t passengers = 0;

    void add(const Flown& more) {
        legs += more.legs;
        blockMinutes += more.blockMinutes;
        flightMinutes += more.flightMinutes;
        distance += more.distance;
        passengers += more.passengers;
    }
};

/// Which of the two cities a leg must match.
enum class SearchOption { Either, Both };

bool matchesCity(std::string_view code, std::string_view city) {
    if (isBlank(city)) return true;
    if (city != internationalCode) return airportMatch(code, city);
    return lengthOf(trim(code)) == AirportRec::code.width && !code.starts_with('K') && !code.starts_with('P');
}

bool isWanted(const TripLeg& leg, const Selection& selection, SearchOption option) {
    const bool departs = matchesCity(leg[TripLeg::from], selection.departureCity);
    const bool arrives = matchesCity(leg[TripLeg::to], selection.destinationCity);
    return option == SearchOption::Both ? departs && arrives : departs || arrives;
}

/// The minutes that a leg can have taken at most.
constexpr int longestLeg = 20 * 60;

/// A time that no leg can have taken counts as 0.
int plausible(int minutes) {
    return minutes <= longestLeg ? minutes : 0;
}

/// Here a Hobbs time counts in whole tenths of an hour.
int flightMinutes(const ReportedLeg& leg) {
    constexpr double allowance = 0.001;
    if (!leg.header.hobbsMode()) return leg.flightMinutes();
    return floorToInt(6.0 * floorToInt(leg.record.amount(TripLeg::hobbsTime) * 10 + allowance));
}

Flown flownOn(const ReportedLeg& leg) {
    return {.legs = 1,
            .blockMinutes = plausible(leg.record.minutes(TripLeg::blockTime)),
            .flightMinutes = plausible(flightMinutes(leg)),
            .distance = leg.record.count(TripLeg::distance),
            .passengers = leg.record.paxCount()};
}

/// The first three crewmembers of positions 1 to 4, or the two pilots of a trip that has no crew grid.
std::string crewText(const TripHdr& header, const TripLeg& leg) {
    constexpr int positionsShown = 4;
    constexpr int mostShown = 3;
    const CrewCodes crew = crewCodesOf(header, leg);
    if (!header.hasCrewGrid()) {
        std::string text(isBlank(crew[0]) ? "" : crew[0]);
        if (!isBlank(crew[1])) text.append("/").append(crew[1]);
        return text;
    }

    std::string text;
    int shown = 0;
    for (const auto* code = crew.begin(); code != crew.begin() + positionsShown && shown < mostShown;
         ++code) {
        if (isBlank(*code) || std::find(crew.begin(), code, *code) != code) continue;
        if (shown++ > 0) text += '/';
        text += *code;
    }
    return text;
}

// The layout.

constexpr int reportWidth = 80;

/// Writes each aircraft's legs as they are read, with the totals of each month and of the aircraft.
class SummaryText {
public:
    SummaryText(OpsTally& program, const Selection& selection)
        : selection_(selection), out_(program, selection, reportWidth) {
        constexpr int timeWidth = 5;
        for (int type = 0; type <= legTypeCount; ++type) {
            legTypeAbbrs_[type] = program.settings.legTypes.legTypeAbbr(type);
        }
        legTimes_.reserve(longestLeg + 1);
        for (int minutes = 0; minutes <= longestLeg; ++minutes) {
            legTimes_.push_back(out_.timeText(hoursOf(minutes), timeWidth));
        }
    }

    void beginAircraft(const AircraftRec& aircraft) {
        registration_ = aircraft[AircraftRec::registration];
        pageHeading();
        month_.reset();
        aircraftTotal_ = {};
    }

    /// A leg that is wanted. `trip` is empty unless the leg is the first listed of its trip, which begins a
    /// month when its period is another.
    void addLeg(std::string_view trip, int periodCode, const TripHdr& header, const TripLeg& leg,
                const Flown& flown) {
        if (!trip.empty()) crewKnown_ = false;
        if (!trip.empty() && month_ != periodCode) {
            endMonth();
            month_ = periodCode;
        }
        monthTotal_.add(flown);
        legLine(trip, header, leg, flown);
    }

    void endAircraft() {
        const bool noLegs = !month_;
        endMonth();
        aircraftTotals(aircraftTotal_);
        if (noLegs) noActivity();
    }

    void finish() {
        out_.acftListPrt(1);
        out_.close();
    }

private:
    /// The bytes of a leg's crew grid, and of its two pilots in the older layout.
    static constexpr TextField crewBytes = stretch(TripLeg::oldCrewCode(1), TripLeg::oldCrewCode(2));
    static_assert(crewBytes.position <= TripLeg::crewGrid.position &&
                  TripLeg::crewGrid.position + TripLeg::crewGrid.width <=
                      crewBytes.position + crewBytes.width);

    enum Column { Route = 18, Type = 29, Block = 36, Flight = 44, Distance = 52, Pax = 60, Crew = 65 };

    void pageHeading() {
        out_.reptPageHead();
        out_.text("Aircraft: ").line(registration_);
        cityLine("Trips Departing from: ", selection_.departureCity);
        cityLine("Trips Headed to:      ", selection_.destinationCity);
        rule('-');
        out_.text("TRIP DATE / LOG").at(Type).text("Type").at(Block).text("Block").at(Flight).text("Flight");
        out_.at(Distance).text("(NM)").at(Pax).text("Pax").at(Crew).line("Crew");
        rule('-');
        out_.lineCount += 4;
    }

    void cityLine(std::string_view caption, std::string_view city) {
        if (isBlank(city)) return;
        out_.text(caption).line(city);
        ++out_.lineCount;
    }

    void turnFullPage() {
        if (out_.full()) pageHeading();
    }

    void legLine(std::string_view trip, const TripHdr& header, const TripLeg& leg, const Flown& flown) {
        const int type = leg[TripLeg::legType];
        turnFullPage();
        ++out_.lineCount;
        out_.text(trip).at(Route).text(leg[TripLeg::from]).text("/").text(leg[TripLeg::to]);
        out_.at(Type).text(legTypeAbbrs_[isLegType(type) ? type : 0]);
        out_.at(Block).text(legTime(flown.blockMinutes)).at(Flight).text(legTime(flown.flightMinutes));
        out_.at(Distance).number(flown.distance).at(Pax).number(flown.passengers);
        out_.at(Crew).text(crewOf(header, leg)).endLine();
    }

    /// The crew of most trips is the same on every leg, so the last leg's text is kept for the next.
    std::string_view crewOf(const TripHdr& header, const TripLeg& leg) {
        const std::string_view key = leg.raw(crewBytes);
        if (!crewKnown_ || key != std::string_view(crewKey_.data(), crewKey_.size())) {
            crewKnown_ = true;
            std::ranges::copy(key, crewKey_.begin());
            crew_ = crewText(header, leg);
        }
        return crew_;
    }

    /// Every leg's two times are among a few hundred texts, made once.
    std::string_view legTime(std::int64_t minutes) {
        constexpr int timeWidth = 5;
        if (minutes >= 0 && minutes <= longestLeg) return legTimes_[minutes];
        return otherTime_ = out_.timeText(hoursOf(minutes), timeWidth);
    }

    /// The totals of the month whose legs have been written, if there is one.
    void endMonth() {
        if (!month_) return;
        out_.line();
        rule('-');
        out_.text(twoDigits(*month_)).pattern("/##  TOTALS:  ", {*month_ / 100});
        out_.number(monthTotal_.legs).text(" Legs");
        totalColumns(monthTotal_);
        rule('-');
        out_.line();
        out_.lineCount += 5;
        aircraftTotal_.add(monthTotal_);
        monthTotal_ = {};
    }

    void aircraftTotals(const Flown& total) {
        turnFullPage();
        rule('=');
        out_.text(
            join(selection_.range.first.rangeText, " - ", selection_.range.last.rangeText, "    TOTALS:"));
        totalColumns(total);
        rule('=');
        out_.line().line();
        out_.lineCount += 7;
    }

    /// Times of a thousand hours or more grow away from each other.
    void totalColumns(const Flown& total) {
        constexpr int timeWidth = 6;
        const std::string block = out_.timeText(hoursOf(total.blockMinutes), timeWidth);
        out_.at(Block - 1 + timeWidth - lengthOf(block)).text(block);
        out_.at(Flight - 1).text(out_.timeText(hoursOf(total.flightMinutes), timeWidth));
        out_.at(Distance).text(numberText(total.distance)).at(Pax).number(total.passengers).endLine();
    }

    void noActivity() {
        const std::string stars = repeated('*', 30);
        out_.line().line(stars + "NO ACTIVITY TO REPORT" + stars).line();
    }

    void rule(char character) {
        constexpr int ruleLength = 76;
        out_.line(repeated(character, ruleLength));
    }

    const Selection& selection_;
    PageWriter out_;
    std::array<std::string, legTypeCount + 1> legTypeAbbrs_;  ///< blank at 0, for a number that is no type
    std::vector<std::string> legTimes_;                       ///< by minutes
    std::string otherTime_;
    bool crewKnown_ = false;  ///< of a leg of the trip being written
    std::array<char, crewBytes.width> crewKey_{};
    std::string crew_;
    std::string registration_;
    std::optional<int> month_;  ///< YY x 100 + MM of the legs being written
    Flown monthTotal_;
    Flown aircraftTotal_;
};

/// Writes the legs of an aircraft that are wanted. False: the user has stopped it with Esc.
bool listAircraft(OpsTally& program, const AircraftRec& aircraft, const Selection& selection,
                  SearchOption option, SummaryText& text) {
    text.beginAircraft(aircraft);
    TripHdr lastListed;
    int periodCode = 0;
    const bool everyLeg = isBlank(selection.departureCity) && isBlank(selection.destinationCity);
    const auto list = [&](const ReportedLeg& reported) {
        const TripHdr& header = reported.header;
        const TripLeg& leg = reported.record;
        if (!everyLeg && !isWanted(leg, selection, option)) return;
        std::string trip;
        if (header != lastListed) {
            lastListed = header;
            trip = join(header[TripHdr::dateText], ' ', header[TripHdr::logNumber]);
            periodCode = reported.date() / 100;
        }
        text.addLeg(trip, periodCode, header, leg, flownOn(reported));
    };
    if (!scanLegs(program, aircraft, selection.range, list)) return false;
    text.endAircraft();
    return true;
}

// The dialogue.

/// Asked only when both cities are given. Nothing after Esc.
std::optional<SearchOption> askSearchOption(Console& console, const Selection& selection) {
    const std::string& from = selection.departureCity;
    const std::string& to = selection.destinationCity;
    if (isBlank(from) || isBlank(to)) return SearchOption::Both;
    console.printLine(statusRow, Clr::Status,
                      join("Select Search Option - 1. ", from, " OR ", to, "....2. ", from, " AND ", to,
                           "....ESC to ABORT: "));
    switch (console.inChar(statusRow, screenColumns, "12\x1B")) {
    case '1': return SearchOption::Either;
    case '2': return SearchOption::Both;
    default: return std::nullopt;
    }
}

}  // namespace

void tripSumRpt(OpsTally& program, std::string_view reptTitle) {
    const std::optional<Selection> selection = reptSelect(program, ReptKind::TripSummary, reptTitle);
    if (!selection) return;
    const std::optional<SearchOption> option = askSearchOption(program.console, *selection);
    if (!option) return;

    program.console.printLine(statusRow, Clr::Status, "ASSEMBLING AIRCRAFT TRIP SUMMARY REPORT...");
    program.console.cursorOff();
    SummaryText text(program, *selection);
    for (const AircraftRec& aircraft : selection->aircraft) {
        if (!listAircraft(program, aircraft, *selection, *option, text)) return;
    }
    text.finish();
    showReport(program, reportWidth);
}

}  // namespace kova
