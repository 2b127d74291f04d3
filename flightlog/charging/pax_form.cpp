// The form of one passenger's row. The grid is the truth: an entry goes into it once it has been accepted,
// and the fields are then filled from it again.

#include "flightlog/charging/pax_form.h"

#include <algorithm>
#include <array>

#include "flightlog/charging/charge_party.h"
#include "flightlog/charging/party_codes.h"
#include "flightlog/field_rules.h"
#include "flightlog/prompts.h"
#include "toolkit/screen/glyphs.h"

namespace kova {
namespace {

/// The department's own field, if the company has one, and the charge follow these.
enum PaxField { CodeField = 1, PurposeField, MethodField, ReasonField, ChargeToField, CompanyField };

constexpr FieldDef codeField{firstGridRow, paxCol::code, 5, FieldKind::Code, "&K401.OUT"};
constexpr std::array<FieldDef, 4> chargingFields{{
    {firstGridRow, paxCol::purpose, 1, FieldKind::Code, "&K402.OUT"},
    {firstGridRow, paxCol::method, 1, FieldKind::Code, "&K403.OUT"},
    {firstGridRow, paxCol::reason, 2, FieldKind::Code, "&K404.OUT"},
    {firstGridRow, paxCol::chargeTo, 5, FieldKind::Code, "&K405.OUT"},
}};
constexpr FieldDef chargeField{firstGridRow, paxCol::charge, chargeWidth, sixDigitMoney, "&K407.OUT"};

/// Gives the form its fields. Those that only charging needs keep their numbers without it.
void setPaxScr(Form& form, const Company& company) {
    const PaxWidths& widths = company.paxWidths;
    const auto addText = [&](int offset, int length) {
        form.add({firstGridRow, paxCol::companyDept(company.chgPax) + offset, length, FieldKind::Text,
                  "&K406.OUT"});
    };
    form.add(codeField);
    for (const FieldDef& field : chargingFields) form.add(company.chgPax ? field : FieldDef());
    // The order of adding gives the numbers that lastTextField and chargeNumber count on: company
    // 6, then department 7 and charge 8, or charge 7 when there is no separate department.
    addText(0, widths.compDept() ? widths.company : DeptText::length);
    if (widths.compDept()) addText(widths.company + 1, widths.department);
    if (company.chgPax) form.add(chargeField);
}

std::string keyLine(bool withRates) {
    // Single blanks between the keys make room for the F7 entry.
    const std::string gap = blanks(withRates ? 1 : 2);
    std::string line = join(glyph::arrowUp, glyph::arrowDown);
    for (const char* key : {"F1=Next Leg", "F2=Help", "F3=Prev Leg", "F4=Next", "F5=Prev", "F6=Flt Type"}) {
        line += gap + key;
    }
    return join(line, withRates ? gap + "F7=Rates" : "", gap, "F10=Done");
}

/// A list that opens to the right of its field.
ListCodes listBeside(std::vector<std::string> items, int width, const std::string& title) {
    // Taken before the items are moved away. The window function keeps its own copies of height,
    // width and title, as it is called long after this function has returned.
    const auto height = static_cast<int>(items.size());
    return {
        std::move(items), [=](const Field& field) {
            PickList list = codeWindow({firstGridRow, field.col + field.length + 1}, height, width, title);
            list.options = "3456789";
            return list;
        }};
}

/// Lets the user choose where the current passenger is bound for. Choosing nothing leaves it blank.
void pickDest(OpenLeg& leg) {
    Table& airports = leg.program().airports;
    std::string& destination = leg.current().finalDestination;
    // The list opens at the destination chosen earlier, or else at the leg's arrival airport; if
    // neither search finds an entry, it opens at the first one.
    const std::optional<AirportRec> start =
        findAirport(airports, isBlank(destination) ? leg.record()[TripLeg::to] : destination);
    Browser browser(leg.program().console, airports, airports.view());
    browser.view.row = firstGridRow;
    browser.view.col = paxCol::method + 3;
    browser.view.height = 6;
    browser.view.shown = 2;
    browser.view.help = "F2/Return=Select Final Destination              F10=Exit Window/No Selection";
    const TableChoice choice =
        browser.table(start ? airports.idxFind((*start)[AirportRec::code]).value_or(1) : 1);
    // Leaving the window without a choice writes the code of an empty record, so it also clears a
    // destination chosen earlier.
    destination = (choice.selected() ? choice.row.as<AirportRec>() : AirportRec())[AirportRec::code];
}

/// Whether the current row has a passenger, so that the next may follow; asks for what else it lacks.
bool rowComplete(OpenLeg& leg) {
    Console& console = leg.program().console;
    const PaxRow& row = leg.current();
    if (!row.counts()) {
        flogMsg(console, "Blank Passenger Entries Not Permitted", statusRow);
        return false;
    }
    // A missing destination only brings up the list. If the user leaves that without choosing, the
    // row still counts as complete.
    if (leg.charging() && row.method == ChargeMethod::PointToPoint && isBlank(row.finalDestination)) {
        flogMsg(console, "You Must Select A Final Destination for this Passenger...Press ENTER", statusRow);
        pickDest(leg);
    }
    return true;
}

/// Moves a row up, or with any other key down, and scrolls the grid to follow.
void paxRowCheck(OpenLeg& leg, Key key) {
    // Moving up is allowed from an unfinished row, so that the user is not held in a blank one.
    if (key != Key::Up && !rowComplete(leg)) return;
    const int target = leg.passenger + (key == Key::Up ? -1 : 1);
    if (target < 1 || target > leg.seats()) return leg.program().console.beep();
    leg.passenger = target;
    // Scrolls no further than needed. With six visible rows and top at 1, going to passenger 9
    // gives a lower bound of 4, so 4 to 9 are shown; going up from 4 to 3 then pulls top down to
    // 3.
    leg.top = std::clamp(leg.top, target - leg.visibleRows() + 1, target);
}

/// Takes the current passenger out; those below move up.
void paxDelRow(OpenLeg& leg) {
    leg.grid.rows.erase(leg.grid.rows.begin() + leg.passenger - 1);
    // The blank row at the end keeps the grid at one row for each seat.
    leg.grid.rows.emplace_back();
}

// Runs a single set of fields that travels from row to row. While fldInput is running, the form
// calls back into fldValidate and fldCalc, which put each entry into the grid and have the leg
// recharged. The fields hold pointers to this object's code lists, so it must stay in place while
// the form is used.
class PaxForm : public FormHooks {
public:
    explicit PaxForm(OpenLeg& leg)
        : leg_(leg),
          program_(leg.program()),
          form_(program_.station.form({.screenId = ScreenId::Passengers}, this)),
          parties_(program_, 5, 4) {
        const bool withRates = leg.charging() || namesParty(leg.settings.mode);
        form_.keyLine = keyLine(withRates);
        // The masks differ only in the seventh place, in step with F7 in the key line.
        form_.keyMask = withRates ? "0X00000XX0100" : "0X0000XXX0100";
        setPaxScr(form_, program_.company);
        form_[CodeField].codes = parties_.passengers();
        if (leg.charging()) attachChargeCodes();
    }

    Key run() {
        while (true) {
            fillFields();
            const Key key = form_.fldInput();
            const bool leaves = functionNumber(key) > 0;
            if (!leaves) paxRowCheck(leg_, key);
            // Also done before leaving, so that the caller gets a leg whose charges match the last
            // entry. After a move it redraws the grid around the new current passenger.
            recharge(leg_);
            if (leaves) return key;
        }
    }

private:
    PaxRow& row() { return leg_.current(); }
    int lastTextField() const {
        return program_.company.paxWidths.compDept() ? CompanyField + 1 : CompanyField;
    }
    int chargeNumber() const { return lastTextField() + 1; }

    void attachChargeCodes() {
        reasonTable_.emplace(reasonOpen(program_.console, program_.files));
        form_[PurposeField].codes = &purposes_;
        form_[MethodField].codes = &methods_;
        form_[ReasonField].codes = &reasons_.emplace(*reasonTable_, reasonTable_->view());
        form_[ChargeToField].codes = parties_.forMode(leg_.settings.mode);
    }

    void fillFields() {
        // The fields are defined on the first grid row and are moved here to the row of the
        // current passenger.
        for (Field& field : form_.fields()) field.row = leg_.screenRow(leg_.passenger);
        form_[CodeField].setText(row().code);
        form_[PurposeField].setText(textOf(row().purpose));
        form_[MethodField].setText(textOf(row().method));
        form_[ReasonField].setText(row().reason);
        form_[ChargeToField].setText(row().chargeTo);
        form_[CompanyField].setText(row().companyDept);
        if (lastTextField() > CompanyField) {
            form_[lastTextField()].setText(
                mid(row().companyDept, form_[CompanyField].length + 1, DeptText::length));
        }
        if (leg_.charging()) {
            form_[chargeNumber()].setValue(row().charge.value_or(0),
                                           chargeText(row().charge, program_.money()));
        }
    }

    /// Shows the row as it now is. A computed charge is not typed, so the cursor passes it by.
    void refresh() {
        // The order counts: recharging may change the row's charge, the fields are then filled
        // from the row, and only then shown. The caption goes on top of the charge field at the
        // end.
        recharge(leg_);
        fillFields();
        form_.fldShowAll();
        const bool typed = row().method == ChargeMethod::UserDefined || row().method == ChargeMethod::None;
        if (leg_.charging() && !typed) form_.showCaption(chargeNumber());
    }

    Verdict fldValidate(Form& /*form*/, const CheckedField& checked) override {
        const Field& field = form_[checked.number];
        switch (checked.number) {
        // An unchanged code is passed over, because seating the passenger again would reset the
        // purpose, method and department that were entered.
        case CodeField: return field.text == row().code ? Verdict::Accepted : takeCode(field);
        case ChargeToField: return takeChargeTo(field);
        case PurposeField: row().purpose = letterIn<Purpose>(field); break;
        case MethodField: takeMethod(letterIn<ChargeMethod>(field)); break;
        case ReasonField: row().reason = field.text; break;
        default: checked.number == chargeNumber() ? takeCharge(field) : takeCompanyDept();
        }
        refresh();
        return Verdict::Accepted;
    }

    /// A text or a charge that has been emptied is not validated, and still has to reach the grid.
    Verdict fldCalc(Form& form, const CheckedField& checked) override {
        const bool emptied = form[checked.number].isBlank() && !isBlank(checked.oldText);
        return emptied && checked.number >= CompanyField ? fldValidate(form, checked) : Verdict::Accepted;
    }

    Verdict takeCode(const Field& code) {
        // Noted at the start, since refresh fills this very field again and its text may then be
        // that of the passenger who moved up.
        const bool deleted = code.isBlank();
        if (deleted) {
            paxDelRow(leg_);
        } else {
            seat(code.text);
        }
        // In this mode the passenger in the first row is the party that pays, so a change there
        // concerns the charges of the whole leg.
        if (leg_.settings.mode == ChargeTo::Requestor && leg_.passenger == 1) paxChgFill(program_, leg_);
        // Comes after seat and paxChgFill, so that a party set by either does not stay in a row
        // whose charge columns are not shown.
        if (!deleted && !leg_.charging()) row().chargeTo = PaxRow().chargeTo;
        refresh();
        return deleted ? Verdict::Restart : Verdict::Accepted;
    }

    /// Puts a passenger into the current row, charged in the usual way.
    void seat(const std::string& code) {
        row().code = code;
        row().companyDept =
            findPax(program_.passengers, code).value_or(PassengerRec())[PassengerRec::companyDept];
        // Called after the passenger's own department has been put in, so that whatever it writes
        // to the row stands.
        chgPartySet(program_, leg_, row());
        if (!leg_.charging()) return;
        const bool personal = upper(trim(program_.legTypes.legTypeName(leg_.legType()))) == "PERSONAL";
        row().purpose = personal ? Purpose::Personal : Purpose::Business;
        row().method = defaultMethod(program_.company);
    }

    void takeMethod(ChargeMethod method) {
        // Switching to a typed charge drops the computed one, while entering the same method again
        // keeps the amount that was typed.
        if (method == ChargeMethod::UserDefined && row().method != method) row().charge.reset();
        row().method = method;
        if (method == ChargeMethod::PointToPoint) pickDest(leg_);
    }

    /// The company and department are those of the party charged, and are typed only where there is none.
    Verdict takeChargeTo(const Field& code) {
        row().chargeTo = code.text;
        const std::optional<std::string> companyDept = companyDeptOf(program_, leg_.settings.mode, code.text);
        if (companyDept) row().companyDept = *companyDept;
        refresh();
        // Has to follow refresh, which shows all fields as open for entry and would undo these
        // captions.
        for (int number = CompanyField; companyDept && number <= lastTextField(); ++number) {
            form_.showCaption(number);
        }
        return Verdict::Accepted;
    }

    void takeCompanyDept() {
        std::string text;
        // Joined without the blank that the screen shows between them. The first text has to fill
        // its field: with a width of 6, the department must begin at character 7, where fillFields
        // looks for it.
        for (int number = CompanyField; number <= lastTextField(); ++number) text += form_[number].text;
        row().companyDept = leftJustify(text, DeptText::length);
    }

    void takeCharge(const Field& charge) {
        const double amount = billed(charge.value, program_.money());
        // An amount that is billed as 0 is stored as no charge. With two decimals, 0.004 rounds to
        // 0 and leaves the field blank, just as emptying it does.
        row().charge = amount > 0 ? std::optional(amount) : std::nullopt;
    }

    OpenLeg& leg_;
    TripKeep& program_;
    Form form_;
    PartyCodes parties_;
    ListCodes purposes_ = listBeside({"B = Business", "C = Civic", "P = Personal"}, 14, "Select Purpose");
    ListCodes methods_ = listBeside(
        {"C = City Pair", "N = Normal", "P = Point to Point", "S = SIFL", "X = Exempt", "U = User Defined"},
        24, "Please Select Rate Basis");
    // Declared ahead of reasons_, which is built on this table and therefore has to be destroyed
    // first.
    std::optional<Table> reasonTable_;
    std::optional<TableCodes> reasons_;
};

}  // namespace

// The leg needs at least one seat, because the current row is read at once. Entries are made in
// the leg itself, and the function key that ended the entry is returned.
Key enterPassengers(OpenLeg& leg) {
    return PaxForm(leg).run();
}

}  // namespace kova
