#include "flightlog/logsheet/books/last_update.h"

#include <algorithm>
#include <cmath>

#include "toolkit/values/numbers.h"

namespace kova {
namespace {

struct Flown {
    double legs = 0;
    double tenths = 0;  ///< of an hour
};

double nearestTenths(double hours) {
    constexpr double allowance = 0.001;  // so that 1:03 is a half, whatever floats make of it
    return std::floor(hours * 10 + 0.5 + allowance);
}

/// Each trip is rounded by itself. Rounding the difference of two would leave a tenth behind now and then.
Flown flownIn(const std::optional<Trip>& trip) {
    if (!trip) return {};
    return {static_cast<double>(trip->legCount()), nearestTenths(legTotals(*trip).flightTime)};
}

/// The nearest whole number that can be written in so many places.
double fitted(double number, int places) {
    return std::clamp(std::rint(number), 1 - powerOfTen(places - 1), powerOfTen(places) - 1);
}

template <class Layout>
void addFlown(Layout& record, const Posting& posting) {
    Flown stored;
    if (record.isSet()) stored = {valueOf(record[Layout::legs]), valueOf(record[Layout::hours]) * 10};
    const Flown out = flownIn(posting.out);
    const Flown in = flownIn(posting.in);
    const double legs = fitted(stored.legs - out.legs + in.legs, Layout::legs.width);
    const double tenths = fitted(stored.tenths - out.tenths + in.tenths, Layout::hours.width - 1);
    record.set(Layout::legs, rightJustify(decimalText(legs), Layout::legs.width));
    record.set(Layout::hours, rightJustify(decimalText(tenths / 10), Layout::hours.width));
}

}  // namespace

void postUpdateRec(RecordFile& updates, std::string_view registration, const Today& today,
                   const Posting& posting) {
    int number = 1;
    auto record = updates.get<UpdateRec>(number);
    while (record.isSet() && record[UpdateRec::registration] != registration) {
        record = updates.get<UpdateRec>(++number);
    }
    addFlown(record, posting);
    record.set(UpdateRec::registration, registration);
    record.set(UpdateRec::date, today.todayText);
    updates.put(number, record);
}

void postCftRec(RecordFile& lastUpdate, const Today& today, const Posting& posting) {
    auto record = lastUpdate.get<CftRec>(1);
    addFlown(record, posting);
    record.set(CftRec::dateKey, dateKey(today.todayNum));
    lastUpdate.put(1, record);
}

}  // namespace kova
