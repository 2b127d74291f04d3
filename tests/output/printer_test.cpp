/*
 * Prints files through Printer and checks what arrives, what the user is told and whether the job
 * counts as a success. Most tests send to fake printers, which record the bytes for each printer
 * number and can refuse or stay busy on request; the last two run real shell commands and write
 * real files. The netPrintOn setting chooses between two ways to the printer, which differ in the
 * bytes they send, so several tests go through both.
 */
#include <cstdlib>

#include "tests/output/output_test.h"
#include "toolkit/platform/posix_printers.h"

namespace kova::test {
namespace {

using namespace std::string_literals;

class PrinterTest : public OutputTest {
protected:
    void startPrinting(std::string_view text) {
        writeWork("T094845.RPT", text);
        printers.printed.clear();
        // The flag keeps its old value until prtFile returns, so after a wait it means something
        // only together with finished().
        start([this] { printed = printer.prtFile("T094845.RPT"); });
    }

    /// Lets a real command take as long as it needs before the job goes on.
    void awaitCommand() {
        // Each time-out gives the job one more look at its command. The limit of 600 keeps a
        // command that hangs from hanging the test.
        for (int look = 0; look < 600 && !finished() && contains(screen.row(25), "Please Wait"); ++look) {
            terminal.timeOut();
        }
    }

    bool printed = false;
    PosixPrinters realPorts{data.path()};
    Printer realPrinter{console, files, realPorts, settings};
};

TEST_F(PrinterTest, WithoutACodeFileTheStandardStringsHoldAndNothingIsCreated) {
    // An old string must not outlive the reading of the codes, even when there is no file to read.
    settings.prtCode.boldOn = "stale";
    printer.prtCodes();
    EXPECT_EQ(settings.prtCode, PrinterCodes{});
    EXPECT_FALSE(data.has("PRTCODES") || data.has("PRTCODES."));
}

TEST_F(PrinterTest, TheFirstPrintersCodeFileHasNoNumber) {
    // The name may end in a dot or not. Each file is removed again, so that the second round finds
    // only its own.
    for (const char* name : {"PRTCODES", "PRTCODES."}) {
        data.write(name, codeFile({name}));
        printer.prtCodes();
        EXPECT_EQ(settings.prtCode.formFeed, name);
        std::filesystem::remove(data.path() / name);
    }
}

TEST_F(PrinterTest, AnotherPrinterCanBeChosenAndBringsItsOwnCodes) {
    settings.portTypes = "D1  1   ";
    settings.prtDevice = "LPT1:";
    data.write("PRTCODES.2", codeFile({"<FF>"}));

    start([this] { printed = printer.chkPrt(25, Clr::Status) && printer.prtOpen(80).linePrt("hello"); });
    EXPECT_EQ(screen.row(25), "PRINTER READY ? (Enter Y=Yes, N=No, 2=LPT2) :");
    // The 3 is not among the answers offered and is passed over; the 2 then switches both the
    // device and the codes.
    user.types("32");

    EXPECT_TRUE(printed);
    EXPECT_EQ(settings.prtDevice, "LPT2:");
    EXPECT_EQ(settings.prtCode.formFeed, "<FF>");
    EXPECT_EQ(printers.printed[2], "hello\r\n");
}

TEST_F(PrinterTest, AFileIsPrintedThroughTheDeviceOrThroughThePort) {
    // 132 columns fill one line. The control byte in front takes up no column, so only "yz" goes
    // over to the next line.
    const std::string full = "\x0F" + repeated('x', 132);
    startPrinting("one  \r\n\r\n" + full + "yz");
    EXPECT_TRUE(printed);
    EXPECT_EQ(printers.printed[1], "one\r\n\r\n" + full + "\r\nyz\r\n");

    // This way adds a zero byte after each line. The count of finished jobs below covers both
    // runs, because startPrinting() clears the text alone.
    settings.netPrintOn = true;
    startPrinting("one  \r\ntwo\r\n");
    EXPECT_EQ(printers.printed[1], "one\r\n\0two\r\n\0"s);
    EXPECT_EQ(printers.jobsFinished, 2);
}

TEST_F(PrinterTest, APagePrinterGetsNoLineEndAfterTheLastFormFeed) {
    // A printer with a form feed and no other control strings. Anything sent after its last form
    // feed would begin another page, so the final line end is left out; the one after the form
    // feed in the middle stays.
    const PrinterCodes plainText{"\f", "", "", "", "", "", ""};
    const struct {
        const char* printer;
        PrinterCodes codes;
        std::string printed;
    } cases[] = {
        {"ESC/P", {}, "one\r\n\f\r\ntwo\r\n\f\r\n"},
        {"plain text", plainText, "one\r\n\f\r\ntwo\r\n\f"},
    };
    for (const auto& each : cases) {
        settings.prtCode = each.codes;
        startPrinting("one\r\n\f\r\ntwo\r\n\f");
        EXPECT_EQ(printers.printed[1], each.printed) << each.printer;
    }
    // Still the plain-text codes: a text that does not end in a form feed keeps its last line end.
    startPrinting("one\r\n");
    EXPECT_EQ(printers.printed[1], "one\r\n");
}

TEST_F(PrinterTest, ARefusedLineIsExplainedAndSentAgain) {
    const struct {
        bool netPrintOn;
        std::uint8_t status;
        std::string_view message;
    } cases[] = {
        {false, 0xB0, "Check Printer!"},          {true, 0x28, "Printer is Out of Paper!"},
        {true, 0x08, "Printer is NOT Selected!"}, {true, 0x91, "Printer is NOT Selected!"},
        {true, 0x18, "Printer is Busy!!"},        {true, 0x98, "Check Printer!"},
    };
    for (const auto& refusal : cases) {
        settings.netPrintOn = refusal.netPrintOn;
        // The line is refused twice, so the message comes up again after the first Space and the
        // second gets the line through. That makes two beeps, and the line appears on paper.
        printers.refuse(refusal.status, 2);
        startPrinting("line\r\n");
        EXPECT_EQ(printerMessage(), refusal.message);
        user.presses(Key::Space, Key::Space);

        EXPECT_TRUE(finished() && printed);
        EXPECT_EQ(beeps(), 2);
        EXPECT_THAT(printers.printed[1], StartsWith("line\r\n"));
        EXPECT_EQ(printerMessage(), "");
    }
}

TEST_F(PrinterTest, EscGivesADeadPrinterUpEitherWay) {
    // Both ways to the printer have to give up on Esc, report failure and clear the message
    // window.
    for (const bool netPrintOn : {false, true}) {
        settings.netPrintOn = netPrintOn;
        printers.refuse(offLine);
        startPrinting("one\r\ntwo\r\n");
        EXPECT_NE(printerMessage(), "") << netPrintOn;
        user.presses(Key::Esc);
        EXPECT_TRUE(finished()) << netPrintOn;
        EXPECT_FALSE(printed);
        EXPECT_EQ(printerMessage(), "");
    }
}

TEST_F(PrinterTest, EscStopsAFile) {
    // Esc is already waiting when the job starts, so not even the first line is sent.
    user.typesAhead(Key::Esc);
    startPrinting("one\r\n");
    EXPECT_FALSE(printed);
    EXPECT_EQ(printers.printed[1], "");
}

TEST_F(PrinterTest, AJobThatTheSpoolerRefusedIsNoSuccess) {
    // Here the lines themselves are accepted and the trouble shows only at the end of the job,
    // which must still count against it.
    printers.statusAtFinish.bits = offLine;
    startPrinting("one\r\n");
    EXPECT_EQ(printerMessage(), "Check Printer!");
    user.presses(Key::Enter);
    EXPECT_TRUE(finished());
    EXPECT_FALSE(printed);
}

TEST_F(PrinterTest, TheCloseWaitsForAPrinterThatIsStillAtWorkOnTheJob) {
    printers.busyAtFinish = 3;
    startPrinting("one\r\n");
    EXPECT_EQ(screen.row(25), repeated(' ', 68) + " Please Wait");
    terminal.timeOut();
    // Typing does not cut the wait short, and the key must still be there for whoever reads the
    // keyboard next.
    user.presses(Key::Space);
    EXPECT_FALSE(finished());
    terminal.timeOut();
    EXPECT_TRUE(finished() && printed);
    EXPECT_EQ(screen.row(25), "");
    EXPECT_EQ(beeps(), 0);
    EXPECT_EQ(console.kbHit(), Key::Space) << "a key typed meanwhile is kept";
}

TEST_F(PrinterTest, EscGivesUpWaitingForTheEndOfAJobAndSaysSo) {
    // Busy for far longer than this test looks, so only Esc can end the wait. The text has been
    // sent by then, which is why the message warns that it may still print while the result is
    // false.
    printers.busyAtFinish = 1'000;
    startPrinting("one\r\n");
    user.presses(Key::Esc);
    EXPECT_EQ(trimRight(screen.at(11, 27, 30)), "No longer waiting for printer.");
    EXPECT_EQ(trimRight(screen.at(12, 27, 29)), "The job may still print.");
    EXPECT_EQ(screen.row(25), "");
    user.presses(Key::Enter);
    EXPECT_TRUE(finished());
    EXPECT_FALSE(printed);
    EXPECT_EQ(printers.printed[1], "one\r\n");
    EXPECT_EQ(printers.jobsFinished, 0);
    EXPECT_EQ(beeps(), 0);
}

TEST_F(PrinterTest, AJobThatACommandRefusedIsSentAgainWholeOnceTheUserHasReadWhy) {
    const auto path = [this](const char* name) { return (data.path() / name).string(); };
    const std::string refusal = "echo 'lp: Destination \"Q\" is not accepting jobs.' >&2; exit 1";
    // One command reads the whole job before it fails; the other exits without reading, so the
    // program may be writing into a pipe that nobody reads. Both have to end in the same message.
    const struct {
        std::string_view printer;
        std::string_view refuses;
    } queues[] = {{"reading the job first", "cat >/dev/null; "}, {"before it reads the job", ""}};
    writeWork("SHEET.RPT", "one\r\ntwo\r\n");

    for (const auto& queue : queues) {
        std::filesystem::remove(path("MENDED"));
        std::filesystem::remove(path("JOB"));
        // The command refuses until a file named MENDED exists, and then copies the job to JOB.
        // Creating that file is how the test repairs the queue between two attempts.
        const std::string command = join("|if test -e ", path("MENDED"), "; then cat >", path("JOB"),
                                         "; else ", queue.refuses, refusal, "; fi");
        setenv("KOVA_LPT1", command.c_str(), 1);
        start([this] {
            // The command's own error text takes over the status row for a while; this line has to
            // be back once the job is through.
            console.printLine(statusRow, Clr::Status, "PRINTING");
            printed = realPrinter.prtFile("SHEET.RPT");
        });
        awaitCommand();
        EXPECT_EQ(printerMessage(), "Check Printer!") << queue.printer;
        EXPECT_EQ(screen.row(25), "lp: Destination \"Q\" is not accepting jobs.");
        data.write("MENDED", "");
        user.presses(Key::Space);
        awaitCommand();

        EXPECT_TRUE(finished() && printed) << queue.printer;
        EXPECT_EQ(data.read("JOB"), "one\r\ntwo\r\n");
        EXPECT_EQ(screen.row(25), "PRINTING");
    }

    // Refused once more, but now the user gives up. JOB still holds the text from the loop above,
    // so any further printing would show.
    std::filesystem::remove(path("MENDED"));
    start([this] { printed = realPrinter.prtFile("SHEET.RPT"); });
    awaitCommand();
    user.presses(Key::Esc);
    // The environment belongs to the whole process, so a setting left behind would reach the tests
    // that run later.
    unsetenv("KOVA_LPT1");
    EXPECT_TRUE(finished());
    EXPECT_FALSE(printed);
    EXPECT_EQ(printerMessage(), "");
    EXPECT_EQ(data.read("JOB"), "one\r\ntwo\r\n") << "nothing more was printed";
}

TEST_F(PrinterTest, BothWaysReachARealFileAndARealCommand) {
    PosixPrinters ports(data.path());
    Printer real(console, files, ports, settings);
    writeWork("SHEET.RPT", "one\r\n");
    settings.prtDevice = "LPT4";

    // A plain name is a file in the data directory, and a leading bar makes the rest a shell
    // command. The command has to append with >>, because it is started anew for each print and
    // the check expects the output of both ways in one file.
    for (const std::string& target : {"FILED"s, "|cat >>" + (data.path() / "PIPED").string()}) {
        setenv("KOVA_LPT4", target.c_str(), 1);
        for (const bool netPrintOn : {false, true}) {
            settings.netPrintOn = netPrintOn;
            EXPECT_TRUE(real.prtFile("SHEET.RPT"));
        }
    }
    unsetenv("KOVA_LPT4");
    EXPECT_EQ(data.read("FILED"), "one\r\none\r\n\0"s);
    EXPECT_EQ(data.read("PIPED"), "one\r\none\r\n\0"s);
}

}  // namespace
}  // namespace kova::test
