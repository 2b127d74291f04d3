/*
 * Produces the trip sheet as a report file and then prints it or opens it in the viewer. tripSheet
 * sets up the screen and handles disk errors, while a SheetRun carries one sheet through: it works
 * out the figures when constructed, writes the legs and summaries, finishes the pages and delivers
 * the file. The company's choice of direct printing is read once and decides whether the printer
 * is checked first, whether the user is asked about new pages, and where the file goes.
 */
#include "flightlog/tripsheet/trip_sheet.h"

#include "flightlog/prompts.h"
#include "flightlog/tripsheet/sheet_pages.h"
#include "toolkit/output/viewer.h"
#include "toolkit/values/times.h"

namespace kova {
namespace {

/// One sheet, from its figures to the printer or the viewer.
class SheetRun {
public:
    // The members are initialised in the order of their declarations, and program_ must come
    // before the members read from it. The time stamp is taken once, so the .RPT, .FLT and .BUF
    // files of a run share one stem.
    explicit SheetRun(const Logsheet& sheet)
        : sheet_(sheet),
          program_(sheet.program),
          console_(program_.console),
          direct_(program_.company.printSheetDirectly),
          stem_('T' + timeStamp(console_.now())),
          figures_(sheetFigures(sheet)) {}

    void run() {
        if (direct_) {
            // The printer is checked before any file is written, so giving up here leaves nothing
            // to undo.
            if (!program_.station.printer.chkPrt(statusRow, Clr::Status)) return;
            console_.clear();
        }
        console_.cursorOff();
        console_.printLine(statusRow, Clr::Status,
                           "Please Standby Building Report...Press <ESC> to Terminate");
        SheetPages pages(sheet_, fileName());
        // Only a printer given up ends the run here. A sheet stopped with Escape is still finished
        // and delivered with the legs written so far, though without summaries.
        if (write(pages) == Progress::PrinterGivenUp) return;
        pages.finish(direct_);
        if (!figures_.hasPassengers()) flogMsg(console_, "No Passengers were found for any legs", messageRow);
        deliver();
    }

private:
    enum class Progress { Written, Stopped, PrinterGivenUp };

    std::string fileName() const { return stem_ + ".RPT"; }

    Progress write(SheetPages& pages) {
        // The account file lives only as long as this function, so it is closed out on every
        // return, before the sheet is delivered.
        FlightFile accounts(console_, program_.files, stem_ + ".FLT", figures_);
        for (int legNo = 1; legNo <= sheet_.trip.legCount(); ++legNo) {
            // Escape is looked at between legs, so no leg is cut in half. Stopping before leg 3
            // leaves legs 1 and 2.
            if (console_.escapeTyped()) return Progress::Stopped;
            if (!makeRoomForLeg(pages, legNo)) return Progress::PrinterGivenUp;
            writeLeg(pages, sheet_, figures_, legNo);
        }
        pages.tripSheetFoot();
        writeSummaries(pages, sheet_.trip, figures_, accounts);
        return Progress::Written;
    }

    /// At the printer, the user sees the page so far and may start another. False when it is given up.
    bool makeRoomForLeg(SheetPages& pages, int legNo) {
        const int passengers = figures_.leg(legNo).passengers;
        // The first leg and legs without passengers never raise the question.
        const bool asks = direct_ && legNo > 1 && passengers > 0;
        if (asks && !pages.printPart()) return false;
        // A yes starts a page without checking the room. After a no, or when nothing was asked, a
        // page still starts if the leg's passengers would not fit. The foot must close the old
        // page before the new head is written.
        if ((asks && ynPrompt(console_, "Start new page now? ")) || !pages.hasRoomForLeg(passengers)) {
            pages.tripSheetFoot();
            pages.tripSheetHead();
        }
        return true;
    }

    void deliver() {
        Printer& printer = program_.station.printer;
        if (direct_) {
            printer.prtFile(fileName());
            return;
        }
        reptDisp(console_, program_.files, printer,
                 {.report = fileName(),
                  .scratch = stem_ + ".BUF",
                  .width = compressedPrintWidth,
                  .fileOutput = FileOutput::Trimmed});
    }

    const Logsheet& sheet_;
    TripKeep& program_;
    Console& console_;
    bool direct_;
    std::string stem_;  ///< of the work files' names
    SheetFigures figures_;
};

}  // namespace

void tripSheet(const Logsheet& sheet) {
    Console& console = sheet.program.console;
    const Window screen(console, wholeScreen);
    console.printLine(statusRow, Clr::Status, "ASSEMBLING PASSENGER DATA ...");
    console.plsWait();
    try {
        SheetRun(sheet).run();
    } catch (const DiskError& error) {
        // The open trip may not have been saved yet, and must outlive a sheet that cannot be written.
        sheet.program.files.report(error);
    }
    // The run hides the cursor and can return early or fail with a disk error, so it is turned on
    // again here for all those ways out.
    console.cursorOn();
}

}  // namespace kova
