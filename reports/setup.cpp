/*
 * Shows the company's name and twelve one-character options in a form and writes them back to the
 * company file. The questions table drives both ways: addFields() makes one field for each entry,
 * and save() walks the table in the same order to store the answers. After a successful save the
 * settings are read again, so that the running program uses them.
 */
#include "reports/setup.h"

#include <array>

#include "reports/selection/prompts.h"

namespace kova {
namespace {

// The name is field 1, so the questions are fields 2 to 13.
constexpr int nameField = 1;
constexpr int answerColumn = 77;
constexpr std::string_view yesOrNo = "Enter 'Y' for Yes, or 'N' for No";

/// A question of one character, and where in the company file its answer is kept.
struct Question {
    int row = 0;
    int record = 0;
    CharField place{};
    FieldKind kind = FieldKind::YesNo;
    char usual = 'N';
    std::string_view message = yesOrNo;
};

// The position in this table is the link between a question and its field, while the row only
// places it on the screen. Entries without a kind or message are Yes/No questions that default to
// 'N'.
constexpr std::array<Question, 12> questions{{
    {5, CompanyOptions::number, CompanyOptions::distUnit, FieldKind::Text, 'S',
     "Enter: N for Nautical miles,  S for Statute miles, or  K for Kilometers"},
    {7, CompanyOptions::number, CompanyOptions::rec2Pos18, FieldKind::YesNo, 'N',
     "See users manual for definition of Logsheet vs. Leg report basis"},
    {8, ReportOptions::number, ReportOptions::rptTimeFmt, FieldKind::Number, '2',
     "Enter 1 for hr:min or 2 for hr.min"},
    {10, ReportOptions::number, ReportOptions::rptChgSum},
    {11, ReportOptions::number, ReportOptions::rptPaxWidth},
    {12, ReportOptions::number, ReportOptions::rptDeptReq},
    {13, ReportOptions::number, ReportOptions::rptOldPax},
    {14, ReportOptions::number, ReportOptions::rptDeptWide1},
    {15, ReportOptions::number, ReportOptions::rptDeptWide2},
    {17, CompanyOptions::number, CompanyOptions::rec2Pos11},
    {18, ReportOptions::number, ReportOptions::rptOpt7},
    {20, ReportOptions::number, ReportOptions::rptLfDist},
}};

char answerShown(const Question& question, char stored) {
    // A stored character that can't be an answer gives way to the usual one. For Yes/No that is
    // anything but Y or N; for the others a blank or control character, so a blank distance unit
    // shows as 'S'.
    const bool given = question.kind == FieldKind::YesNo ? contains("YN", stored) : codeOf(stored) > ' ';
    return given ? stored : question.usual;
}

void addFields(Form& form, const RecordFile& file) {
    const auto company = file.get<CompanyInstallation>(CompanyInstallation::number);
    // Has to be added before the questions, since save() reads the name from nameField.
    form.add({3, 19, CompanyInstallation::name.width, FieldKind::Text, "Enter Your Company Name"})
        .setText(company.isSet() ? company[CompanyInstallation::name] : "");
    for (const Question& question : questions) {
        const char stored = file.get<CompanyRecord>(question.record)[question.place];
        form.add({question.row, answerColumn, 1, question.kind, question.message}).text =
            answerShown(question, stored);
    }
}

bool save(OpsTally& program, const Form& form) {
    RecordFile file = openCompany(program.files);
    // All the answers are written within one change, and its result tells the caller whether to
    // ask again.
    return program.files.change([&] {
        storeSetting(file, CompanyInstallation::number, CompanyInstallation::name, form[nameField].text);
        for (int field = nameField; const Question& question : questions) {
            // The number goes up before it is used, so the first question reads field 2. front()
            // needs at least one character in the field.
            storeSetting(file, question.record, question.place, form[++field].text.front());
        }
        storeSetting(file, ReportOptions::number, ReportOptions::spare, "");
    });
}

}  // namespace

void reptSetup(OpsTally& program, std::string_view reptTitle) {
    Console& console = program.console;
    console.clear();
    program.station.screens.help("rept79.out");
    rptFrame(console, reptTitle);
    // Row 13 is that of the rptOldPax question, whose answer field stands at the end of these
    // dots.
    console.printAt(13, 5, Clr::Data,
                    "Do you want to use the OLD KOVA PAX Report Format (Y/N) " + repeated('.', 17));

    Form form = program.station.form({ScreenId::SetupReports, {}, " F1=Enter/Save  F10=Quit", "0XXXXXXXX2"});
    addFields(form, openCompany(program.files));
    do {
        // F10 leaves without writing. Any other key that ends the form saves, and a failed save
        // returns to the same form with the answers still in it.
        if (form.fldInput() == Key::F10) return;
    } while (!save(program, form));
    program.settings = reptConfig(program.files);
}

}  // namespace kova
