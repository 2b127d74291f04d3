/*
 * Writes one record for each account of a trip sheet to a file and uses a sort of that file to put
 * the accounts in order. The constructor fills the file, and sortedOn can then be called with a
 * key field. Sorting moves records, not accounts, so each sorted record is matched back to the
 * account it was made from.
 */
#include "flightlog/tripsheet/flight_file.h"

#include "toolkit/files/sort.h"
#include "toolkit/values/numbers.h"

namespace kova {
namespace {

FltRec fltRecOf(const Account& account, const SheetFigures& figures) {
    FltRec record;
    record.set(FltRec::code, account.code);
    record.set(FltRec::name, account.name);
    record.set(FltRec::paxClass, account.paxClass);
    record.set(FltRec::companyDept, account.department.text);
    record.set(FltRec::totalLessSifl, static_cast<float>(account.totalLessSifl()));
    // Every leg starts with type "0", and the seats then overwrite the legs that the account took
    // part in. The rest keep the "0".
    for (int legNo = 1; legNo <= maxLegs; ++legNo) record.set(FltRec::legType(legNo), "0");
    for (const SheetSeat& seat : account.seats) {
        const SheetLeg& leg = figures.leg(seat.legNo);
        record.set(FltRec::purpose(seat.legNo), seat.purpose);
        record.set(FltRec::method(seat.legNo), seat.method);
        record.set(FltRec::reason(seat.legNo), seat.reason);
        record.set(FltRec::chargeTo(seat.legNo), seat.chargeTo);
        record.set(FltRec::legType(seat.legNo), decimalText(leg.legType));
        record.set(FltRec::charge(seat.legNo), static_cast<float>(seat.charge));
        record.set(FltRec::hours(seat.legNo), static_cast<float>(leg.hours));
    }
    return record;
}

bool standsFor(const FltRec& record, const Account& account) {
    // After a sort the record number no longer tells which account it was. The code alone isn't
    // enough, so the department must agree too.
    return record[FltRec::code] == account.code && record[FltRec::companyDept] == account.department.text;
}

}  // namespace

FlightFile::FlightFile(Console& console, Files& files, std::string_view name, const SheetFigures& figures)
    : console_(console), files_(files), accounts_(figures.accounts), file_(files, name, FltRec::length) {
    int number = 0;
    // Records count from 1, in the order of the accounts.
    for (const Account& account : accounts_) file_.put(++number, fltRecOf(account, figures));
}

std::optional<AccountOrder> FlightFile::sortedOn(TextField key) {
    const int count = file_.recordCount();
    // A stopped sort gives no order at all, which a caller can tell from an empty one.
    if (sort(console_, files_, file_, count, key) == SortResult::Stopped) return std::nullopt;
    AccountOrder order;
    for (int number = 1; number <= count; ++number) {
        const auto record = file_.get<FltRec>(number);
        for (const Account& account : accounts_) {
            // The order holds pointers and no copies, so it can be used only as long as the
            // accounts exist.
            if (standsFor(record, account)) order.push_back(&account);
        }
    }
    return order;
}

}  // namespace kova
