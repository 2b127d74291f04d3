/*
 * Edits the radius rates, a row of distance bands with a rate for each. The user types the start
 * of the first band and the end of every band, and each later start is worked out as the previous
 * end plus 1. The same calculation serves the display, when a field is checked, and the record,
 * when the form is saved. Field numbers follow from the order in which the fields are added, so
 * addFields and the number functions must agree.
 */
#include "flightlog/options/option_screen.h"
#include "flightlog/options/options.h"
#include "records/rates.h"
#include "toolkit/values/numbers.h"

namespace kova {
namespace {

constexpr int fromColumn = 45;
constexpr int toColumn = 53;
constexpr int rateColumn = 61;

// Only the first band has a field for its start. Every other begins where the one before it ends.
constexpr int fromField = 1;

// Band 1 has fields 1 to 3 for start, end and rate. Each later band has two, so band 2 ends in
// field 4 and has its rate in field 5.
constexpr int toField(int band) {
    return 2 * band;
}

constexpr int rateField(int band) {
    return 2 * band + 1;
}

constexpr int rowOf(int band) {
    return 4 + band;
}

constexpr FormLayout layout{.screenId = ScreenId::RadiusRates,
                            .keyLine = "F1=SAVE  F10=QUIT/NOSAVE",
                            .keyMask = "0XXXXXXXX2",
                            .helpTopics = true};

/// Where the band after this one begins, as a number text.
std::string startAfter(const Form& form, int band) {
    // A band that ends at 100 is followed by one that starts at 101.
    return numberText(static_cast<float>(form[toField(band)].value + 1));
}

/// Shows where the next band begins.
class RadiusRules : public FormHooks {
    Verdict fldCalc(Form& form, const CheckedField& field) override {
        // Fields 2 and 3 both give band 1, so the comparison with toField picks out the end from
        // the rate. Field 1 gives band 0 and matches nothing. The last band is left out because no
        // row follows it.
        const int band = field.number / 2;
        if (field.number == toField(band) && band < radiusBands) {
            const std::string start = form[field.number].value != 0 ? startAfter(form, band) : "";
            // Padding to 7 columns, 45 to 51, wipes out a longer number shown before. An end of 0
            // blanks the next start altogether.
            form.console().printAt(rowOf(band + 1), fromColumn, Clr::Caption,
                                   leftJustify(start, toColumn - 1 - fromColumn));
        }
        return Verdict::Accepted;
    }
};

void showUnit(Console& console, DistUnit unit) {
    console.printAt(11, 12, Clr::Status, distName(unit));
    console.printAt(3, 46, Clr::Data, join(distAbbr(unit), blanks(6), distAbbr(unit)));
}

void addFields(Form& form, const RecordFile& file) {
    for (int band = 1; band <= radiusBands; ++band) {
        const auto record = file.get<RadiusRec>(band);
        const auto add = [&](int col, TextField place) {
            form.add({rowOf(band), col, place.width, FieldKind::Number})
                .setText(record.isSet() ? record[place] : "");
        };
        // The start must be added before the end and the rate, and for band 1 only, or every later
        // field number shifts.
        if (band == 1) add(fromColumn, RadiusRec::from);
        add(toColumn, RadiusRec::to);
        add(rateColumn, RadiusRec::rate);
    }
}

RadiusRec bandOf(const Form& form, int band) {
    const std::string from = band == 1 ? form[fromField].text : startAfter(form, band - 1);
    RadiusRec record;
    // A text too wide for the record loses characters at its front, so the last digits are kept.
    // With two too many it is taken from position 2 on.
    record.set(RadiusRec::from, from.substr(std::max(lengthOf(from) - RadiusRec::from.width, 0)));
    record.set(RadiusRec::to, form[toField(band)].text);
    record.set(RadiusRec::rate, form[rateField(band)].text);
    return record;
}

}  // namespace

void radiusTbl(TripKeep& app) {
    showBackground(app, "flog112.out");
    showUnit(app.console, companyLoad(app.files).distUnit);
    RadiusRules rules;
    Form form = app.station.form(layout, &rules);
    RecordFile file = app.files.opener(radiusFile, RadiusRec::length, Sharing::InNetwork);
    addFields(form, file);
    // addFields shows no start for band 2 and later, since only the field check prints them.
    form.fldChkAll(Checking::Quiet);
    fillAndSave(app.files, form, [&] {
        // All bands are rewritten in one change, because a new end also moves the start stored
        // with the next band.
        for (int band = 1; band <= radiusBands; ++band) file.put(band, bandOf(form, band));
    });
}

}  // namespace kova
