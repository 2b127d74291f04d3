/*
 * Writes one leg of a trip sheet: route, rate, Hobbs readings, passengers with their charges, what
 * the leg's party owes, and the costs behind it. writeLeg makes a LegWriter for the leg, and its
 * write method fixes the order of the parts. Worked-out figures come from SheetFigures, raw
 * readings and cost items from the trip itself, and the text goes out through SheetPages, which
 * counts the lines. The flight lines do not check for a full page, so the caller has to make room
 * before the leg begins.
 */
#include <array>

#include "flightlog/charging/leg_charge.h"
#include "flightlog/charging/leg_settings.h"
#include "flightlog/tripsheet/sheet_pages.h"
#include "records/rates.h"

namespace kova {
namespace {

/// The columns of the passenger list.
namespace col {
// Each column follows from the widths given to rule() plus one blank: a name of 27 puts the
// department at 29, and its 15 put the reason at 45. Change the two together.
constexpr int department = 29;
constexpr int reason = 45;
constexpr int purpose = 76;
constexpr int paxClass = 85;
constexpr int charge = 101;
constexpr int chargeTo = 113;
constexpr int ferryCharge = 45;  ///< on a leg that is charged but carries nobody
}  // namespace col

constexpr int chargeWidth = 10;
constexpr int timeWidth = 8;

// In the order of the cost items, since writeCosts pairs caption and item by counting alone.
constexpr std::array<std::string_view, TripXLeg::costItem.count> legCostCaptions{
    "fuel/oil", "landing fees", "parking fees", "service", "catering", "crew expenses", "miscellaneous"};

/// Variations of the sheet that a customer has by the bits of the first character of its code.
enum class Variation { HobbsReadings = 1, OwnDepartments = 2 };

bool has(const Company& company, Variation variation) {
    // The test for an empty code has to come first, as there is no first character to read
    // otherwise. Code 51 ("3") has both bits set, and code 50 ("2") only that of OwnDepartments.
    return !company.companyCode.empty() &&
           (codeOf(company.companyCode[0]) & static_cast<int>(variation)) != 0;
}

/// Room to write an entry in by hand.
std::string filler(int width) {
    return repeated('_', width);
}

std::string rule(std::initializer_list<int> widths) {
    std::string text;
    for (const int width : widths) text += repeated('-', width) + ' ';
    return trimRight(text);
}

std::string clockTimeText(const TripLeg& leg, Int16Field duration) {
    // A blank or negative time still fills its eight columns.
    if (leg.isBlank(duration) || leg[duration] < 0) return blanks(timeWidth);
    // Hours stand in the hundreds: 130 gives 1 hour, and 45 gives none, which leaves the two
    // places before the colon blank. Two places, colon, two digits and three blanks make up
    // timeWidth.
    const int hours = leg[duration] / 100;
    return join(rightJustify(hours > 0 ? decimalText(hours) : "", 2), ':', twoDigits(leg[duration]), "   ");
}

std::string timeText(const TripLeg& leg, ChargeBasis basis, bool hobbsMode) {
    // Block time comes before the Hobbs setting, so a leg charged by the block hour shows block
    // time even in Hobbs mode.
    if (basis == ChargeBasis::BlockHour) return clockTimeText(leg, TripLeg::blockTime);
    if (!hobbsMode) return clockTimeText(leg, TripLeg::flightTime);
    if (leg.isBlank(TripLeg::hobbsTime) || leg[TripLeg::hobbsTime] < 0) return blanks(timeWidth);
    return printUsing("###.# hr", {leg.amount(TripLeg::hobbsTime)});
}

/// What the rate is for. Older files have "T" and "U" for a basis of distance.
std::string rateLabel(const SheetLeg& leg) {
    if (leg.basis == ChargeBasis::BlockHour || leg.basis == ChargeBasis::FlightHour) return " /HR";
    // The basis is stored as a letter, which is what lets it be looked up here. A basis that is
    // neither hourly nor in this list gets no label.
    return contains("NSKTU", static_cast<char>(leg.basis)) ? join(" /", distAbbr(leg.unit)) : "";
}

std::string_view purposeText(Purpose purpose) {
    switch (purpose) {
    case Purpose::Personal: return "Personal";
    case Purpose::Business: return "Business";
    case Purpose::Civic: return "Civic";
    default: return "";
    }
}

std::string_view classText(PaxClass paxClass) {
    switch (paxClass) {
    case PaxClass::ControlEmployee: return "Controlled";
    case PaxClass::NonEmployee: return "Non Employee";
    case PaxClass::Employee: return "Employee";
    default: return "";
    }
}

std::string_view partyTitle(ChargeTo mode) {
    if (mode == ChargeTo::Authorizer) return "Authorizer ";
    return mode == ChargeTo::Client ? "Client " : "Requestor ";
}

class LegWriter {
public:
    LegWriter(SheetPages& pages, const Logsheet& sheet, const SheetFigures& figures, int legNo)
        : pages_(pages),
          program_(sheet.program),
          trip_(sheet.trip),
          figures_(figures),
          leg_(figures.leg(legNo)),
          legNo_(legNo) {}

    // The party's line does not depend on the leg being assessed: a leg marked as having no
    // charges still names its party if it has one.
    void write() {
        writeFlight();
        pages_.line(leg_.assessed ? "" : "   ****NO CHARGES ASSESSED****");
        if (has(program_.company, Variation::HobbsReadings)) writeHobbsReadings();
        if (leg_.assessed) writePassengers();
        if (leg_.party) writeParty(*leg_.party);
        if (costFormOf(trip_) == CostForm::PerLeg) writeCosts();
    }

private:
    const TripLeg& record() const { return trip_.leg(legNo_).record; }
    bool carriesPassengers() const { return program_.legTypes.carriesPassengers(leg_.legType); }

    /// A company that does not charge its passengers fills these entries in by hand.
    std::string ifCharging(std::string_view text, int width) const {
        // The width must be that of the column, so that the line to write on takes exactly the
        // place of the text. An amount becomes ten underscores.
        return program_.company.chgPax ? std::string(text) : filler(width);
    }
    std::string chargeText(double amount) const {
        return ifCharging(pages_.money(amount, chargeWidth), chargeWidth);
    }

    /// What a party owes is written out even when it is nothing, as on the passenger screen.
    std::string owedText(double amount) const {
        return ifCharging(chargedText(amount, chargeWidth, program_.money()), chargeWidth);
    }

    void writeFlight() {
        const std::string route =
            join("LEG", numberText(legNo_), "     FROM: ", leg_.fromCity, " TO: ", leg_.toCity);
        // The unit's name is padded to 14 so that the time begins at the same place whatever the
        // unit is.
        const std::string flown =
            printUsing("  #### &  Time = &", {leg_.distance, leftJustify(distName(leg_.unit), 14),
                                              timeText(record(), leg_.basis, trip_.header.hobbsMode())});
        pages_.line();
        pages_.line();
        pages_.line({{7, route + flown}});
        pages_.line({{17, join("Aircraft Charge Rate: ", pages_.money(leg_.rate, 7), rateLabel(leg_), "  -  ",
                               program_.legTypes.legTypeName(leg_.legType))}});
    }

    void writeHobbsReadings() {
        pages_.line();
        pages_.line({{7, printUsing("HOBBS  TIME ON: ######.#", {record().amount(TripLeg::hobbsOn)})}});
        pages_.line({{7, printUsing("      TIME OFF: ######.#", {record().amount(TripLeg::hobbsOff)})}});
        pages_.line();
    }

    // Seats are kept by account and not by leg, so every account is searched for seats on this
    // leg. Lines come in the order of the accounts, and a passenger with two seats here gets two
    // lines.
    void writePassengers() {
        writeColumnHeadings();
        for (const Account& account : figures_.accounts) {
            for (const SheetSeat& seat : account.seats) {
                if (seat.legNo != legNo_) continue;
                // Checked before every line, as a long list can fill the page midway. The new page
                // has the sheet's heading but not the column headings.
                pages_.tripSheetPage();
                if (carriesPassengers()) {
                    writePassenger(account, seat);
                } else {
                    pages_.line({{1, payerText(account, seat)}, {col::ferryCharge, chargeText(seat.charge)}});
                }
            }
        }
    }

    void writeColumnHeadings() {
        const std::string_view department = pages_.compDept() ? "Company/Dept" : "Department";
        const std::string charge = program_.money().currSymbol + "  Charge";
        pages_.line();
        pages_.line();
        if (carriesPassengers()) {
            pages_.line({{1, "Passenger"},
                         {col::department, department},
                         {col::reason, "Reason for Flight"},
                         {col::purpose, "Purpose"},
                         {col::paxClass, "Class"},
                         {col::charge, charge},
                         {col::chargeTo, "Charge To"}});
            pages_.line(rule({27, 15, 30, 8, 15, 10, 15}));
        } else {
            pages_.line("Flight To be Charged To:");
            pages_.line();
            // The heading starts at 44, one column before the dashes and amounts at 45.
            pages_.line({{1, "Name"}, {col::department, department}, {col::ferryCharge - 1, charge}});
            pages_.line(rule({27, 15, 10}));
        }
    }

    void writePassenger(const Account& account, const SheetSeat& seat) {
        // Cells hold views and not copies. The strings made here last until the end of this
        // statement, which is long enough because line() writes them before it returns.
        pages_.line({{1, nameAndDepartment(account.name, account)},
                     {col::reason, seat.reasonText.value_or(filler(ReasonRec::comment.width))},
                     {col::purpose, ifCharging(purposeText(seat.purpose), 8)},
                     {col::paxClass, ifCharging(classText(account.paxClass), 15)},
                     {col::charge, chargeText(seat.charge)},
                     {col::chargeTo, chargeToText(seat)}});
    }

    std::string nameAndDepartment(std::string_view name, const Account& account) const {
        // The passenger's own department is known only for somebody on file, so it is tested
        // before it is read. In other cases the department charged is shown.
        const bool own = has(program_.company, Variation::OwnDepartments) && account.ownDepartment;
        return join(name, ' ', pages_.label(own ? *account.ownDepartment : account.department));
    }

    /// Who pays for a leg on which nobody travels.
    std::string payerText(const Account& account, const SheetSeat& seat) const {
        // A client's department text is the client's name again, so the name stands alone here.
        if (seat.payer && seat.payer->department.isClient) return seat.payer->name;
        return nameAndDepartment(seat.payer ? seat.payer->name : account.name, account);
    }

    std::string chargeToText(const SheetSeat& seat) const {
        // The order matters: exempt and SIFL seats are settled before the payer is looked at,
        // since they may have one too. An unknown payer leaves 15 underscores to write on.
        if (seat.method == ChargeMethod::Exempt) return "Exempt";
        if (seat.method == ChargeMethod::Sifl) return seat.chargeTo + " (SIFL)";
        if (!seat.payer) return filler(15);
        if (!seat.payer->department.isClient) return pages_.label(seat.payer->department);
        // The name gets the columns from chargeTo to the right edge, both included, hence the
        // added 1.
        return leftJustify(seat.payer->name, compressedPrintWidth - col::chargeTo + 1);
    }

    std::string partyName(const SheetParty& party) const {
        // A code that was not found on file is shown as it stands.
        if (!party.payer) return trim(party.code);
        if (party.payer->department.isClient) return trim(party.payer->name);
        return join(trim(party.payer->name), pages_.compDept() ? " - Company/Dept: " : " - Dept: ",
                    trimRight(pages_.label(party.payer->department)));
    }

    void writeParty(const SheetParty& party) {
        pages_.tripSheetPage();
        pages_.line();
        pages_.line(join("*** Total Charges to be Paid by ", partyTitle(leg_.mode), partyName(party), ": ",
                         owedText(party.total), " ***"));
    }

    void writeCosts() {
        pages_.tripSheetPage();
        pages_.line("Trip Charges include allocation of:");
        int item = 0;
        for (const std::string_view caption : legCostCaptions) {
            // The item is counted up before any skip, so captions and items stay in step when a
            // cost is left out.
            const double amount = trip_.leg(legNo_).extension.amount(TripXLeg::costItem(++item));
            if (!trip_.extension.includes(item) || amount <= 0) continue;
            pages_.tripSheetPage();
            pages_.line({{5, caption}, {20, '=' + pages_.money(amount, 8)}});
        }
    }

    SheetPages& pages_;
    const TripKeep& program_;
    const Trip& trip_;
    const SheetFigures& figures_;
    // Refers into the SheetFigures passed in, which must outlive this object and keep its legs
    // unchanged.
    const SheetLeg& leg_;
    int legNo_;
};

}  // namespace

// Legs count from 1. The figures must be those of the same sheet, as the number is used to look up
// both; one outside the figures throws std::out_of_range.
void writeLeg(SheetPages& pages, const Logsheet& sheet, const SheetFigures& figures, int legNo) {
    LegWriter(pages, sheet, figures, legNo).write();
}

}  // namespace kova
