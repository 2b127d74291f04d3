/*
 * Prints the tables of totals for the summary's groups, then the list of SIFL charges. paxTotalPut
 * prints a group's totals and stores them; chgSumAll and chgSumDept read the stored records back,
 * so they are complete only once the last group has been put. Rows of these tables get their
 * figures from printFigures, which lines them up on figureColumns. Lines are counted by hand in
 * the lineCount of the shared PaxPages, so a change to what is written needs the same change to
 * the count.
 */
#include "reports/passengers/summary_totals.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "reports/common/lookups.h"
#include "reports/passengers/charge_totals.h"

namespace kova {
namespace {

/// Columns count from the left margin.
constexpr int nameColumn = 7;
constexpr int tableWidth = 78;

struct FigureColumn {
    int column;
    int width;
    std::string_view upperTitle;
    std::string_view lowerTitle;  ///< empty for the unit of distance
    int ruleLength;
};

// One blank column separates neighbours. The last ends at 66 + 12 = 78, which has to stay equal to
// tableWidth, because printFigures places the row by that edge.
constexpr std::array<FigureColumn, 6> figureColumns{{
    {35, 4, "NO.", "LEGS", 4},
    {40, 4, "AVG", "", 4},
    {45, 4, "NO.", "PAX", 4},
    {50, 7, "PAX", "MILES", 6},
    {58, 7, "LEG", "TIME", 7},
    {66, 12, "TOTAL", "CHARGES", 12},
}};

/// Ends a row with its figures. Those that are too wide for their columns take room from the name, so that
/// the charges always end at the table's edge.
void printFigures(PaxPages& out, const ChargeTotals& totals, int average, double paxDistance) {
    // In the order of figureColumns, since the index picks the column.
    const std::array<std::string, figureColumns.size()> figures{
        decimalText(totals.legs),
        decimalText(average),
        decimalText(totals.passengers),
        decimalText(std::floor(paxDistance)),
        out.timeText(hoursOf(totals.minutes), 1),
        trim(dolDec(totals.charges, figureColumns.back().width, out.money).text),
    };
    const int start = figureColumns.front().column;
    std::string row;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        if (i > 0) row += ' ';
        // Pads up to the column's end, counted from the start of the row: the second figure gets
        // 40 + 4 - 35 - 5 = 4 characters. One that is too wide first uses up blanks before the
        // figures that follow, and only the rest lengthens the row.
        row += padLeft(figures[i], figureColumns[i].column + figureColumns[i].width - start - lengthOf(row));
    }
    // A row of the normal 43 characters starts at column 35, one of 45 at column 33.
    out.indent(tableWidth - lengthOf(row)).line(row);
}

int averageLeg(const ChargeTotals& totals) {
    return roundToInt(ratio(totals.legDistance, totals.legs));
}

/// The figures of a department, or of all up to it. No average is given for what belongs to none.
void printDepartmentFigures(PaxPages& out, const ChargeTotals& totals, std::string_view key) {
    // printFigures drops fractions, so the added half rounds to the nearest unit: 1234.6 becomes
    // 1235.1 and prints as 1235.
    printFigures(out, totals, isBlank(key) ? 0 : averageLeg(totals), totals.paxDistance + 0.5);
}

/// Where the last column of the SIFL list begins; before it a wide page has room for a name.
int siflKeyColumn(const PaxPages& out) {
    return out.wide() ? 85 : 64;
}

void siflChgHead(PaxPages& out) {
    constexpr std::string_view title = "SIFL CHARGES THIS PERIOD";
    out.line().line();
    out.indent().line(title);
    out.rule(lengthOf(title));
    // The spacing puts the titles at columns 0, 10, 38, 43, 48 and 57, where
    // SiflChargeLines::print places its items; move both together.
    out.indent().text("DATE      PASSENGER                   FROM TO   AMOUNT   ");
    out.text(out.wide() ? "CHARGE TO" : "CHARGE");
    out.indent(siflKeyColumn(out)).line("DEPT/COMPANY");
    out.indent().text("--------  --------------------------- ---- ---- -------- ");
    out.text(out.wide() ? "---------------------------" : "------");
    out.indent(siflKeyColumn(out)).line("--------------");
    out.lineCount += 6;
}

/// Writes the lines of SIFL charges, with the passengers' names.
class SiflChargeLines {
public:
    SiflChargeLines(OpsTally& program, PaxPages& out) : out_(out), passengers_(program.passengers) {}

    void print(const SiflWorkRec& charge) {
        const std::string_view passenger = charge[SiflWorkRec::passenger];
        const std::string_view chargeTo = charge[SiflWorkRec::chargeTo];
        out_.indent().text(out_.dateText(charge[SiflWorkRec::dateKey]));
        out_.indent(10).text(passengers_.nameOr(passenger, passenger));
        out_.indent(38).text(charge[SiflWorkRec::from]);
        out_.indent(43).text(charge[SiflWorkRec::to]);
        out_.indent(48).text(dolDecText(charge.amount(SiflWorkRec::charge), chargeWidth, out_.money).text());
        // A narrow page has only the 7 columns from 57 to 63 for this, too few for a name, so it
        // shows the code.
        out_.indent(57).text(out_.wide() ? passengers_.nameOr(chargeTo, chargeTo) : chargeTo);
        out_.indent(siflKeyColumn(out_)).line(charge[SiflWorkRec::chargeToKey]);
        ++out_.lineCount;
    }

private:
    PaxPages& out_;
    PassengerLookups passengers_;
};

}  // namespace

ChargeSummaries::ChargeSummaries(OpsTally& program, PaxPages& out)
    : out_(out),
      groups_(program, "TEMP.SUM"),
      pagePerGroup_(program.settings.company.option(ReportOptions::rptChgSum)) {}

void ChargeSummaries::paxTotalPut(const ChgSumRec& group, std::string_view groupCaption) {
    constexpr int lastLineAboveFoot = 50;
    groups_.append(group);
    // Stays set once a requester or an authorizer has come; chgSumDept prints nothing without it.
    anyParty_ = anyParty_ || !group.isBlank(ChgSumRec::groupPassenger);

    out_.breakIfFull(8);
    out_.line();
    // Blank lines push the totals down the page. From a count of 40, ten are written and the count
    // ends at 51; its last step stands for the blank line written just before.
    if (pagePerGroup_) {
        while (++out_.lineCount <= lastLineAboveFoot) out_.line();
    }
    chgSumDeptHead(join("TOTALS FOR ", groupCaption));
    groupRow(group);
    closingRule();

    if (!pagePerGroup_) out_.rule(out_.rptWidth - out_.lMargin - 1);
    out_.line();
    out_.lineCount += 2;
    if (pagePerGroup_ || out_.full()) out_.paxPageHead();
}

void ChargeSummaries::chgSumDept() {
    if (!anyParty_) return;
    const auto heading = [&] {
        out_.line().line();
        chgSumDeptHead(join("SUMMARY OF CHARGES BY ", nameTitle(), "/REQUESTERS/AUTHORIZERS"));
    };
    out_.breakIfFull(8);
    heading();
    for (int number = 1; number <= groups_.count(); ++number) {
        groupRow(groups_.get(number));
        if (!pagePerGroup_ && out_.breakIfFull()) heading();
    }
    closingRule();
}

void ChargeSummaries::chgSumAll() {
    out_.breakIfFull(7);
    chgSumAllHead();
    std::string key;
    ChargeTotals department;
    ChargeTotals all;
    // Closes a department: prints its sums under the current key, adds them to those of the whole
    // report and starts the next from fresh totals.
    const auto departmentRow = [&] {
        out_.indent(nameColumn).text(trimRight(out_.departments.name(key)));
        printDepartmentFigures(out_, department, key);
        all += std::exchange(department, {});
    };
    for (int number = 1; number <= groups_.count(); ++number) {
        const ChgSumRec group = groups_.get(number);
        if (out_.breakIfFull()) chgSumAllHead();
        // Groups are summed together only while the same key follows itself. With keys A, A, B,
        // the third group prints A's row, and B's is left to the call after the loop. The first
        // group has no department before it to close.
        if (number > 1 && group[ChgSumRec::chargeToKey] != key) {
            departmentRow();
            ++out_.lineCount;
        }
        key = group[ChgSumRec::chargeToKey];
        department += totalsOf(group);
    }
    if (groups_.count() > 0) departmentRow();
    out_.rule(tableWidth);
    out_.indent().text("TOTALS:");
    printDepartmentFigures(out_, all, key);
}

std::string_view ChargeSummaries::nameTitle() const {
    return out_.departments.byCompany() ? "COMPANY" : "NAME/DEPARTMENT";
}

void ChargeSummaries::chgSumDeptHead(std::string_view title) {
    out_.indent().line(title);
    out_.rule(tableWidth);
    figureTitles("ID", nameTitle(), ChgSumRec::name.width);
}

void ChargeSummaries::chgSumAllHead() {
    const bool byCompany = out_.departments.byCompany();
    const std::string title = join("SUMMARY OF CHARGES BY ALL ", byCompany ? "COMPANIES" : "DEPARTMENTS");
    out_.line().line();
    out_.indent().line(title);
    out_.rule(lengthOf(title));
    figureTitles("", byCompany ? "COMPANY" : "DEPARTMENT", ChgSumRec::chargeToKey.width);
}

/// The last three lines of a heading, which is counted as a whole here.
void ChargeSummaries::figureTitles(std::string_view id, std::string_view name, int nameWidth) {
    for (const FigureColumn& figure : figureColumns) out_.indent(figure.column).text(figure.upperTitle);
    out_.endLine();

    out_.indent().text(id);
    out_.indent(nameColumn).text(name);
    for (const FigureColumn& figure : figureColumns) {
        out_.indent(figure.column).text(figure.lowerTitle.empty() ? out_.unitName() : figure.lowerTitle);
    }
    out_.endLine();

    if (!id.empty()) out_.indent().text(repeated('-', ChgSumRec::groupPassenger.width));
    out_.indent(nameColumn).text(repeated('-', nameWidth));
    for (const FigureColumn& figure : figureColumns) {
        out_.indent(figure.column).text(repeated('-', figure.ruleLength));
    }
    out_.endLine();
    // Besides the three lines written here, this counts the two blank lines, the title and the
    // rule that chgSumDept and chgSumAllHead write first.
    out_.lineCount += 7;
}

void ChargeSummaries::groupRow(const ChgSumRec& group) {
    const ChargeTotals totals = totalsOf(group);
    // A blank passenger code marks a department, whose name is looked up by its key; other groups
    // bring their name in the record.
    const bool isDepartment = group.isBlank(ChgSumRec::groupPassenger);
    out_.indent().text(group[ChgSumRec::groupPassenger]);
    out_.indent(nameColumn)
        .text(trimRight(isDepartment ? out_.departments.name(group[ChgSumRec::chargeToKey])
                                     : group[ChgSumRec::name]));
    printFigures(out_, totals, averageLeg(totals), totals.paxDistance);
    ++out_.lineCount;
}

void ChargeSummaries::closingRule() {
    out_.rule(tableWidth);
    ++out_.lineCount;
}

void siflChgPrt(OpsTally& program, PaxPages& out, const WorkRecords<SiflWorkRec>& charges) {
    if (charges.count() == 0) return;
    out.breakIfFull(7);
    siflChgHead(out);
    SiflChargeLines lines(program, out);
    // Esc only ends the loop: what has been printed stays, and groupedSummary goes on to finish
    // and show the report.
    for (int number = 1; number <= charges.count() && !program.console.escapeTyped(); ++number) {
        lines.print(charges.get(number));
        if (out.breakIfFull(7)) siflChgHead(out);
    }
}

}  // namespace kova
