/*
 * Carries each of the two reports from the user's selection to the finished page. Both go through
 * assemble, which totals the stored summaries into three columns and hands them to the layout
 * function it was given. An abandoned selection ends the report before anything is totalled.
 */
#include "reports/periods/period_reports.h"

#include "reports/periods/cost_entry.h"
#include "reports/periods/period_layouts.h"
#include "reports/selection/prompts.h"

namespace kova {
namespace {

PeriodColumns periodTotals(OpsTally& program, const Selection& selection) {
    PeriodColumns columns;
    // The factors are worked out for each aircraft, since one may record fuel in gallons and
    // another in pounds, yet all add to the same columns.
    for (const AircraftRec& aircraft : selection.aircraft) {
        addSummaries(columns, selection.periods, readSummaries(program.files, aircraft),
                     unitFactors(program.settings.company, aircraft));
    }
    return columns;
}

void assemble(OpsTally& program, const Selection& selection, std::string_view title,
              void (*layOut)(PeriodSheet& sheet)) {
    showBusy(program.console, join("ASSEMBLING ", title));
    // The sheet keeps references to columns and selection, so both must outlive it.
    const PeriodColumns columns = periodTotals(program, selection);
    PeriodSheet sheet(program, selection, columns, title);
    layOut(sheet);
    sheet.close();
    showReport(program, PeriodSheet::width);
}

}  // namespace

void opsRpt(OpsTally& program, std::string_view reptTitle) {
    const auto selection = reptSelect(program, ReptKind::Operations, reptTitle);
    if (!selection) return;
    const bool single = selection->aircraft.size() == 1;
    // Must come before assemble, which then reads the costs just stored.
    if (single && !costEntry(program, selection->aircraft.front(), selection->periods.front())) return;
    assemble(program, *selection, "AIRCRAFT OPERATIONS REPORT", layOutOperations);
}

void utilRpt(OpsTally& program, std::string_view reptTitle) {
    const auto selection = reptSelect(program, ReptKind::Utilization, reptTitle);
    if (selection) assemble(program, *selection, "AIRCRAFT UTILIZATION REPORT", layOutUtilization);
}

}  // namespace kova
