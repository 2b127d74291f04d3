/*
 * Edits the company name and the recordkeeping options on one form. A single table says where each
 * setting stands on the screen and in the company file, and both loading and saving walk it in the
 * same order. One setting is converted on the way, since the file keeps a pair of letters where
 * the form shows one digit. When the form is left, the shared state is read again from the file.
 */
#include <array>

#include "flightlog/options/option_screen.h"
#include "flightlog/options/options.h"
#include "flightlog/prompts.h"
#include "toolkit/station/menu_bar.h"
#include "toolkit/values/numbers.h"

namespace kova {
namespace {

using Options = CompanyOptions;

/// A field of the screen, and where in the company file its text is kept.
struct Setting {
    int row = 0;
    int col = 0;
    FieldKind kind = FieldKind::Unused;
    TextField place{};
    std::string_view usual;  ///< shown while the file has nothing there
    int record = Options::number;
};

// Makes a one-character text of a letter field, so that all settings can be stored alike.
constexpr TextField asText(CharField letter) {
    return stretch(letter, letter);
}

// A setting's position, counted from 1, is its field number. fuelUnitField and costFormField point
// into this order and must follow when a row is added or moved.
constexpr auto settings = std::to_array<Setting>({
    {3, 19, FieldKind::Text, CompanyInstallation::name, "", CompanyInstallation::number},
    {8, 45, FieldKind::Number, Options::shortLegAdd, " 25"},
    {8, 70, FieldKind::Number, Options::longLegAdd, " 40"},
    {10, 75, FieldKind::YesNo, asText(Options::chgPax), "Y"},
    {11, 75, FieldKind::Letters, asText(Options::fuelUnit), "G"},
    {12, 75, FieldKind::Letters, asText(Options::distUnit), "S"},
    {13, 75, FieldKind::YesNo, asText(Options::rec2Pos18), "N"},
    {14, 75, FieldKind::YesNo, asText(Options::quoteClients), "N"},
    {15, 75, FieldKind::YesNo, asText(Options::rec2Pos11), "N"},
    {21, 75, FieldKind::Number, Options::costOptions, "NN"},
    {22, 75, FieldKind::Number, Options::cost13Default, "   0"},
});

constexpr int fuelUnitField = 5;
constexpr int costFormField = 10;  ///< one digit for the pair of direct-cost options

constexpr FormLayout layout{.screenId = ScreenId::SystemControl,
                            .keyLine = " F1=Enter/Save    F10=Quit/NoSave",
                            .keyMask = "00XXXXXXX02",
                            .helpTopics = true};

// "YY" shows as 2 and "NY" as 3. Any other pair, blank included, shows as 1.
std::string_view costDigit(std::string_view options) {
    return options == "YY" ? "2" : options == "NY" ? "3" : "1";
}

// The way back for saving: 2 gives "YY", 3 gives "NY", and whatever else was typed gives "NN".
std::string_view costOptions(std::string_view digit) {
    return digit == "2" ? "YY" : digit == "3" ? "NY" : "NN";
}

class SystemControlRules : public FormHooks {
    Verdict fldCalc(Form& form, const CheckedField& field) override {
        // Only the fuel unit is checked here, and it may be blank, G or L. A refusal comes with a
        // beep.
        if (field.number != fuelUnitField || contains(" GL", form[fuelUnitField].text)) {
            return Verdict::Accepted;
        }
        form.console().beep();
        return Verdict::Refused;
    }
};

void drawScreen(TripKeep& app) {
    const auto ask = [&](int row, std::string_view question) {
        // Dots bring each question to 72 characters from column 5, so they reach the answers in
        // column 75. The fields are added after this and stand over the dots.
        constexpr int width = 72;
        app.console.printAt(row, 5, Clr::Data, join(question, repeated('.', width - lengthOf(question))));
    };
    app.console.clear();
    screenTitle(app.console, itemText(Choice::SystemControl));
    app.station.screens.help("FLOG9.OUT");
    ask(13, "Do you want to use Point to Point as the default Charge Method(Y/N)?");
    ask(14, "Do you want the option to charge passengers to QUOTE Clients (Y/N) ?");
}

std::string textShown(const Setting& setting, const RecordFile& company) {
    const std::string stored = company.get<CompanyRecord>(setting.record)[setting.place];
    // The texts are compared character by character, so a field of blanks, or one that begins with
    // a lower byte such as zero, gives way to the usual value. " 25" is greater than three blanks
    // and is shown as stored.
    return stored > blanks(setting.place.width) ? stored : leftJustify(setting.usual, setting.place.width);
}

void addFields(Form& form, const RecordFile& company) {
    for (const Setting& setting : settings) {
        std::string text = textShown(setting, company);
        // The field about to be added has the number fldCount() + 1. The digit must replace the
        // pair before the width is taken from the text, or the field would be two wide.
        if (form.fldCount() + 1 == costFormField) text = costDigit(text);
        form.add({setting.row, setting.col, lengthOf(text), setting.kind}).setValue(valueOf(text), text);
    }
}

void save(const Form& form, RecordFile& company) {
    for (int field = 0; const Setting& setting : settings) {
        const std::string_view text = form[++field].text;
        storeSetting(company, setting.record, setting.place,
                     field == costFormField ? costOptions(text) : text);
    }
}

}  // namespace

void sysControl(TripKeep& app) {
    drawScreen(app);
    SystemControlRules rules;
    Form form = app.station.form(layout, &rules);
    RecordFile company = openCompany(app.files);
    addFields(form, company);
    // The file opened above stays open while the form runs, and each attempt to save writes every
    // setting to it.
    fillAndSave(app.files, form, [&] { save(form, company); });
    setColor(app.station);
    // This also happens after F10. It then just takes in what the file holds.
    app.reloadCompany();
}

}  // namespace kova
