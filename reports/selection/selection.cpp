/*
 * Leads the user through the screens of a selection as a small state machine. Each step shows one
 * screen, stores its answer in the shared selection_ and turns the key that left it into the next
 * step, until Done or Quit. The kind of report decides which screens follow the period. Done
 * returns the selection and Quit returns nothing.
 */
#include "reports/selection/selection.h"

#include <utility>

#include "reports/selection/item_choice.h"
#include "reports/selection/option_screens.h"
#include "reports/selection/period_entry.h"

namespace kova {
namespace {

// Done and Quit have no screen; they end the loop in run().
enum class Step { Aircraft, Period, LegTypes, Passengers, Format, Cities, Done, Quit };

/// Where the key that left a screen leads.
Step after(Key key, Step next, Step back) {
    if (key == Key::F10) return Step::Quit;
    // F1, F3 and other keys all lead on, so a screen must store what its key means before this is
    // called.
    return key == Key::F5 ? back : next;
}

/// The screens of one selection. Each keeps its answers when the user comes back to it.
class SelectionSteps {
public:
    SelectionSteps(OpsTally& program, std::string_view title, Selection start)
        : program_(program), title_(title), selection_(std::move(start)) {}

    std::optional<Selection> run() {
        Step step = Step::Aircraft;
        while (step != Step::Done && step != Step::Quit) step = take(step);
        program_.console.cursorOff();
        return step == Step::Done ? std::optional(selection_) : std::nullopt;
    }

private:
    Step take(Step step) {
        switch (step) {
        case Step::Aircraft: return aircraft();
        case Step::Period:
            return after(periodEntry(program_, title_, selection_), afterPeriod(), Step::Aircraft);
        case Step::LegTypes: return legTypes();
        case Step::Passengers: return passengers();
        case Step::Format: return after(formatSel(program_.console, selection_), Step::Done, beforeFormat());
        case Step::Cities: return after(cityEntry(program_, selection_), Step::Done, Step::Period);
        default: return step;
        }
    }

    Step aircraft() {
        const Key key = selectAircraft(program_, title_, chosenAircraft_);
        // Built anew on each visit, so coming back and choosing again doesn't add the same
        // aircraft twice.
        selection_.aircraft.clear();
        // F3 takes the whole table without touching chosenAircraft_, so the user's own picks are
        // still there on a later visit.
        for (const TableRow& row : key == Key::F3 ? allAircraft() : chosenAircraft_) {
            if (const auto record = row.as<AircraftRec>(); record.isSet()) {
                selection_.aircraft.push_back(record);
            }
        }
        // Nothing comes before this screen, so F5 shows it again.
        return after(key, Step::Period, Step::Aircraft);
    }

    std::vector<TableRow> allAircraft() const {
        std::vector<TableRow> all(program_.aircraft.count());
        // Table rows count from 1, unlike the vector.
        for (int number = 1; TableRow & row : all) row = program_.aircraft.row(number++);
        return all;
    }

    /// Where the format is still to be asked for, only that screen can quit.
    Step legTypes() {
        const Key key = legTypeSel(program_, selection_);
        if (key != Key::F5 && offersFormats(company())) return Step::Format;
        return after(key, Step::Done, Step::Period);
    }

    Step passengers() {
        const Key key = selectPassengers(program_, title_, selection_.range, chosenPassengers_);
        std::vector<std::string> codes;
        for (const TableRow& row : chosenPassengers_) codes.emplace_back(program_.passengers.key(row.bytes));
        // Only F1 hands over a list. After F3 there is none, which reports read as all passengers,
        // and the picks stay in chosenPassengers_ for a later visit.
        selection_.passengers = key == Key::F1 ? std::optional(std::move(codes)) : std::nullopt;
        const bool asksFormat = kind() == ReptKind::PassengerSummary && offersFormats(company());
        return after(key, asksFormat ? Step::Format : Step::Done, Step::Period);
    }

    // Department utilization goes on to leg types, a trip summary to cities and the three
    // passenger kinds to their list. For the rest, such as operations, the period is the last
    // question.
    Step afterPeriod() const {
        if (kind() == ReptKind::DepartmentUtilization) return Step::LegTypes;
        if (kind() == ReptKind::TripSummary) return Step::Cities;
        return listsPassengers(kind()) ? Step::Passengers : Step::Done;
    }

    // F5 on the format screen leads to the passenger list only for a passenger summary without
    // rptOldPax, and otherwise to the period.
    Step beforeFormat() const {
        const bool newSummary =
            kind() == ReptKind::PassengerSummary && !company().option(ReportOptions::rptOldPax);
        return newSummary ? Step::Passengers : Step::Period;
    }

    ReptKind kind() const { return selection_.reptKind; }
    const Company& company() const { return program_.settings.company; }

    OpsTally& program_;
    std::string_view title_;
    // The one object that the screens write into, in whatever order the user visits them.
    Selection selection_;
    std::vector<TableRow> chosenAircraft_;
    std::vector<TableRow> chosenPassengers_;
};

/// A selection of which nothing has been asked yet.
Selection selectInit(ReptKind kind, Grouping grouping, const PaxWidths& widths) {
    return {.reptKind = kind,
            .compFilter = blanks(widths.company),
            .deptFilter = blanks(widths.department),
            .grouping = grouping};
}

}  // namespace

std::optional<Selection> reptSelect(OpsTally& program, ReptKind kind, std::string_view reptTitle,
                                    Grouping grouping) {
    return SelectionSteps(program, reptTitle, selectInit(kind, grouping, program.settings.company.paxWidths))
        .run();
}

}  // namespace kova
