/*
 * Takes a passenger report from the selection to its writer. paxSummary asks for a selection, the
 * records of its aircraft are gathered into one PaxWork, and the report kind decides which part of
 * that work is handed on. The bool results steer the loop: true ends it, false asks for another
 * selection.
 */
#include "reports/passengers/pax_summary.h"

#include <optional>

#include "reports/passengers/extraction.h"
#include "reports/passengers/old_summary.h"
#include "reports/passengers/sifl_summary.h"
#include "reports/passengers/summary_groups.h"
#include "reports/passengers/survey.h"
#include "reports/selection/prompts.h"

namespace kova {
namespace {

/// False when the user has pressed Esc.
bool extractAll(OpsTally& program, const Selection& selection, PaxWork& work) {
    showBusy(program.console, "EXTRACTING PAX INFORMATION...");
    for (const AircraftRec& aircraft : selection.aircraft) {
        if (aircraft.isBlank(AircraftRec::registration)) continue;
        workingAcft(program.console, aircraft[AircraftRec::registration]);
        if (!paxExtract(program, selection, aircraft, work)) return false;
    }
    return true;
}

/// False when the user is to make another selection.
bool report(OpsTally& program, const Selection& selection) {
    PaxWork work(program);
    // Esc during the extraction counts as done, so paxSummary ends and the lines gathered so far
    // are dropped. Finding nothing returns false instead, which brings the selection back.
    if (!extractAll(program, selection, work)) return true;
    if (work.empty()) {
        noRecords(program.console);
        return false;
    }
    switch (selection.reptKind) {
    case ReptKind::PassengerSurvey: paxSurvey(program, selection, work.travels); break;
    case ReptKind::SiflSummary: siflSummary(program, selection, work.lines); break;
    default: groupedSummary(program, selection, work); break;
    }
    return true;
}

}  // namespace

void paxSummary(OpsTally& program, ReptKind kind, std::string_view reptTitle) {
    // The old-format option applies to the passenger summary alone; the survey and the SIFL
    // summary go through report whatever it says.
    const bool oldFormat =
        kind == ReptKind::PassengerSummary && program.settings.company.option(ReportOptions::rptOldPax);
    while (const std::optional<Selection> selection =
               reptSelect(program, kind, reptTitle, Grouping::CompanyAndDepartment)) {
        if (oldFormat ? oldPaxSummary(program, *selection) : report(program, *selection)) return;
    }
}

}  // namespace kova
