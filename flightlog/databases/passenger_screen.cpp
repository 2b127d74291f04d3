/*
 * Shows the passenger database as a list with an entry page beside it, and prints the listing when
 * the user leaves with F6. The page's fields are built from the installation's widths, so its rows
 * can close up where a field is not used. Labels, fields and the form's numbers all follow one
 * order, counted from 1 on the form. Key checks come from KeyPage, and this page adds a rule for
 * the control employee field.
 */
#include <algorithm>

#include "flightlog/databases/database_screen.h"
#include "flightlog/databases/databases.h"
#include "flightlog/databases/passenger_listing.h"
#include "flightlog/field_rules.h"

namespace kova {
namespace {

using R = PassengerRec;

// Form numbers of these fields, so they must follow the order in passengerFields.
enum PassengerField { CompanyField = 3, DepartmentField = 4, ClassField = 5 };

constexpr int labelColumn = 41;

// Found by form number less one, so a field added or moved in passengerFields needs the same
// change here.
constexpr std::string_view labels[] = {"Passenger Code ID:", "Name:",
                                       "Company Name:",      "Department Code:",
                                       "Control Employee:",  "Phone Number:",
                                       "Alternate Phone:",   "Nationality:",
                                       "Date of Birth:",     "Passport Number:",
                                       "Passenger Weight:"};

constexpr ListView passengerList{
    .keyLine = "F1/F10=Quit    F3=Add Pax    F4=Delete Pax    F5=Revise Pax    F6=Print Database",
    .refusedKeys = "2"};

// Only ever shortens a field: a configured width beyond the record's own would reach into the
// bytes that follow it.
constexpr TextField narrowed(TextField field, int width) {
    return {field.position, std::min(field.width, width)};
}

std::vector<RecordField> passengerFields(const PaxWidths& widths) {
    std::vector<RecordField> fields{
        {2, 63, R::code},
        {3, 48, R::name},
        {4, 63, R::company(widths)},
        {5, 63, R::department(widths)},
        {6, 63, R::employeeClass},
        {7, 63, narrowed(R::phone, widths.phone)},
        {8, 63, narrowed(R::alternatePhone, widths.alternatePhone)},
        {9, 63, R::nationality},
        {10, 63, R::birthDate, FieldKind::Date},
        {11, 63, R::passport},
        {12, 63, R::weight, FieldKind::Number},
    };
    // A company or a department that the installation does without gives up its row.
    if (!widths.compDept()) {
        // Form numbers count from 1 and subspan from 0, so skipping this many starts at the field
        // after the unused one. Without a company, the department moves from row 5 to 4 and the
        // weight from 12 to 11.
        const int unused = widths.company == 0 ? CompanyField : DepartmentField;
        for (RecordField& field : std::span(fields).subspan(unused)) --field.row;
    }
    return fields;
}

class PassengerPage : public KeyPage {
public:
    // The field vector is a temporary that the layout merely views. It lasts until the base
    // constructor has run, and RecordPage copies it there.
    explicit PassengerPage(TripKeep& app)
        : KeyPage(app.station,
                  {ScreenId::PassengerRecord,
                   passengerFields(app.company.paxWidths),
                   {},
                   onlyPageKeys,
                   firstPageMask},
                  app.passengers) {}

    void drawBackground() override {
        Console& console = station_.console;
        console.boxSingle({1, 39, 13, 80}, Clr::Label);
        console.boxSingle({14, 39, 23, 80}, Clr::Label);
        for (int number = 1; number <= form_.fldCount(); ++number) {
            if (form_[number].inUse()) {
                console.printAt(form_[number].row, labelColumn, Clr::Data, labels[number - 1]);
            }
        }
    }

    Verdict fldValidate(Form& form, const CheckedField& field) override {
        // Other fields, and a class that passes, still go to KeyPage, which would otherwise never
        // see the passenger code.
        if (field.number != ClassField || contains("CEN", form[ClassField].text)) {
            return KeyPage::fldValidate(form, field);
        }
        return refuseField(form, ClassField,
                           "You may only enter 'C', 'E' and 'N'...Press a key and enter Another.");
    }
};

}  // namespace

void paxDb(TripKeep& app) {
    app.console.clear();
    app.console.printAt(1, 11, Clr::Status, "Passenger Database");
    app.console.printAt(2, 2, Clr::Data, "ID    Passenger Name");
    // Declared before the screen, which is given its address.
    PassengerPage page(app);
    DatabaseScreen screen(app.console, app.passengers, {.row = 4, .col = 2, .height = 19, .shown = 2},
                          {&page});
    if (screen.browse(passengerList) != Key::F6) return;
    app.console.clear();
    paxList(app);
}

}  // namespace kova
