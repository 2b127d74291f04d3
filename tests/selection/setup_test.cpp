/*
 * Fills in the form that reptSetup shows and compares the COMPANY file, the settings in memory and
 * the screen with what was entered. Answers are read from the screen, stored ones from 80-byte
 * records, and options set beforehand show what a save must leave alone.
 */
#include "reports/setup.h"

#include "tests/rig/report_test.h"
#include "tests/rig/snapshot.h"

namespace kova::test {
namespace {

class SetupReports : public ReportTest {
protected:
    void open() {
        start([this] { reptSetup(app, "Setup Reports"); });
    }

    /// The column of answers, from top to bottom.
    std::string answers() const {
        // Rows without an answer add a blank, so the text has 16 characters whatever is set.
        std::string column;
        for (int row = 5; row <= 20; ++row) column += screen.at(row, 77, 1);
        return column;
    }

    std::string record(int number) const { return data.read("COMPANY").substr((number - 1) * 80, 80); }
};

TEST_F(SetupReports, ShowsTheUsualAnswersForWhatIsNotSet) {
    // A small y does not count as yes: the column below has no Y in it.
    setCompany<ReportOptions>(ReportOptions::rptChgSum, 'y');
    open();
    EXPECT_EQ(answers(), "S N1 NNNNNN NN N");
    EXPECT_EQ(screen.row(24), "Enter Your Company Name");
}

TEST_F(SetupReports, StoresEachAnswerAtItsPlaceAndKeepsTheRest) {
    setCompany<CompanyInstallation>(CompanyInstallation::customerCode, "ABC");
    setCompany<CompanyInstallation>(CompanyInstallation::name, "Flight Department");
    setCompany<CompanyOptions>(CompanyOptions::fuelUnit, 'L');
    setCompany<ReportOptions>(TextField{78, 3}, "XYZ");
    open();
    user.fills("", "K", "Y", "2", "Y", "", "Y", "", "", "Y", "Y", "").presses("Y", Key::F1);

    ASSERT_TRUE(finished());
    EXPECT_THAT(record(1), StartsWith(leftJustify("Flight Department", 50) + "ABC"));
    EXPECT_THAT(record(2), StartsWith("       LK Y      Y"));
    // The save rewrites the first 79 places of the record. Of the XYZ put at 78 to 80 only the Z
    // remains.
    EXPECT_EQ(record(8), leftJustify("Y2YNNYNYYN", 79) + 'Z');
    EXPECT_EQ(app.settings.company.distUnit, DistUnit::Kilometres);
}

TEST_F(SetupReports, AFailedSaveKeepsTheEntriesAndQuittingWritesNothing) {
    const Snapshot before = dataFiles(data.path());
    open();
    user.types("NEW NAME");
    // The first save fails, Space takes the message away, and the typed name must still be there
    // to try again.
    disk.failAt(1);
    user.presses(Key::F1, Key::Space);
    EXPECT_TRUE(disk.fired());
    EXPECT_EQ(screen.at(3, 19, 8), "NEW NAME");

    user.presses(Key::F10);
    EXPECT_TRUE(finished());
    EXPECT_EQ(dataFiles(data.path()), before);
    EXPECT_EQ(app.settings.company.companyName, "");
}

}  // namespace
}  // namespace kova::test
