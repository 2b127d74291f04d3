/*
 * Checks the installation tools by giving them short source texts and examining the bytes,
 * settings or messages that come out. The install functions go through run(), which works on a
 * disk of its own over the station's data directory, so that a result can be read back from the
 * files, through a restarted station or through its peers. The pack functions are mostly called
 * directly, since they take a source and return bytes. Two tests compare snapshots of the data
 * files, to show that a faulty source or a failed write leaves them as they were.
 */
#include "tools/installation.h"

#include "records/aircraft.h"
#include "records/company.h"
#include "tests/rig/installation.h"
#include "tests/rig/snapshot.h"
#include "tests/rig/station_test.h"
#include "toolkit/output/control_strings.h"
#include "tools/command.h"
#include "tools/unattended.h"

namespace kova::test {
namespace {

using Install = std::function<void(Files&, const Source&)>;

// Holds the tool's disk beside the station that StationTest sets up. An empty string from run()
// means that the source had no mistakes, so a test that ignores the result relies on its later
// expectations to notice a refused source.
class InstallationTool : public StationTest {
protected:
    /// Runs the tool beside the station, and gives the mistakes that it reports.
    std::string run(const Install& install, std::string text) {
        // Only FaultySource is turned into text. A DiskError passes through to the caller, which
        // AFailedWriteChangesNothing depends on.
        try {
            install(Unattended(toolDisk).files(), {"in", std::move(text)});
            return "";
        } catch (const FaultySource& mistakes) {
            return mistakes.what();
        }
    }

    // A second disk over the same directory: a failure set here strikes the tool's writes and not
    // those of the station's own disk.
    FaultyDisk toolDisk{data.path(), binDirectory()};
};

// The source mixes line ends, letter case, a tab before "=", spaces or none around it, a comment
// and an empty line, so it covers the reading of the format as well as the values.
TEST_F(InstallationTool, EveryCompanyValueTakesEffect) {
    EXPECT_EQ(run(installCompany,
                  "# Head office\r\n\nsecurity = off\nnetwork = ON\r\nchange-log=on\nschedule-details\t= on\n"
                  "network-printing = on\nprinter-ports = lpt2 LPT1 COM1\npassenger-widths = 5 9 13 11\n"
                  "date-order = day-first\ncurrency = £\ndecimal-character = ,\ndecimals = 3\n"
                  "rounding = off\nbrackets = «»\nfield-colour = 31\ncustomer-code = qzv"),
              "");
    // Position 67, the ninth character here, is blank because security is off; the next test
    // expects an "S" there once it is on.
    EXPECT_EQ(data.read("COMPANY").substr(59, 11), "1D  1    NY");
    restart();

    EXPECT_TRUE(settings.netPrintOn && settings.dayFirst());
    EXPECT_EQ(settings.prtDevice, "LPT2");
    // The source is UTF-8 while the settings hold single bytes of code page 437: £ becomes 9C, «
    // becomes AE and » becomes AF.
    EXPECT_EQ(join(settings.money.currSymbol, settings.money.decChar, settings.bracketL, settings.bracketR),
              "\x9C,\xAE\xAF");
    // The sign carries the rounding: 3 decimals with rounding off are held as -3.
    EXPECT_EQ(settings.money.dolDecimals, -3);
    EXPECT_EQ(settings.colours[Clr::Field], Attr{31});
    const Company company = companyLoad(files);
    EXPECT_TRUE(company.rec4Flag && company.isCustomerQzv());
    // Two widths in one figure: the first of "5 9 13 11" is the company's and the third the
    // phone's, so 5 * 100 + 13 = 513.
    EXPECT_EQ(company.paxWidths.company * 100 + company.paxWidths.phone, 513);
    EXPECT_EQ(company.longLegAdd, 40);
}

TEST_F(InstallationTool, ValuesThatAreNotNamedStayAsTheyWere) {
    // Fifteen stretches of 80 bytes. The x's fill the second one, so that any write into it would
    // show.
    std::string before = leftJustify("ACME", 80) + repeated('x', 80) + blanks(13 * 80);
    data.write("COMPANY", before);
    run(installCompany, "field-colour = 31\ndecimals = 0");
    restart();
    EXPECT_EQ(join(settings.money.currSymbol, settings.money.decChar, settings.bracketL), "$.\xDD");

    // Read again, because the first run has changed the file. The second run may then differ from
    // it in the one byte at 67 and nowhere else.
    before = data.read("COMPANY");
    run(installCompany, "security = on");
    EXPECT_EQ(data.read("COMPANY"), before.replace(67, 1, "S"));
    EXPECT_EQ(before.substr(0, 4) + before.substr(80, 80), "ACME" + repeated('x', 80));
}

// Each case pairs an installer and a source with the beginning of the message expected. The first
// shows that reading goes on after a mistake, that empty lines are counted, and that a good line
// before the mistakes is not written either.
TEST_F(InstallationTool, AMistakeIsReportedByLineAndChangesNothing) {
    // The pack functions only return bytes, so these wrappers drop the result and ignore the files
    // to fit the signature of Install.
    const Install types = [](Files&, const Source& source) { packAircraftTypes(source); };
    const Install signOn = [](Files&, const Source& source) { packSignOn(source); };
    const Install codes = [](Files&, const Source& source) { packPrinterCodes(source); };
    const std::string january = "2601 2026-01-01 2026-01-31\n";
    const std::vector<std::tuple<Install, std::string, std::string>> cases{
        {installCompany, "network = on\n\nnet = on\nsecurity",
         "in:3: unknown setting \"net\"\nin:4: expected NAME = VALUE\n"},
        {installCompany, "network = yes", "in:1: \"yes\" is not one of: on off"},
        {installCompany, "network = on\nnetwork = off", "in:2: network is set twice"},
        {installCompany, "decimals = 2x", "in:1: \"2x\" is not a number from 0 to 5"},
        {installCompany, "currency = €", "in:1: unknown character"},
        {installCompany, "passenger-widths = 5 9 12", "in:1: expected four widths"},
        {installCompany, "passenger-widths = 10 10 9 9", "in:1: company and department"},
        {installCompany, "printer-ports = COM1", "in:1: the first port"},
        {installFiscal, january + "2602 2026-01-31 2026-02-28", "in:2: the period overlaps 2601"},
        {installFiscal, january + "2601 2026-02-01 2026-02-28", "in:2: 2601 is listed twice"},
        {installFiscal, "2602 2026-02-01 2026-02-29", "in:1: there is no such day"},
        {installFiscal, "2602 2026-02-02 2026-02-01", "in:1: the period ends before"},
        {installFiscal, "0001 1999-12-27 2000-01-23", "in:1: a period cannot run"},
        {installSpreadsheet, repeated('a', 21), "in:1: the path is longer"},
        {installUsers, "1 ANN\n256 BOB", "in:2: \"256\" is not a number"},
        {installUsers, "1 ANNABELLE", "in:1: \"ANNABELLE\" must have"},
        {types, "GLF4 XX 2 GULFSTREAM", "in:1: \"XX\" is not one of"},
        {types, "GLF4 JT 2 G-IV\nglf4 JT 2 G450", "in:2: GLF4 is listed twice"},
        {signOn, "user = 1\nrefuse = 40", "in:2: \"40\" is not a number"},
        {signOn, "refuse = 4", "in: a line \"user = NUMBER\" is missing"},
        {codes, "bold = 1B 45", "in:1: \"bold\" is not one of: form-feed compressed-on"},
        {codes, "bold-on = 1B 4", "in:1: \"4\" is not a byte in hexadecimal"},
        {codes, "bold-on = ESC E", "in:1: \"ESC\" is not a byte"},
        {codes, "form-feed = 0C 20", "in:1: a control string has at most 80 bytes, no 00"},
        {codes, "form-feed = 00", "in:1: a control string"},
        {codes, "form-feed = 0C\nFORM-FEED = 0C", "in:2: FORM-FEED is named twice"},
    };
    // Gives the directory a fiscal file before the snapshot, so that the faulty fiscal sources
    // have something they could damage.
    run(installFiscal, "2512 2025-12-01 2025-12-31");
    const Snapshot before = dataFiles(data.path());
    for (const auto& [install, text, mistakes] : cases) {
        EXPECT_THAT(run(install, text), StartsWith(mistakes));
        // The snapshot is taken once and compared after every case; the text is printed because a
        // change made by one case would fail the later ones too.
        EXPECT_EQ(dataFiles(data.path()), before) << text;
    }
}

TEST_F(InstallationTool, AFailedWriteChangesNothing) {
    data.write("COMPANY", leftJustify("ACME", 80));
    const Snapshot before = dataFiles(data.path());
    // Moves the failure one write further on each round, until the tool finishes before reaching
    // it. The loop has no other bound.
    for (int write = 1;; ++write) {
        toolDisk.failAt(write);
        try {
            run(installCompany, "network = on\ncurrency = Fr");
            // Finishing in the first round would mean that no failure had been met, and the test
            // would have proved nothing.
            EXPECT_GT(write, 1);
            break;
        } catch (const DiskError&) {
            // ASSERT rather than EXPECT, since it leaves the test, and with it the endless loop,
            // at the first difference.
            ASSERT_EQ(dataFiles(data.path()), before);
        }
    }
}

TEST_F(InstallationTool, WritesFiscalPeriodsAndTheSpreadsheetDirectory) {
    run(installCompany, "date-order = day-first");
    run(installFiscal, "1001 2009-12-27 2010-01-23");
    // The period's number, both dates with the day first, then both again as year, month and day.
    // Leading zeros are blanks: 27 December 2009 is "27/12/ 9" and " 91227".
    EXPECT_EQ(data.read("FISCAL"), "100127/12/ 923/ 1/10 91227100123  ");

    run(installSpreadsheet, "My Exports\n");
    EXPECT_EQ(data.read("SPRDSHT.DEF"), "My Exports          ");
    // An empty source is no mistake here: it removes the file. The path before it was padded to 20
    // characters, and 21 are refused above.
    run(installSpreadsheet, "");
    EXPECT_FALSE(data.has("SPRDSHT.DEF"));
}

TEST_F(InstallationTool, NamingUsersKeepsThemSignedOnAndLeavesNoGap) {
    installSecurity(data);
    settings.securityMode = settings.netMode = true;
    settings.userNo = 2;
    // User 2 signs on before the tool runs, so the run has to rename a user whose entry is in use.
    station.peers.userLogon();
    run(installUsers, "2 ROBERT\n6 Fay");

    EXPECT_EQ(partnerOf(data, 2), -1);
    std::string names;
    for (int number = 1; number <= 6; ++number) names += trim(station.peers.get(number)[Peer::name]) + ",";
    // ANN and CAROL are not in the source and keep their names. Naming user 6 also brings 4 and 5
    // into being, without names, and the list below finds them marked absent.
    EXPECT_EQ(names, "ANN,ROBERT,CAROL,,,Fay,");
    EXPECT_THAT(station.peers.others([](const Peer& peer) { return peer[Peer::partner] == Peer::absent; }),
                ElementsAre(1, 3, 4, 5, 6));
}

TEST_F(InstallationTool, PacksASignOnBlock) {
    // A refusal may be given as a word or as a number: opstally comes out as 14, beside the plain
    // 39.
    EXPECT_EQ(packSignOn({"in", "user = 200\nrefuse = opstally 39"}), signOnBlock(200, {14, 39}));
}

TEST_F(InstallationTool, PrinterCodesForPlainTextAreSuppliedBesideThePrograms) {
    PrinterCodes escP;
    escP.formFeed = "\x0C\x1B";
    escP.boldOn = "";
    escP.underlineOff = "\x1B-\x80";
    // Hexadecimal is read in either case, the lines may come in any order, and a name with nothing
    // after "=" gives an empty string.
    EXPECT_EQ(
        printerCodesOf(packPrinterCodes({"in", "underline-off = 1b 2D 80\nbold-on =\nform-feed = 0C 1B"})),
        escP);

    const std::string supplied = loadFile((binDirectory() / "PRTCODES.TXT").string());
    // Seven codes of 80 bytes each, of which only the form feed is filled; the blank ones read
    // back as empty strings.
    EXPECT_EQ(supplied, leftJustify("\x0C", 80) + blanks(6 * 80));
    EXPECT_EQ(printerCodesOf(supplied), (PrinterCodes{"\x0C", "", "", "", "", "", ""}));
}

TEST_F(InstallationTool, AircraftTypesAreSortedByNameAndSuppliedBesideThePrograms) {
    // The source lists B06 first, but FALCON 50 sorts before JETRANGER. Lower case is raised, and
    // each record is filled to 100 bytes.
    EXPECT_EQ(packAircraftTypes({"in", "B06 ht 1 Jetranger\nFA50 JT 3 FALCON 50"}),
              leftJustify("FA50    FA50    FALCON 50                     JT3", 100) +
                  leftJustify("B06     B06     JETRANGER                     HT1", 100));
    EXPECT_EQ(openATypes(console, files).find<AircraftTypeRec>("PC12").value()[AircraftTypeRec::engineKind],
              "PT");
}

}  // namespace
}  // namespace kova::test
