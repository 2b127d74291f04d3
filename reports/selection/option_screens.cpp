/*
 * Asks the last questions of a selection: leg types, grouping and cities. Each screen draws its
 * box, writes the answer into the caller's Selection and returns the key that tells the caller
 * where to go next. Leg types and formats are read key by key in a loop that beeps at keys it
 * doesn't take, while the cities use a form whose fields look their codes up in the airport table.
 * The leg type mask also lives in the program, which is how it carries over to the next report.
 */
#include "reports/selection/option_screens.h"

#include <array>

#include "reports/selection/prompts.h"
#include "toolkit/screen/box.h"
#include "toolkit/tables/browser.h"
#include "toolkit/values/numbers.h"

namespace kova {
namespace {

constexpr int textColumn = 21;

// The order gives the field numbers: form[1] is the departure city and form[2] the destination.
constexpr std::array<FieldDef, 2> cityFields{{{20, 48, 4, FieldKind::Code}, {21, 48, 4, FieldKind::Code}}};

constexpr FormLayout cityLayout{
    .screenId = ScreenId::CityCodes,
    .fields = cityFields,
    .keyLine = "F1=Continue  F2=Help  F5=Previous Entry  F10=Quit",
    .keyMask = "00XX0XXXX21",
    .helpTopics = true,
};

/// The airports, and the one code that stands for all those abroad.
class CityCodes : public TableCodes {
public:
    explicit CityCodes(Table& airports) : TableCodes(airports, airports.view()), airports_(airports) {
        view.options = "3456789S";
        view.help = " Highlight Airport and Press ENTER to Select.";
    }

    bool codeLookup(Form& /*form*/, Field& field) override {
        // Tested before the table is searched, so this code passes whether or not an airport has
        // it.
        if (field.text == internationalCode) return true;
        const std::optional<AirportRec> airport = findAirport(airports_, field.text);
        // Replaces what was typed with the code as the airport record has it.
        if (airport) field.setText((*airport)[AirportRec::code]);
        return airport.has_value();
    }

private:
    Table& airports_;
};

/// The number on a digit key; below 0 or above 9 for any other key.
int digitOf(Key key) {
    // The result can lie far outside 0 to 9, such as 17 for 'A', so callers check its range before
    // using it as an index.
    return characterOf(key) - '0';
}

void explainLegTypes(Console& console) {
    drawBox(console, {.area = {6, 15, 19, 66}, .ink = Clr::Label});
    console.printAt(7, textColumn, Clr::MenuHi, "Highlighted");
    console.printAt(7, 33, Clr::Label, "leg types will be included");
    console.printAt(8, textColumn, Clr::Label, "in the report.  Toggle leg types with");
    console.printAt(9, textColumn, Clr::Label, "the number keys.  Press F1 to");
    console.printAt(10, textColumn, Clr::Label, "start assembling the report.");
    console.printLine(statusRow, Clr::Help, "F1=Continue  F5=Previous Screen  F10=Quit");
}

void showLegTypes(Console& console, const LegTypes& types, std::string_view mask) {
    for (int type = 1; type <= legTypeCount; ++type) {
        // Type 1 stands on row 12 and has the first character of the mask, which must be at least
        // legTypeCount long.
        console.printAt(11 + type, 31, mask[type - 1] == '1' ? Clr::MenuHi : Clr::Menu,
                        join(numberText(type), " - ", types.legTypeName(type)));
    }
}

void showFormats(Console& console) {
    console.printLine(statusRow, Clr::Help,
                      "F1=Company   F2=Department   F3=Company/Department   F5=Prev Screen   F10=Quit");
    drawBox(console, {.area = {10, 15, 15, 66},
                      .ink = Clr::Label,
                      .fill = Fill::Explode,
                      .title = "Select Format Option",
                      .titleCol = 31});
    int row = 11;
    for (const char* text : {"Format by:", "F1 - Company", "F2 - Department", "F3 - Company / Department"}) {
        console.printAt(row++, textColumn, Clr::Data, text);
    }
}

}  // namespace

Key legTypeSel(OpsTally& program, Selection& selection) {
    Console& console = program.console;
    // A reference: each toggle changes the program's own mask at once and stays even if the user
    // leaves with F5 or F10.
    std::string& mask = program.legMask;
    if (mask.empty()) mask = program.settings.legTypes.legChgFlags();
    explainLegTypes(console);
    console.cursorOff();
    while (true) {
        showLegTypes(console, program.settings.legTypes, mask);
        // Copied before each key is read, so the selection has the latest toggles whichever key
        // ends the loop.
        selection.legMask = mask;
        const Key key = console.getKey();
        if (key == Key::F1 || key == Key::F5 || key == Key::F10) return key;
        // isLegType guards the index. Key 3 flips mask[2]; a key that is no leg type beeps.
        if (const int type = digitOf(key); isLegType(type)) {
            mask[type - 1] = mask[type - 1] == '1' ? '0' : '1';
        } else {
            console.beep();
        }
    }
}

bool offersFormats(const Company& company) {
    return company.paxWidths.company > 0 && !company.isCustomerQzv();
}

Key formatSel(Console& console, Selection& selection) {
    // In the order of the keys: 1 or F1 gives formats[0], which is Company.
    constexpr std::array formats{Grouping::Company, Grouping::Department, Grouping::CompanyAndDepartment};
    console.cursorOff();
    showFormats(console);
    while (true) {
        const Key key = console.getKey();
        // These two leave the grouping as it was. They are tested first because the range check
        // below would only beep at them.
        if (key == Key::F5 || key == Key::F10) return key;
        const int format = hasCharacter(key) ? digitOf(key) : functionNumber(key);
        if (format >= 1 && format <= std::ssize(formats)) {
            selection.grouping = formats[format - 1];
            // F1 here means that a choice was made, so choosing with F2 or F3 also leads the
            // caller on.
            return Key::F1;
        }
        console.beep();
    }
}

Key cityEntry(OpsTally& program, Selection& selection) {
    Console& console = program.console;
    const Window helpLine(console, rows(messageRow, messageRow));
    const Window box = openBox(console, {.area = {19, 26, 22, 54},
                                         .ink = Clr::Label,
                                         .fill = Fill::Explode,
                                         .title = "Enter Optional City Codes",
                                         .titleCol = 28,
                                         .titleInk = brightWhite});
    console.printAt(20, 28, Clr::Data, "Departure City:");
    console.printAt(21, 28, Clr::Data, "Destination City:");

    // Declared before the form, so that it outlives the fields that point to it.
    CityCodes codes(program.airports);
    Form form = program.station.form(cityLayout);
    for (Field& field : form.fields()) field.codes = &codes;
    const Key key = form.fldInput();
    selection.departureCity = form[1].text;
    selection.destinationCity = form[2].text;
    return key == Key::Enter ? Key::F1 : key;
}

}  // namespace kova
