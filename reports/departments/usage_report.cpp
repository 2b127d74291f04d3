/*
 * Prints the department utilization report and exports the same figures. deptUtilRpt asks for the
 * selection and the SIFL choice, has gatherUsage add everything up, and only then builds a
 * UsagePages, whose write() sends rows, subtotals, grand totals and footer to a PageWriter. The
 * printing steps raise out_.lineCount by hand and pageHead sets it anew, so a step that printed
 * without counting would upset the page breaks. The company's wide options settle the width, both
 * for writing the report and for showing it.
 */
#include "reports/departments/usage_report.h"

#include <utility>

#include "reports/common/page_writer.h"
#include "reports/departments/spreadsheet_file.h"
#include "reports/departments/usage.h"
#include "reports/selection/prompts.h"

namespace kova {
namespace {

// Each width takes in a group of the columns in End: 65 reaches past countShare at 64, 79 ends
// with hoursShare and 104 with chargeShare. Moving one of those columns may call for a new width.
constexpr int basicWidth = 65;
constexpr int widthWithHours = 79;
constexpr int fullWidth = 104;

// The lines that footer() prints, blank ones included: a blank, four figures, a blank, the SIFL
// sentence and a last blank make 8.
constexpr int footerLines = 8;

/// The column in which each figure of a line ends.
struct End {
    static constexpr int count = 19;
    static constexpr int average = 25;
    static constexpr int passengers = 31;
    static constexpr int paxDistance = 42;
    static constexpr int paxShare = 49;
    static constexpr int distanceShare = 57;
    static constexpr int countShare = 64;
    static constexpr int hours = 72;
    static constexpr int hoursShare = 79;
    static constexpr int charges = 95;
    static constexpr int chargeShare = 104;
};

/// From the hours on, a subtotal's figures stand this much further left.
constexpr int subtotalShift = 2;

// The second option counts only when the first is set: rptDeptWide2 alone still gives 65 columns,
// while both give 104.
int widthOf(const Company& company) {
    if (!company.option(ReportOptions::rptDeptWide1)) return basicWidth;
    return company.option(ReportOptions::rptDeptWide2) ? fullWidth : widthWithHours;
}

// The underscore makes the percent sign a literal character of the pattern.
std::string shareText(double share) {
    return printUsing("###.#_%", {share});
}

// Keeps references to the settings, the selection and the figures, so all three must outlive it.
// One object writes one report, since write() ends by closing out_.
class UsagePages {
public:
    UsagePages(OpsTally& program, const Selection& selection, const DepartmentUsage& all)
        : settings_(program.settings),
          selection_(selection),
          all_(all),
          out_(program, selection, widthOf(program.settings.company)) {}

    // The first head is asked for outright, because breakIfFull prints one only when a page has
    // filled up.
    void write(bool withSifl) {
        pageHead();
        departments();
        grandTotals();
        footer(withSifl);
        breakIfFull();
        out_.acftList();
        out_.close();
    }

private:
    void departments() {
        // Adds up the rows printed since the last subtotal.
        Usage ofCompany;
        for (auto row = all_.rows.begin(); row != all_.rows.end();) {
            const DepartmentRow& printed = *row++;
            departmentLine(printed);
            breakIfFull();
            if (selection_.grouping != Grouping::CompanyAndDepartment) continue;
            ofCompany += printed.usage;
            // A subtotal is due after the last row or when the next row has another company; the
            // end is tested first, as row must not be dereferenced there. Companies A, A, B give
            // subtotals after the second and third rows. Rows of one company must stand together,
            // or it would be subtotalled more than once.
            if (row == all_.rows.end() || row->company != printed.company) {
                subtotal(printed.company, std::exchange(ofCompany, {}));
            }
        }
    }

    void departmentLine(const DepartmentRow& row) {
        const UsageShares shares = all_.sharesOf(row.usage);
        FigureRow line(row.name, out_.rptWidth);
        line.add(End::count, decimalText(row.usage.count));
        addPassengers(line, row.usage, shares);
        line.add(End::countShare, shareText(shares.count));
        addHoursAndCharges(line, row.usage, shares.hours);
        line.add(End::chargeShare, printUsing("###.##_%", {shares.charges}));
        out_.text(line.text()).line(" ");
        ++out_.lineCount;
    }

    // Gives no count, count share or charge share. The shift applies to the hours, their share and
    // the charges, so the hours end in column 70 instead of 72.
    void subtotal(std::string_view company, const Usage& usage) {
        const UsageShares shares = all_.sharesOf(usage);
        FigureRow line(join(company, " TOTALS"), out_.rptWidth);
        addPassengers(line, usage, shares);
        addHoursAndCharges(line, usage, shares.hours, subtotalShift);
        out_.line(repeated('-', fullWidth)).line(line.text()).line(repeated('-', fullWidth)).line(" ");
        out_.lineCount += 4;
    }

    void grandTotals() {
        FigureRow line("TOTALS", out_.rptWidth);
        line.add(End::count, decimalText(all_.total.count));
        // addPassengers reads only these two shares, so the others can stay at 0.
        addPassengers(line, all_.total, {.passengers = 100, .paxDistance = 100});
        addHoursAndCharges(line, all_.total, 100);
        breakIfFull();
        out_.line(repeated('=', fullWidth)).line(line.text()).line(repeated('=', fullWidth));
        out_.lineCount += 4;
    }

    static void addPassengers(FigureRow& line, const Usage& usage, const UsageShares& shares) {
        line.add(End::average, averageText(usage));
        line.add(End::passengers, decimalText(usage.passengers));
        line.add(End::paxDistance, paxDistanceText(usage));
        line.add(End::paxShare, shareText(shares.passengers));
        line.add(End::distanceShare, shareText(shares.paxDistance));
    }

    void addHoursAndCharges(FigureRow& line, const Usage& usage, double hoursShare, int shift = 0) const {
        line.add(End::hours - shift, timeText(usage.minutes));
        line.add(End::hoursShare - shift, shareText(hoursShare));
        line.add(End::charges - shift, printUsing("$$,###,###.##", {usage.charges}));
    }

    void footer(bool withSifl) {
        const ActualTotals& actual = all_.actual;
        // Asks for room for the whole block, so that the footer is not split between two pages.
        breakIfFull(footerLines);
        out_.line();
        out_.text("Actual Total Distance Flown: ").pattern("#######", {actual.distance}).endLine();
        out_.text("Actual Total Time Flown: ").line(timeText(actual.minutes));
        out_.text("Actual Total Legs Flown: ").number(actual.legs).endLine();
        out_.text("Number of Logsheets Examined: ").number(actual.logsheets).endLine();
        out_.line();
        out_.line(join("*****This Report Does ", withSifl ? "" : "NOT ", "Include SIFL Charges.*****"))
            .line();
        out_.lineCount += footerLines;
    }

    void breakIfFull(int more = 0) {
        if (out_.full(more)) pageHead();
    }

    void pageHead() {
        out_.formFeed();
        out_.shortPageHead(join("AIRCRAFT UTILIZATION BY ", all_.keyCaption),
                           roundToInt(out_.rptWidth / 2.0 - 17), out_.rptWidth - 7);
        // The leg type lines below add to this: a page that names three types starts its rows at a
        // count of 12, one for all types at 10.
        out_.lineCount = 9;
        if (!contains(selection_.legMask, '0')) {
            legTypeLine("ALL LEG TYPES");
        } else {
            for (int type = 1; type <= legTypeCount; ++type) {
                // Leg types are numbered from 1 and the mask's characters from 0, so type 3 is at
                // index 2. The mask needs a character for each type up to legTypeCount.
                if (selection_.legMask[type - 1] == '1') legTypeLine(settings_.legTypes.legTypeName(type));
            }
        }
        columnTitles();
    }

    void legTypeLine(std::string_view name) {
        const std::string text = join("** ", trim(name), " **");
        out_.at(out_.centred(text)).line(text);
        ++out_.lineCount;
    }

    void columnTitles() {
        const DistUnit unit = settings_.company.distUnit;
        const std::string_view basis = settings_.company.countsLogsheets() ? "TRIPS" : "LEGS ";
        out_.line(repeated('-', fullWidth));
        out_.at(15).line("DEPT   AVG.  NO.  PAX-        % OF   %PAX-  % OF     HOURS   % OF");
        // Each & takes its text at full length, so the columns stay in line only while the
        // captions are padded: keyCaption to 10 characters and the basis to 5, hence the space in
        // "LEGS ". The next call completes the same printed line.
        out_.pattern("&    &  &  PAX  &  PAX    &   &", {all_.keyCaption, basis, distHeading(unit),
                                                         paxDistanceCaption(unit), distHeading(unit), basis});
        out_.line("    FLOWN  HOURS         CHARGES  %CHARGE");
        out_.text("----------    -----  ----  ---- ----------  ----   -----  -----");
        out_.line("   ------  -----      ----------  -------").line(" ");
    }

    std::string timeText(std::int64_t minutes) const { return out_.timeText(hoursOf(minutes), 8); }

    const ReportSettings& settings_;
    const Selection& selection_;
    const DepartmentUsage& all_;
    PageWriter out_;
};

void tooManyDepartments(Console& console) {
    console.printLine(messageRow, Clr::Error,
                      " NUMBER OF DEPARTMENTS EXCEEDS MAXIMUM OF " + decimalText(maxDepartments));
    console.beep();
    console.anyKeyWait();
}

}  // namespace

void deptUtilRpt(OpsTally& program, std::string_view reptTitle) {
    const std::optional<Selection> selection =
        reptSelect(program, ReptKind::DepartmentUtilization, reptTitle);
    if (!selection) return;
    const bool withSifl = siflAsk(program.console);
    const std::optional<DepartmentUsage> all = gatherUsage(program, *selection, withSifl);
    // Leaves before anything is written or exported.
    if (!all) return tooManyDepartments(program.console);

    showBusy(program.console, "WRITING UTILIZATION REPORT...");
    // write() closes the report, so it is complete before showReport is called.
    UsagePages(program, *selection, *all).write(withSifl);
    exportUsage(program, *all);
    showReport(program, widthOf(program.settings.company));
}

}  // namespace kova
