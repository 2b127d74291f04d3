/*
 * Stores the settings of a source text, one name and value to a line, in the company's record
 * file. installCompany finds each name in the settings table and calls that row's function, which
 * checks the value and writes it. Most functions write their field directly, but the field look
 * and the money format are groups that need all their fields filled, so storeLook and storeMoney
 * complete the group before storing one member.
 */
#include <array>
#include <numeric>
#include <set>

#include "records/company.h"
#include "toolkit/values/numbers.h"
#include "tools/installation.h"

namespace kova {
namespace {

using Installation = CompanyInstallation;

// oneOf gives the position of the word in the list, so 0 means "on".
bool isOn(std::string_view value) {
    return oneOf(value, "on off") == 0;
}

/// A switch that is on while its byte holds `Letter`.
template <class Layout, const CharField& Place, char Letter>
void setSwitch(RecordFile& file, std::string_view value) {
    // Switching off writes a blank over the letter, so an earlier "on" does not survive.
    storeSetting(file, Layout::number, Place, isOn(value) ? Letter : ' ');
}

void setCustomerCode(RecordFile& file, std::string_view value) {
    constexpr TextField code = Installation::customerCode;
    storeSetting(file, Installation::number, code, upper(textWithin(value, 0, code.width)));
}

void setDateOrder(RecordFile& file, std::string_view value) {
    const bool dayFirst = oneOf(value, "day-first month-first") == 0;
    storeSetting(file, Installation::number, Installation::dateOrder, dayFirst ? 'E' : ' ');
}

void setPrinterPorts(RecordFile& file, std::string_view value) {
    std::string types = blanks(Installation::portTypes.width);
    for (const std::string& word : wordsOf(value)) {
        const int port = oneOf(word, "LPT1 LPT2 LPT3 LPT4 COM1 COM2 COM3 COM4");
        // True until a port has been stored, so the order of the words matters: "LPT2 COM1" makes
        // LPT2 the default and gives " D  1   ". No words at all leave every port blank.
        const bool isDefault = isBlank(types);
        if (isDefault && port >= Installation::parallelPorts) {
            throw SourceMistake("the first port is the default printer, and must be one of LPT1 to LPT4");
        }
        // A port named again keeps its first mark, so the default does not turn from "D" into "1".
        if (types[port] == ' ') types[port] = isDefault ? 'D' : '1';
    }
    storeSetting(file, Installation::number, Installation::portTypes, types);
}

void setPassengerWidths(RecordFile& file, std::string_view value) {
    constexpr PaxWidths standard;
    constexpr int total = standard.company + standard.department + standard.phone + standard.alternatePhone;
    std::vector<int> widths;
    for (const std::string& word : wordsOf(value)) widths.push_back(numberWithin(word, 0, total));
    // The count is settled here, before the widths are used by index below. All checks come before
    // the first store, so a refused line changes no width.
    if (std::ssize(widths) != Installation::paxWidth.count ||
        std::reduce(widths.begin(), widths.end()) != total) {
        throw SourceMistake("expected four widths that add up to " + decimalText(total));
    }
    if (widths[0] + widths[1] > standard.department) {
        throw SourceMistake("company and department together have at most " +
                            decimalText(standard.department));
    }
    for (int number = 0; const int width : widths) {
        // The fields are numbered from 1, hence the increment before use.
        storeSetting(file, Installation::number, Installation::paxWidth(++number), width);
    }
}

/// The brackets and the colour count only together, so those not named are first made to mean "as usual".
template <class Field>
void storeLook(RecordFile& file, Field field, typename Field::Value value) {
    constexpr TextField look = Installation::fieldLook;
    // Zero bytes stand for the usual look. They are written only while no look is set; otherwise
    // setting the colour would wipe out brackets stored by an earlier line.
    if (!file.get<Installation>(Installation::number).hasFieldLook()) {
        storeSetting(file, Installation::number, look, repeated('\0', look.width));
    }
    storeSetting(file, Installation::number, field, value);
}

void setBrackets(RecordFile& file, std::string_view value) {
    constexpr TextField pair = stretch(Installation::bracketL, Installation::bracketR);
    // Both brackets are stored as one field, so the value must have exactly that many characters.
    // An empty value goes back to the usual brackets.
    storeLook(file, pair,
              value.empty() ? repeated('\0', pair.width) : textWithin(value, pair.width, pair.width));
}

void setFieldColour(RecordFile& file, std::string_view value) {
    // A typed colour starts at 1 because 0 is what an empty value stores.
    storeLook(file, Installation::fieldAttr,
              value.empty() ? 0 : numberWithin(value, 1, Installation::highestFieldAttr));
}

/// The money record counts only as a whole, so one that is not yet set is first given the usual format.
template <class Field>
void storeMoney(RecordFile& file, Field field, typename Field::Value value) {
    auto money = file.get<CompanyMoney>(CompanyMoney::number);
    // The mark tells that the record is set. It is written together with usable values for the
    // other fields, so that naming only the currency does not leave the decimals or the rounding
    // undefined.
    if (money[CompanyMoney::mark] != CompanyMoney::setMark) {
        const MoneyFormat usual;
        money.set(CompanyMoney::mark, CompanyMoney::setMark);
        money.set(CompanyMoney::rounding, 'Y');
        money.set(CompanyMoney::decimals, decimalText(usual.dolDecimals).front());
        money.set(CompanyMoney::decimalCharacter, usual.decChar);
        money.set(CompanyMoney::currencySymbol, usual.currSymbol);
    }
    // Comes after the usual values, which would otherwise overwrite the one just given.
    money.set(field, value);
    file.put(CompanyMoney::number, money);
}

void setCurrency(RecordFile& file, std::string_view value) {
    storeMoney(file, CompanyMoney::currencySymbol, textWithin(value, 1, CompanyMoney::currencySymbol.width));
}

void setDecimalCharacter(RecordFile& file, std::string_view value) {
    storeMoney(file, CompanyMoney::decimalCharacter, oneOf(value, ". ,") == 0 ? '.' : ',');
}

void setDecimals(RecordFile& file, std::string_view value) {
    const int decimals = numberWithin(value, 0, CompanyMoney::mostDecimals);
    // The field holds one character, so the first digit is the whole number only while the highest
    // allowed count is below 10.
    storeMoney(file, CompanyMoney::decimals, decimalText(decimals).front());
}

void setRounding(RecordFile& file, std::string_view value) {
    storeMoney(file, CompanyMoney::rounding, isOn(value) ? 'Y' : 'N');
}

// A row of the table: the name as it is written in the source, and the function that checks a
// value and stores it.
struct Setting {
    std::string_view name;
    void (*store)(RecordFile& file, std::string_view value);
};

// A name must match its row exactly, including small letters. The letter in a setSwitch row is
// what the byte holds when the switch is on. Rounding has its own function because it stores "N"
// for off and belongs to the money record.
constexpr auto settings = std::to_array<Setting>({
    {"security", setSwitch<Installation, Installation::security, 'S'>},
    {"network", setSwitch<Installation, Installation::network, 'N'>},
    {"change-log", setSwitch<Installation, Installation::changeLog, 'Y'>},
    {"schedule-details", setSwitch<CompanySchedules, CompanySchedules::rec4Flag, 'Y'>},
    {"network-printing", setSwitch<CompanyPrinting, CompanyPrinting::networkPrinting, 'Y'>},
    {"printer-ports", setPrinterPorts},
    {"passenger-widths", setPassengerWidths},
    {"date-order", setDateOrder},
    {"currency", setCurrency},
    {"decimal-character", setDecimalCharacter},
    {"decimals", setDecimals},
    {"rounding", setRounding},
    {"brackets", setBrackets},
    {"field-colour", setFieldColour},
    {"customer-code", setCustomerCode},
});

}  // namespace

void installCompany(Files& files, const Source& source) {
    // A mistake in a later line is thrown after earlier settings were already stored, so the
    // opening of the file and all the lines share one transaction.
    files.transact([&] {
        RecordFile file = openCompany(files);
        std::set<std::string> named;
        source.forEachLine([&](std::string_view line) {
            const auto [name, value] = nameAndValue(line);
            const auto* setting = std::ranges::find(settings, name, &Setting::name);
            if (setting == settings.end()) throw SourceMistake("unknown setting " + inQuotes(name));
            // The insertion fails for a name already seen, so a repeated setting is refused and
            // does not replace the first.
            if (!named.insert(name).second) throw SourceMistake(name + " is set twice");
            setting->store(file, value);
        });
    });
}

}  // namespace kova
