/*
 * Follows the trip sheet to the viewer or the printer from each place that can ask for it: the
 * main menu, the modify menu, the save prompt and a direct call. With printSheetDirectly set, the
 * sheet goes to the printer after a question; otherwise it opens in the viewer. The tests also
 * check that refusing or stopping the printer does not prevent the save, that work files are
 * removed, and that the open trip stays unchanged.
 */
#include "flightlog/logsheet/entry/entry_screens.h"
#include "flightlog/logsheet/selection/log_select.h"
#include "tests/rig/page_printer.h"
#include "tests/trip_sheet/sheet_test.h"

namespace kova::test {
namespace {

using ::testing::EndsWith;

constexpr std::string_view tripTotal = "TOTAL CHARGE FOR THIS TRIP =    2000.00";

class SheetDelivery : public SheetTest {
protected:
    void openStoredTrip(LogMode mode) {
        // The trip has to be in the books before the selection screen can find it by date and
        // number.
        thereAndBack().save(app, "N100KV");
        start([this, mode] { logSelect(app, mode); });
        user.presses(Key::Enter).fills("5/10/90", "101");
    }

    void pressPAtTheSavePrompt() {
        enter(thereAndBack());
        start([this] { done = savePrompt(*sheet); });
        user.presses("P");
    }

    // Three records are the header and the two legs. The flag starts as false, so a prompt that
    // has not returned cannot pass for a save.
    bool saved() const { return finished() && done && aircraft->tripFile.lastRec() == 3; }
    bool workFilesAreGone() {
        // A size of 0 is what the test accepts as gone, for both the report text and its companion
        // file.
        return files.openWork("T101345.RPT").size() == 0 && files.openWork("T101345.FLT").size() == 0;
    }

    bool done = false;
};

TEST_F(SheetDelivery, FromTheMainMenu) {
    openStoredTrip(LogMode::TripSheet);
    EXPECT_THAT(viewed(), HasSubstr(tripTotal));
    user.presses(Key::F10);
    EXPECT_TRUE(finished());
    EXPECT_TRUE(workFilesAreGone());
}

TEST_F(SheetDelivery, FromTheModifyMenuWhichThenHasNothingToSave) {
    openStoredTrip(LogMode::Modify);
    user.presses("6", Key::Enter);
    EXPECT_THAT(viewed(), HasSubstr(tripTotal));
    user.presses(Key::F10);
    EXPECT_THAT(screen.text(), HasSubstr("Please Select Modify Option:"));
    user.presses("0", Key::Enter);
    EXPECT_THAT(screen.row(25), StartsWith(" Move Cursor to Aircraft Number"));
}

TEST_F(SheetDelivery, FromTheSavePromptBeforeTheSave) {
    pressPAtTheSavePrompt();
    EXPECT_THAT(viewed(), HasSubstr(tripTotal));
    user.presses(Key::F10);
    EXPECT_TRUE(saved());
}

TEST_F(SheetDelivery, ThePrinterGetsWhatTheViewerShowsOnce) {
    const std::string text = sheetOf(thereAndBack());
    user.presses(Key::F10);
    app.company.printSheetDirectly = true;
    startSheet();
    user.presses("Y");
    // Printing halts here after the first leg, whose last line is the department of ADAMS.
    // Answering N continues on the same page.
    EXPECT_THAT(screen.text(), HasSubstr("Start new page now?"));
    EXPECT_THAT(printed(), EndsWith("EXECUTIVE\n"));
    user.presses("N");
    EXPECT_TRUE(finished());
    // Nothing may be lost or repeated around the halt: the printer has the viewer's text plus one
    // closing form feed.
    EXPECT_EQ(printed(), text + "<FF>\n");
    EXPECT_TRUE(workFilesAreGone());

    printers.printed.clear();
    startSheet();
    user.presses("Y", "Y");
    // With a new page started, each of the two legs must still be printed once, now reaching page
    // 3.
    EXPECT_EQ(count(printed(), "SIGNATURE"), 2);
    EXPECT_EQ(count(printed(), "FROM:"), 2);
    EXPECT_THAT(printed(), HasSubstr("PAGE 3"));
}

TEST_F(SheetDelivery, TheTripIsSavedThoughThePrinterIsNotReady) {
    app.company.printSheetDirectly = true;
    pressPAtTheSavePrompt();
    user.presses("N");
    EXPECT_TRUE(saved());
    EXPECT_EQ(printed(), "");
}

TEST_F(SheetDelivery, TheTripIsSavedThoughThePrinterIsGivenUp) {
    app.company.printSheetDirectly = true;
    pressPAtTheSavePrompt();
    // The printer refuses once for lack of paper, and Esc then gives up instead of trying again.
    printers.refuse(PrinterStatus::outOfPaper, 1);
    user.presses("Y", Key::Esc);
    EXPECT_TRUE(saved());
    EXPECT_EQ(printed(), "");
    EXPECT_TRUE(workFilesAreGone());
}

TEST_F(SheetDelivery, EscLeavesWhatHasBeenWritten) {
    app.company.printSheetDirectly = true;
    enter(thereAndBack().leg("KTEB", "KORD", 620).passenger({"CLARK"}));
    startSheet();
    // Both keys are waiting before the printer gets to the question: N answers it, and Esc then
    // stops the sheet. The printer is still set back to normal and the page ejected.
    user.presses("Y").typesAhead(keyOf('N'), Key::Esc).waits(std::chrono::seconds(1));
    EXPECT_TRUE(finished());
    EXPECT_THAT(printed(), EndsWith("SALES\n<NORMAL><FF>\n"));
}

TEST_F(SheetDelivery, ATripWithoutPassengersIsShownAfterAWarning) {
    enter(newTrip().leg("KTEB", "KBED", 160).type(4).leg("KBED", "KTEB", 160));
    startSheet();
    EXPECT_EQ(screen.row(24), "No Passengers were found for any legs");
    user.presses(Key::Space);
    EXPECT_EQ(count(viewed(), "****NO CHARGES ASSESSED****"), 2);
}

TEST_F(SheetDelivery, ChangesNothingButLetsTheClientItMetBeCharged) {
    enter(thereAndBack().charged(ChargeBasis::Kilometre, "3", ChargeTo::Client, "ACME"));
    // Stale charges, and a client's leg whose charge record has been lost.
    sheet->trip.leg(1).record.set(TripLeg::flightTime, 200);
    sheet->trip.leg(2).record.blank(TripLeg::chargeRecord);
    // Takes the altered trip as the starting point, so that tripChanged reports only what the
    // sheet itself changes.
    sheet->markOpened({});
    app.company.quoteClients = false;
    console.printLine(10, Clr::Data, "the entry screen");

    startSheet();
    // The altered flight time of 200 means 2:00, so at 1000 an hour the leg of ADAMS costs 2000.
    // The sheet works this out anew instead of using the amount stored at entry.
    EXPECT_THAT(words(viewed()), HasSubstr("\nEXECUTIVE 2000.00\n"));
    user.presses(Key::F10);
    EXPECT_FALSE(sheet->tripChanged());
    EXPECT_TRUE(app.company.quoteClients) << "as on the passenger screen, for the rest of the run";
    EXPECT_EQ(screen.row(10), "the entry screen");
}

TEST_F(SheetDelivery, PrintsOnWholePagesOfAQueueForPlainText) {
    // The codes file must be in place before prtCodes reads it.
    data.write("PRTCODES", readFile(binDirectory() / "PRTCODES.TXT"));
    app.station.printer.prtCodes();
    sheetOf(thereAndBack());
    user.presses(Key::F3, "Y");
    expectWholePages(printers.printed[1], 2);
}

}  // namespace
}  // namespace kova::test
