/*
 * Turns the passenger table into a paged text report in a work file, then hands that file to the
 * report viewer. The listing takes its column widths and the clock time once, at construction, so
 * every page carries the same stamp. Writing starts with a heading, then each record adds a line
 * to a running count, and that count decides when the next heading is due. The file is closed
 * before the viewer is given its name.
 */
#include "flightlog/databases/passenger_listing.h"

#include "toolkit/output/report_text.h"
#include "toolkit/output/viewer.h"
#include "toolkit/values/times.h"

namespace kova {
namespace {

using R = PassengerRec;

constexpr int listingWidth = 80;
constexpr int stampColumn = 65;
constexpr int firstLineOfPage = 9;

/// The texts of one line, and where each begins, counted from the left margin.
using Cells = std::array<std::string_view, 6>;
// Each rule in the heading ends one place short of the next offset, as 6 + 27 = 33 before 34. The
// last ends at 66 + 12 = 78, which leaves 2 of the 80 for the margin.
constexpr std::array cellOffsets{0, 6, 34, 49, 53, 66};

class PassengerListing {
public:
    PassengerListing(TripKeep& app, std::string_view workFile)
        : settings_(app.station.settings),
          widths_(app.company.paxWidths),
          now_(app.console.now()),
          out_(app.files, workFile) {}

    void write(const Table& passengers) {
        heading();
        for (int number = 1, count = passengers.count(); number <= count; ++number) {
            passengerLine(passengers.get<R>(number));
        }
        out_.close();
    }

private:
    // Where the day comes first, the paper is longer and narrower.
    int pageLength() const { return settings_.dayFirst() ? 62 : 57; }
    int leftMargin() const { return settings_.dayFirst() ? 1 : 2; }

    void heading() {
        constexpr std::string_view title = "Passenger Listing Report";
        out_.line().at((listingWidth - lengthOf(title)) / 2).text(title);
        out_.at(stampColumn).line("Date: " + settings_.today.todayShort);
        out_.at(stampColumn).line("Time: " + mid(timeOfDay(now_), 1, 5));
        out_.at(stampColumn).text("Page: ").number(++pageNo_).endLine();
        out_.line().line();
        line({"ID", "PASSENGER NAME", widths_.company > 0 ? "COMPANY/DEPT" : "DEPT", "KEY", "PHONE",
              "ALT PHONE"});
        const auto rule = [](int length) { return repeated('-', length); };
        line({rule(5), rule(27), rule(14), rule(3), rule(12), rule(12)});
        // Restarts the count at the first line below the heading. A heading that gains or loses a
        // line needs this constant changed with it.
        lineCount_ = firstLineOfPage;
    }

    void passengerLine(const R& passenger) {
        if (lineCount_ > pageLength()) {
            out_.control(settings_.prtCode.formFeed).endLine();
            heading();
        }
        // Without a company field the slash goes too, so that the department does not begin with
        // one.
        const std::string companyDept = join(passenger[R::company(widths_)], widths_.company > 0 ? "/" : "",
                                             passenger[R::department(widths_)]);
        line({passenger[R::code], passenger[R::name], companyDept, passenger[R::employeeClass],
              passenger[R::phone], passenger[R::alternatePhone]});
        ++lineCount_;
    }

    void line(const Cells& cells) {
        for (std::size_t cell = 0; cell < cells.size(); ++cell) {
            out_.at(leftMargin() + cellOffsets.at(cell)).text(cells.at(cell));
        }
        out_.endLine();
    }

    const Settings& settings_;
    PaxWidths widths_;
    LocalTime now_;
    ReportText out_;
    int pageNo_ = 0;
    int lineCount_ = 0;
};

}  // namespace

void paxList(TripKeep& app) {
    if (app.passengers.count() == 0) return;
    app.console.beep();
    app.console.printLine(statusRow, Clr::Status, "Building Passenger Listing");
    app.console.plsWait();

    const std::string stem = 'T' + timeStamp(app.console.now());
    const ReportView view{.report = stem + ".PRT",
                          .scratch = stem + ".BUF",
                          .width = listingWidth,
                          .fileOutput = FileOutput::Trimmed};
    PassengerListing(app, view.report).write(app.passengers);
    reptDisp(app.console, app.files, app.station.printer, view);
}

}  // namespace kova
