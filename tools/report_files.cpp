// The fiscal periods, and the directory for the spreadsheet file.

#include "records/periods.h"
#include "records/spreadsheet.h"
#include "toolkit/values/numbers.h"
#include "tools/installation.h"

namespace kova {
namespace {

/// The years that a stored date can stand for.
constexpr int firstYear = 1980;
constexpr int lastYear = 2079;

/// A date written as YYYY-MM-DD.
NumericDate dateFrom(std::string_view word) {
    const auto [yearText, rest] = cut(word, '-');
    const auto [month, day] = cut(rest, '-');
    // A missing "-" leaves the rest empty, so "2026-01" ends up here with no day.
    if (day.empty()) throw SourceMistake(inQuotes(word) + " is not a date of the form YYYY-MM-DD");
    const int year = numberWithin(yearText, firstYear, lastYear);
    // The date is put together again for dateStr, with the year passed apart: "2026-01-24" becomes
    // "1/24" and 2026.
    const std::string typed =
        join(decimalText(numberWithin(month, 1, 12)), '/', decimalText(numberWithin(day, 1, 31)));
    const ParsedDate date = dateStr(typed, DateOrder::MonthFirst, year);
    // The range checks let 2026-02-30 through; only dateStr knows the length of the month.
    if (!date.valid) throw SourceMistake("there is no such day as " + inQuotes(word));
    return date.value;
}

FiscalRec periodOf(std::string_view line, DateOrder order) {
    const std::vector<std::string> words = wordsOf(line);
    if (words.size() != 3) throw SourceMistake("expected ID FIRST-DAY LAST-DAY");
    const NumericDate first = dateFrom(words[1]);
    const NumericDate last = dateFrom(words[2]);
    if (dayNumber(last) < dayNumber(first)) throw SourceMistake("the period ends before it begins");
    // Date keys have no century.
    if (jul2Dat(dayNumber(first)).year / 100 != jul2Dat(dayNumber(last)).year / 100) {
        // With years from 1980 to 2079 this is the one change of century there can be. Across it
        // the end key would be smaller than the start key, and the comparisons in requireApart
        // would fail.
        throw SourceMistake("a period cannot run from 1999 into 2000");
    }

    FiscalRec period;
    period.set(FiscalRec::id, textWithin(words[0], 1, FiscalRec::id.width));
    // The texts follow the company's date order, while the keys are the same in either order.
    period.set(FiscalRec::startText, dat2Str(dateOf(first), order));
    period.set(FiscalRec::endText, dat2Str(dateOf(last), order));
    period.set(FiscalRec::startKey, dateKey(first));
    period.set(FiscalRec::endKey, dateKey(last));
    return period;
}

// Two periods overlap when each starts no later than the other ends. Both ends belong to a period:
// after one that ends on 2026-01-24, the next may start on 2026-01-25 but not on the 24th.
void requireApart(const FiscalRec& period, const FiscalRec& earlier) {
    const std::string id = trim(earlier[FiscalRec::id]);
    if (period[FiscalRec::id] == earlier[FiscalRec::id]) throw SourceMistake(id + " is listed twice");
    if (period[FiscalRec::startKey] <= earlier[FiscalRec::endKey] &&
        earlier[FiscalRec::startKey] <= period[FiscalRec::endKey]) {
        throw SourceMistake("the period overlaps " + id);
    }
}

// Without a COMPANY file, or with any value other than 'E', dates are month first.
DateOrder companyDateOrder(Files& files) {
    const auto file = files.openExisting(companyFile, CompanyRecord::length, Sharing::Always);
    const bool dayFirst = file && file->get<CompanyInstallation>(
                                      CompanyInstallation::number)[CompanyInstallation::dateOrder] == 'E';
    return dayFirst ? DateOrder::DayFirst : DateOrder::MonthFirst;
}

}  // namespace

void installFiscal(Files& files, const Source& source) {
    // The old periods are cleared before the lines are checked, so all of it has to be in one
    // transaction: a FaultySource leaves through transact, and the old periods remain.
    files.transact([&] {
        const DateOrder order = companyDateOrder(files);
        RecordFile file = files.opener(fiscalFile, FiscalRec::length, Sharing::Always);
        file.replaceAll("");
        source.forEachLine([&](std::string_view line) {
            const FiscalRec period = periodOf(line, order);
            // A faulty line throws before put, so records stay numbered without gaps and each line
            // is compared with the accepted ones before it.
            const int count = file.recordCount();
            for (int number = 1; number <= count; ++number) requireApart(period, file.get<FiscalRec>(number));
            file.put(count + 1, period);
        });
    });
}

void installSpreadsheet(Files& files, const Source& source) {
    std::string directory;
    source.forEachLine([&](std::string_view line) {
        constexpr int room = ImportDirRec::directory.width;
        // forEachLine passes over blank lines, so a directory that is not empty means that an
        // earlier line has set it.
        if (!directory.empty()) throw SourceMistake("only one directory can be named");
        // Counted in bytes of the text as it stands, since the path is not put through encoded.
        if (lengthOf(line) > room) {
            throw SourceMistake(join("the path is longer than ", decimalText(room), " bytes"));
        }
        directory = line;
    });
    // The source has been read to its end by now, so a mistake is thrown before the transaction
    // begins.
    files.transact([&] {
        if (directory.empty()) return files.remove(importDirFile);
        ImportDirRec record;
        record.set(ImportDirRec::directory, directory);
        files.opener(importDirFile, ImportDirRec::length, Sharing::Always).replaceAll(record.bytes());
    });
}

}  // namespace kova
