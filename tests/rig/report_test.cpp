/*
 * Works the reports program by key presses, as a user would, and compares the text it leaves with
 * a stored file. Screens are told apart by words shown on them, so the helpers must be called in
 * the order in which the screens appear.
 */
#include "tests/rig/report_test.h"

#include <utility>

namespace kova::test {
namespace {

std::string withNamedControls(std::string line, const PrinterCodes& codes) {
    // An empty code is skipped: it can be found in any string, so replacing it would never end.
    for (const auto& [code, name] : {std::pair{codes.formFeed, "<FF>"},
                                     {codes.compressedOn, "<COMPRESSED>"},
                                     {codes.compressedOff, "<NORMAL>"}}) {
        while (!code.empty() && contains(line, code)) line.replace(line.find(code), code.size(), name);
    }
    return line;
}

}  // namespace

void ReportTest::keepBooks(const std::function<void(TripKeep& books)>& work) {
    terminal.hangUp();
    {
        // The block destroys the recordkeeping program before restart() runs.
        TripKeep books(station);
        work(books);
    }
    restart(settings.switches.words);
}

void ReportTest::setCompanyWidth(int width) {
    const PaxWidths standard;
    // Sets width fields 1 to 4 in turn. The department gets what the company leaves of
    // standard.department, and the last two fields both get the standard phone width.
    for (int number = 1;
         const int part : {width, standard.department - width, standard.phone, standard.phone}) {
        setCompany<CompanyInstallation>(CompanyInstallation::paxWidth(number++), part);
    }
}

void ReportTest::chooses(std::initializer_list<std::string_view> keys) {
    Table& table = contains(screen.text(), "Select Aircraft") ? app.aircraft : app.passengers;
    for (const std::string_view key : keys) {
        user.presses(Key::Home);
        // Home makes the count start from the top: an index of 3 takes two Downs, an index of 1
        // none.
        for (int above = table.idxFind(key).value() - 1; above > 0; --above) user.presses(Key::Down);
        user.presses(Key::Enter);
    }
    beeps();
    user.presses(Key::F1);
}

void ReportTest::entersRange(std::string_view first, std::string_view last,
                             std::initializer_list<std::string_view> filters) {
    std::vector texts{first, last};
    texts.insert(texts.end(), filters);
    fillsForm(texts);
}

void ReportTest::entersPeriods(std::initializer_list<std::string_view> months) {
    fillsForm(months);
}

void ReportTest::entersCities(std::string_view departure, std::string_view destination) {
    fillsForm({departure, destination});
}

void ReportTest::fillsForm(const std::vector<std::string_view>& texts) {
    for (const std::string_view& text : texts) {
        // Compares addresses, not contents, so a later text equal to the first still gets its
        // Enter. For "5/1/90" and "5/31/90" the keys are Esc, the first text, Enter, Esc, the
        // second text, F1.
        if (&text != &texts.front()) user.presses(Key::Enter);
        if (!text.empty()) user.presses(Key::Esc, text);
    }
    user.presses(Key::F1);
}

bool ReportTest::inViewer() const {
    return !finished() && contains(screen.text(), "Display Report on Screen");
}

std::string ReportTest::reportText() {
    EXPECT_TRUE(inViewer()) << screen.text();
    std::string text;
    TextReader reader(files.openWork("TEMP.SEQ"));
    while (const std::optional<std::string_view> line = reader.nextLine()) {
        text += withNamedControls(trimRight(*line), settings.prtCode) + '\n';
    }
    return text;
}

void ReportTest::expectReport(std::string_view expectedFile) {
    const std::string text = reportText();
    const std::string expected = readFile(sourceDirectory() / "tests" / expectedFile);
    // Keeps the subdirectories of the expected file, as in differing/fuel/expected/may.txt. A
    // missing expected file reads as empty, so the comparison fails and the new text is kept here.
    const std::filesystem::path kept = binDirectory().parent_path() / "differing" / expectedFile;
    if (text != expected) {
        std::filesystem::create_directories(kept.parent_path());
        writeFile(kept, text);
    }
    EXPECT_EQ(text, expected) << "The report is in " << kept;
}

}  // namespace kova::test
