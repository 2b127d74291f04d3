/*
 * Compiles, prints and shows the passenger summary in its old format. The lines go from
 * oldPaxExtract into a work file, are sorted so that each group lies together in order of date,
 * aircraft, log number, leg and slot, and are then read back in one pass. During that pass
 * printGroups tallies each group afresh while OldPages lays it out, leaving out trip and leg
 * details that repeat the line above. Group totals thus come from the sorted lines, but those of
 * all departments come from the extraction. Esc during the listing ends the work with nothing
 * shown.
 */
#include "reports/passengers/old_summary.h"

#include <algorithm>
#include <map>
#include <optional>

#include "reports/common/figures.h"
#include "reports/common/lookups.h"
#include "reports/common/page_writer.h"
#include "reports/passengers/old_lines.h"
#include "reports/selection/prompts.h"

namespace kova {
namespace {

using Line = OldPaxRec;

// A new group starts a fresh page once this many lines are used. The summary of a group may still
// start at exactly this count, and moves to a new page only beyond it.
constexpr int lastLineForSummary = 45;
// Blank lines fill the page down to here when the company wants its summaries at the foot.
constexpr int summaryLineAtFoot = 49;

constexpr int aircraftColumn = 11;
constexpr int markerColumn = 19;
constexpr int fromColumn = 21;
constexpr int distanceWidth = 4;

// Time, charge and name keep fixed gaps from the distance, so moving that column moves all three:
// a distance at 32 puts them at 38, 44 and 54.
struct Columns {
    int width;
    int to;
    int distance;

    int time() const { return distance + 6; }
    int charge() const { return distance + 12; }
    int name() const { return distance + 22; }
};

constexpr Columns narrowColumns{normalPrintWidth, 26, 32};
constexpr Columns wideColumns{compressedPrintWidth, 49, 78};

/// The column in which each figure of a summary ends.
struct SummaryEnd {
    static constexpr int trips = 4;
    static constexpr int legs = 11;
    static constexpr int average = 18;
    static constexpr int passengers = 24;
    static constexpr int paxDistance = 34;
    static constexpr int time = 43;
    static constexpr int charges = 58;
};
constexpr int remarkColumn = 60;

/// The lines of customer QZV, who has the aircraft's rate on each leg.
struct QzvColumns {
    static constexpr int rate = 21;
    static constexpr int from = 32;
    static constexpr int to = 39;
    static constexpr int distance = 46;
    static constexpr int time = 54;
    static constexpr int name = 62;
    static constexpr int group = 91;
    static constexpr int totalCaption = 103;
    static constexpr int percentage = 106;
    static constexpr int charge = 118;
};

Columns columnsOf(const Company& company) {
    // Customer QZV gets the wide page whatever the option says, because its own columns run to 118
    // and beyond. oldPaxSummary asks here again for the width to show the report in, so the answer
    // must depend on nothing but the company.
    return company.option(ReportOptions::rptPaxWidth) || company.isCustomerQzv() ? wideColumns
                                                                                 : narrowColumns;
}

std::string rateCaption(const AircraftRec& aircraft) {
    const char basis = aircraft[AircraftRec::chargeBasis].front();
    std::string_view per;
    // The letters tested do not overlap, so the order of the tests does not matter. A basis of K
    // and a rate of 2.50 give "$2.50/KM"; a basis that is none of these gives the rate with no
    // unit.
    if (contains("MNS", basis)) per = "/MI";
    if (basis == 'K') per = "/KM";
    if (contains("FH", basis)) per = "/HR";
    return join('$', trim(aircraft[AircraftRec::rate]), per);
}

std::string_view summaryTitles(DistUnit unit) {
    if (unit == DistUnit::StatuteMiles) {
        return "TRIPS  LEGS   S.M.   PAX    MILES      TIME     CHARGE     S.M. = STATUTE MILES";
    }
    if (unit == DistUnit::Kilometres) {
        return "TRIPS  LEGS    KM    PAX     KM        TIME     CHARGE     KM = KILOMETERS";
    }
    return "TRIPS  LEGS   N.M.   PAX    MILES      TIME     CHARGE     N.M. = NAUTICAL MILES";
}

/// The field is a constant, so that the comparison of its bytes is one of known length.
template <TextField field>
bool differ(const std::optional<Line>& above, const Line& line) {
    // With no line above, every field counts as changed, so the first line under a heading prints
    // its details in full. The test for nothing has to come first, as it guards the dereference.
    return !above || (*above)[field] != line[field];
}

/// The text of the report, which is given one group after another.
class OldPages {
public:
    OldPages(OpsTally& program, const Selection& selection, const OldGrouping& grouping)
        : program_(program),
          company_(program.settings.company),
          grouping_(grouping),
          columns_(columnsOf(company_)),
          caption_(departmentCaption(selection)),
          out_(program, selection, columns_.width) {
        // The lines carry only the registration, so the captions are made ready here for qzvLine
        // to look up.
        for (const AircraftRec& aircraft : selection.aircraft) {
            rates_.emplace(aircraft[AircraftRec::registration], rateCaption(aircraft));
        }
    }

    void beginGroup(const Line& first) {
        group_ = grouping_.groupText(first);
        // The first group has no page yet, hence the test of pageNo. The group's name is set
        // beforehand because groupHead prints it.
        if (out_.pageNo == 0 || out_.lineCount >= lastLineForSummary) pageHead();
        groupHead(" ");
    }

    void print(const Line& line) {
        // This has to come before newLeg is worked out: groupHead forgets the line above, so a leg
        // that runs on to the new page shows its date, aircraft and places again.
        if (out_.full()) {
            pageHead();
            groupHead(" (CONT'D)");
        }
        const bool newLeg = differ<Line::legKey>(above_, line);
        lineStart(line);
        if (company_.isCustomerQzv()) {
            qzvLine(line, newLeg);
        } else {
            ordinaryLine(line, newLeg);
        }
        ++out_.lineCount;
        above_ = line;
    }

    void endGroup(const OldPaxTotals& totals, bool last) {
        // The last group's summary stays on the page it has reached, however far down that is.
        if (!last && out_.lineCount > lastLineForSummary) pageHead();
        if (company_.isCustomerQzv()) return qzvSummary(totals);
        if (company_.option(ReportOptions::rptChgSum)) {
            // A page already at or past the foot line gets no filling.
            for (; out_.lineCount < summaryLineAtFoot; ++out_.lineCount) out_.line();
        }
        summary(group_, totals);
    }

    void allDepartments(const OldPaxTotals& totals) {
        // The overall totals get a page of their own, with no group heading.
        pageHead();
        company_.isCustomerQzv() ? qzvSummary(totals) : summary("ALL DEPT", totals);
    }

    void finish() {
        out_.acftList();
        // The control code follows the last of the text, so the printer is not left in compressed
        // print. Closing comes last.
        out_.control(program_.console.settings().prtCode.compressedOff).endLine().close();
    }

private:
    void pageHead() {
        const std::string title =
            company_.isCustomerQzv() ? "" : join("AIRCRAFT PASSENGER SUMMARY BY ", caption_);
        out_.formFeed();
        out_.line(" ").line(" ");
        out_.shortPageHead(title, out_.centred(title), columns_.width - 10);
        // Set and not added to, as the count starts anew on each page.
        out_.lineCount = 5;
    }

    void groupHead(std::string_view suffix) {
        out_.line().line(join(caption_, ": ", group_, suffix)).line(repeated('-', columns_.width));
        out_.text("DATE      A/C ID    FROM").at(columns_.to + 1).text("TO");
        out_.at(columns_.distance).text(distHeading(company_.distUnit)).line("  TIME   CHARGE   PASSENGER");
        out_.text("----      --------  ----").at(columns_.to).text("----");
        out_.at(columns_.distance).line("----  -----  -------  ---------");
        // One blank line, the caption, the rule and two lines of column titles.
        out_.lineCount += 5;
        // Lines under the new heading must not be compared with one that stands above it.
        above_.reset();
    }

    /// The date and the aircraft, where they change.
    void lineStart(const Line& line) {
        if (differ<Line::dateKey>(above_, line) || differ<Line::logNumber>(above_, line)) {
            // The first call leaves a blank line, which is counted here; the row that the date
            // begins is counted by print.
            out_.line().text(line[Line::dateText]);
            ++out_.lineCount;
        }
        // The trip key also holds the aircraft, so a change of aircraft alone, under the same date
        // and log number, prints the registration without a new date.
        if (differ<Line::tripKey>(above_, line)) out_.at(aircraftColumn).text(line[Line::aircraft]);
    }

    void ordinaryLine(const Line& line, bool newLeg) {
        // Further passengers on the same leg show only their charge and name: three passengers
        // give three rows, but the places, distance and time once.
        if (newLeg) {
            const LegTypes& types = program_.settings.legTypes;
            if (!types.carriesPassengers(line[Line::legType])) {
                out_.at(markerColumn).text(types.record(line[Line::legType])[LegTypeRec::letter]);
            }
            printPlace(fromColumn, line[Line::from]);
            printPlace(columns_.to, line[Line::to]);
            // Rounded down for display only; the tally adds the unrounded distance, so rows
            // showing 312 may add up to a little more.
            out_.at(columns_.distance).number(floorToInt(line[Line::distance]), distanceWidth);
            out_.at(columns_.time()).text(line[Line::time]);
        }
        out_.at(columns_.charge()).text(line[Line::charge]).at(columns_.name());
        if (wide()) {
            out_.line(passengerText(line));
        } else {
            out_.line(line[Line::name]);  // what passengerText gives on a narrow page, without a copy
        }
    }

    void printPlace(int column, std::string_view code) {
        // On the narrow page the two places start 5 columns apart, which holds a code of 4 and a
        // blank but not the name of a city.
        out_.at(column).text(wide() ? cities_.cityOf(code) : code);
    }

    void qzvLine(const Line& line, bool newLeg) {
        if (newLeg) {
            // A registration missing from the map would print an empty caption here, since the
            // lookup adds an empty entry.
            out_.at(QzvColumns::rate).text(rates_[std::string(line[Line::aircraft])]);
            out_.at(QzvColumns::from).text(line[Line::from]).at(QzvColumns::to).text(line[Line::to]);
            out_.at(QzvColumns::distance)
                .text(distanceText(line))
                .at(QzvColumns::time)
                .text(line[Line::time]);
        }
        out_.at(QzvColumns::name).text(line[Line::name]).at(QzvColumns::group).text(group_);
        out_.at(QzvColumns::percentage).number(line[Line::percentage]).text(" %");
        out_.at(QzvColumns::charge).line(line[Line::charge]);
    }

    static std::string distanceText(const Line& line) {
        return padLeft(decimalText(floorToInt(line[Line::distance])), distanceWidth);
    }

    /// What follows the name moves left into it where the edge of the page would cut it.
    std::string passengerText(const Line& line) const {
        const std::string_view other = wide() ? grouping_.otherPart(line) : "";
        if (other.empty()) return std::string(line[Line::name]);
        // The columns left for the name once the other part has its place. With 33 columns from
        // the name onwards and 10 for the other part, room is 23: the name is cut to 22 and padded
        // to 23, which keeps a blank between them. From a room of 28 the full 27 of the name fit.
        const int room = columns_.width - columns_.name() + 1 - lengthOf(other);
        return join(leftJustify(line[Line::name].substr(0, room - 1), std::min(room, Line::name.width)),
                    other);
    }

    void summary(std::string_view group, const OldPaxTotals& totals) {
        out_.line().at(23).line(join("SUMMARY FOR ", caption_, ": ", group));
        out_.line(repeated('-', normalPrintWidth));
        out_.line("NO.    NO.    AVG.   NO.    PAX-                           PAX  = PASSENGERS");
        out_.line(summaryTitles(company_.distUnit));
        out_.line("-----  -----  -----  ---    -----      ----     --------");
        out_.text(paxFlightsRow(totals).text()).at(remarkColumn).line("<=== PAX FLIGHTS ONLY");
        out_.text(allFlightsRow(totals).text()).at(remarkColumn).line("<=== ALL FLIGHTS");
        out_.line(repeated('-', normalPrintWidth)).line();
        // Must match the lines written above, the two blank ones included, because the next
        // beginGroup decides by this count whether the page has space left.
        out_.lineCount += 10;
    }

    static FigureRow flightsRow(const FlightTotals& flights) {
        FigureRow row("", remarkColumn);
        return row.add(SummaryEnd::trips, decimalText(flights.trips))
            .add(SummaryEnd::legs, decimalText(flights.legs));
    }

    FigureRow paxFlightsRow(const OldPaxTotals& totals) const {
        // The average depends on how passengers are counted. Someone on two legs of 200 miles in
        // one trip gives 400 over 1 where logsheets are counted, and 400 over 2, or 200,
        // otherwise.
        const double average = ratio(totals.paxDistance, static_cast<double>(totals.passengers));
        return flightsRow(totals.withPassengers)
            .add(SummaryEnd::average, printUsing("####", {average}))
            .add(SummaryEnd::passengers, decimalText(totals.passengers))
            .add(SummaryEnd::paxDistance, printUsing("#######", {totals.paxDistance}))
            .add(SummaryEnd::time, timeText(totals.withPassengers));
    }

    FigureRow allFlightsRow(const OldPaxTotals& totals) const {
        return flightsRow(totals.all)
            .add(SummaryEnd::time, timeText(totals.all))
            .add(SummaryEnd::charges, printUsing("#,###,###.##", {totals.charges}));
    }

    void qzvSummary(const OldPaxTotals& totals) {
        constexpr int ruleLength = 12;
        out_.at(QzvColumns::charge).line(repeated('-', ruleLength));
        out_.at(QzvColumns::totalCaption).pattern("TOTAL CHARGES  $$###,###.##", {totals.charges}).endLine();
        out_.at(QzvColumns::charge).line(repeated('=', ruleLength)).line();
        out_.lineCount += 4;
    }

    std::string timeText(const FlightTotals& flights) const {
        return out_.timeText(hoursOf(flights.minutes), 7);
    }

    bool wide() const { return columns_.width > normalPrintWidth; }

    OpsTally& program_;
    const Company& company_;
    const OldGrouping& grouping_;
    Columns columns_;
    std::string_view caption_;
    PageWriter out_;
    std::map<std::string, std::string> rates_;  ///< by registration
    std::string group_;
    std::optional<Line> above_;  ///< the previous line under the same heading
    CityLookups cities_{program_.airports};
};

/// The minutes and amounts of lines, each text read once: lines mostly repeat a few times and charges.
class TallyFigures {
public:
    explicit TallyFigures(const MoneyFormat& money) : money_(money) {}

    int minutes(const Line& line) { return minutes_.of(line[Line::time], minutesOf); }
    // Reads the charge as it stands in the line, so that the group totals agree with the printed
    // figures even where a charge was cut to fit.
    double amount(const Line& line) {
        return amounts_.of(line[Line::charge], [&](std::string_view text) { return amountOf(text, money_); });
    }

private:
    const MoneyFormat& money_;
    Memo<int, Line::time.width> minutes_;
    Memo<double, Line::charge.width> amounts_;
};

/// Lists the sorted lines and totals each group. False when the user has pressed Esc.
bool printGroups(OpsTally& program, const WorkRecords<Line>& lines, TextField groupKey, bool oncePerLeg,
                 OldPages& pages) {
    TallyFigures figures(program.console.settings().money);
    // The inner loop does the advancing. It stops on the first line of the next group, which is
    // then read again as first: groups of 3 and 2 lines begin at 1 and 4, and number ends at 6.
    // The first line matches its own key, so each round moves on by at least one.
    for (int number = 1; number <= lines.count();) {
        const Line first = lines.get(number);
        OldPaxTally tally(program);
        pages.beginGroup(first);
        // Starting with no line above makes each group count its trips and legs for itself. A trip
        // with passengers of two departments counts in both, so the groups may add up to more
        // trips than the overall total.
        for (std::optional<Line> above; number <= lines.count(); ++number) {
            if (program.console.escapeTyped()) return false;
            const Line line = lines.get(number);
            if (line[groupKey] != first[groupKey]) break;
            const bool newLeg = differ<Line::legKey>(above, line);
            // The trip has to begin before its leg, as beginTrip clears what beginLeg then sets,
            // and the leg before its time and line, which are counted by the type of that leg.
            if (differ<Line::tripKey>(above, line)) tally.beginTrip();
            if (newLeg) tally.beginLeg(line[Line::legType]);
            // The same rule as in the extraction: once for the leg, or once for each passenger's
            // line.
            if (newLeg || !oncePerLeg) tally.addTime(figures.minutes(line));
            tally.addLine(line, figures.amount(line));
            pages.print(line);
            above = line;
        }
        pages.endGroup(tally.totals(), number > lines.count());
    }
    return true;
}

/// False when there is no text to show.
bool writeReport(OpsTally& program, const Selection& selection) {
    WorkRecords<Line> lines(program, "TEMP.RPT");
    const OldPaxTotals all = oldPaxExtract(program, selection, lines);
    if (lines.count() == 0) {
        noRecords(program.console);
        program.console.clear();
        return false;
    }
    // Built from the same selection and widths as the one the extraction used; otherwise the sort
    // and group keys would cut the department field in the wrong place.
    const OldGrouping grouping(selection, program.settings.company.paxWidths);
    if (!lines.sortOn(grouping.sortKey())) return false;

    showBusy(program.console, "WRITING PAX SUMMARY REPORT...");
    OldPages pages(program, selection, grouping);
    if (!printGroups(program, lines, grouping.groupKey(), timesOncePerLeg(selection), pages)) return false;
    // The extraction counts trips and legs before it looks at departments, so under a department
    // filter these totals would take in flights of others.
    if (isBlank(selection.deptFilter)) pages.allDepartments(all);
    pages.finish();
    return true;
}

}  // namespace

bool oldPaxSummary(OpsTally& program, const Selection& selection) {
    try {
        if (!writeReport(program, selection)) return false;
    } catch (const DiskError& error) {
        // The extraction throws this code itself when the work file nears the free space. Other
        // disk errors go on to the caller.
        if (error.code() != DosError::DiskFull) throw;
        program.console.printLine(messageRow, Clr::Error, " INSUFFICIENT DISK SPACE TO COMPILE THIS REPORT");
        program.console.anyKeyWait();
        return true;
    }
    showReport(program, columnsOf(program.settings.company).width);
    return true;
}

}  // namespace kova
