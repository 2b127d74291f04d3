#include "flightlog/databases/aircraft_times_page.h"

#include "flightlog/field_rules.h"
#include "records/aircraft.h"
#include "toolkit/values/numbers.h"
#include "toolkit/values/times.h"

namespace kova {
namespace {

using R = AircraftRec;

// The totals come first, each in the field of its own number.
constexpr int totalCount = R::total.count;
constexpr int manualUpdateField = totalCount + 1;

constexpr int totalLength = 11;
constexpr int largestTotal = 9'999'999;

constexpr bool isTime(int total) {
    return total % 2 == 1;
}

constexpr RecordField totalField(int row, int total) {
    return {row, 63, stretch(R::total(total), R::total(total)), FieldKind::Number, totalLength};
}

constexpr RecordField timesFields[] = {
    totalField(8, 1),                       // airframe
    totalField(9, 2),   totalField(11, 3),  // engine 1
    totalField(12, 4),  totalField(13, 5),  // engine 2
    totalField(14, 6),  totalField(15, 7),  // engine 3
    totalField(16, 8),  totalField(17, 9),  // engine 4
    totalField(18, 10), {20, 63, R::manualUpdate, FieldKind::Date},
};

constexpr RecordField timesCaptions[] = {
    {5, 63, R::registration}, {6, 63, R::typeText}, {21, 63, R::lastLogUpdate}};

constexpr PageLayout timesLayout{ScreenId::AircraftTimes, timesFields, timesCaptions,
                                 "F1=Save     F3=Previous Screen     F10=Cancel/Quit", laterPageMask};

/// A total as the page shows it.
std::string acftTimeUnpack(const R& aircraft, int total) {
    const int stored = aircraft.storedTotal(total);
    if (!isTime(total)) return rightJustify(decimalText(stored), totalLength);
    const Duration time = timeLong(stored);
    return rightJustify(aircraft.keepsHobbs() ? time.tenths : time.text, totalLength);
}

/// A typed total as the record keeps it. Hobbs hours are typed as a number, other times as hours and minutes.
int acftTimePack(const Field& typed, int total) {
    if (!isTime(total)) return roundToInt(valueOf(typed.text));
    const std::optional<ParsedDuration> time =
        typed.type.kind == FieldKind::LongDuration ? addLTime(typed.text) : hobbsHoursIn(typed.text);
    return time.value_or(ParsedDuration()).minutes;
}

}  // namespace

AircraftTimesPage::AircraftTimesPage(Station& station) : RecordPage(station, timesLayout) {}

Verdict AircraftTimesPage::fldValidate(Form& form, const CheckedField& field) {
    const std::string& typed = form[field.number].text;
    // Hours and minutes have passed their own check, which lets no more through than the record can hold.
    const bool inMinutes = form[field.number].type.kind == FieldKind::LongDuration;
    if (field.number > totalCount || inMinutes || (!contains(typed, '-') && valueOf(typed) <= largestTotal)) {
        return Verdict::Accepted;
    }
    return refuseField(
        form, field.number,
        join("A total must be from 0 to ", decimalText(largestTotal), "...Press a key and enter Another."));
}

void AircraftTimesPage::recToFields(std::string_view record) {
    const auto aircraft = recordOf<R>(record);
    for (int total = 1; total <= totalCount; ++total) {
        Field& field = form_[total];
        field.type = isTime(total) && !aircraft.keepsHobbs() ? FieldKind::LongDuration : FieldKind::Number;
        // An empty list previews a blank record.
        field.setText(isBlank(record) ? "" : acftTimeUnpack(aircraft, total));
    }
    form_[manualUpdateField].setText(aircraft[R::manualUpdate]);
}

void AircraftTimesPage::fieldsToRec(std::string& record) {
    auto aircraft = recordOf<R>(record);
    for (int total = 1; total <= totalCount; ++total) {
        // Tenths do not show every minute, so a text that was left alone must not be read back.
        if (form_[total].text != acftTimeUnpack(aircraft, total)) {
            aircraft.set(R::total(total), acftTimePack(form_[total], total));
        }
    }
    aircraft.set(R::manualUpdate, form_[manualUpdateField].text);
    record = aircraft.bytes();
}

void AircraftTimesPage::applyChanges(std::string_view original, std::string_view draft,
                                     std::string& record) const {
    RecordPage::applyChanges(original, draft, record);
    auto aircraft = recordOf<R>(record);
    for (int total = 1; total <= totalCount; ++total) {
        aircraft.set(R::total(total), aircraft.storedTotal(total));
    }
    if (aircraft.isBlank(R::lastLogUpdate)) {
        const std::string_view today = station_.settings.today.todayShort;
        aircraft.set(R::lastLogUpdate, aircraft.isBlank(R::manualUpdate) ? today : aircraft[R::manualUpdate]);
    }
    record = aircraft.bytes();
}

}  // namespace kova
