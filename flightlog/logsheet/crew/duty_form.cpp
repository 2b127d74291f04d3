/*
 * Runs the six-slot duty form: it is loaded from a trip header, edited by the user, and copied
 * into a header again on request. While the user types, the form calls back here to show names, to
 * bring slot 1's times into a slot that gets a code, and to work out duty time from duty on and
 * off. Times brought by a code without a crew record are remembered with what they replaced, so
 * they can be undone when that code goes. The trip itself is left alone; the caller stores the
 * result.
 */
#include "flightlog/logsheet/crew/duty_form.h"

#include <algorithm>

#include "flightlog/logsheet/entry/stored_fields.h"
#include "toolkit/values/numbers.h"
#include "toolkit/values/times.h"

namespace kova {
namespace {

/// The fields of one slot.
enum SlotField { Code = 1, DutyOn, DutyOff, DutyTime, PositionDigit };
/// What another slot takes from slot 1.
constexpr std::array<SlotField, 4> sharedFields{DutyOn, DutyOff, DutyTime, PositionDigit};

/// Slot 1; the others stand below it.
constexpr std::array<FieldDef, PositionDigit> slotFields{{
    {8, 5, 3, FieldKind::Code},
    {8, 53, 5, FieldKind::ClockTime},
    {8, 60, 5, FieldKind::ClockTime},
    {8, 67, 5, FieldKind::Duration},
    {8, 74, 1, FieldKind::Number},
}};
constexpr int nameCol = 10;

constexpr FormLayout usualKeys{
    .screenId = ScreenId::CrewDuty,
    .keyLine = "F1=Continue  F2=Help  F3=Crew Log  F4=Next Screen  F5=Prev Screen  F10=Done",
    .keyMask = "00000XXXX41",
    .helpTopics = true};
/// The legs of a new trip need their crew, so the way on leads through the grid.
constexpr FormLayout newTripKeys{.screenId = ScreenId::CrewDuty,
                                 .keyLine = "F1=Continue  F2=Help  F3=Crew Log  F5=Prev Screen  F10=Done",
                                 .keyMask = "000X0XXXX41",
                                 .helpTopics = true};

// Fields are numbered from 1, slot by slot, five to a slot: DutyOff of slot 3 is 2 * 5 + 3 = 13.
constexpr int fieldOf(int slot, SlotField which) {
    return (slot - 1) * PositionDigit + which;
}

// The inverse of fieldOf. Taking 1 off first keeps a slot's last field with its slot: 15 gives 14
// / 5 + 1 = 3, and 16 gives 4.
constexpr int slotOf(int field) {
    return (field - 1) / PositionDigit + 1;
}

/// The duty form, blank.
Form setCrewScr(const Logsheet& sheet, FormHooks& hooks, CodeSource& crewCodes) {
    const bool needsGrid = sheet.mode == LogMode::Add && sheet.trip.legCount() > 0;
    Form form = sheet.program.station.form(needsGrid ? newTripKeys : usualKeys, &hooks);
    for (int slot = 1; slot <= crewSlots; ++slot) {
        // The order of adding sets the field numbers that fieldOf counts on. Slot 1 stays on row
        // 8, and slot 6 comes to row 13.
        for (const FieldDef& definition : slotFields) form.add(definition).row += slot - 1;
        form[fieldOf(slot, Code)].codes = &crewCodes;
    }
    return form;
}

}  // namespace

// The form keeps pointers to this object and to crewCodes_, which in turn uses crewHooks_. So the
// members must be declared in this order, and the object must not be copied.
DutyForm::DutyForm(const Logsheet& sheet)
    : program_(sheet.program),
      crewHooks_(program_),
      crewCodes_(program_.crew, program_.crew.view(), &crewHooks_),
      form_(setCrewScr(sheet, *this, crewCodes_)) {
    load(sheet.trip.header);
}

Key DutyForm::edit() {
    for (int slot = 1; slot <= crewSlots; ++slot) crewNameRow(slot);
    const Key key = form_.fldInput();
    returnBroughtTimes();  // the way out may have taken back a refused code
    form_.cover();
    return key;
}

void DutyForm::load(const TripHdr& header) {
    for (int slot = 1; slot <= crewSlots; ++slot) {
        form_[fieldOf(slot, Code)].setText(header[TripHdr::crewCode(slot)]);
        fmtFieldNum(form_[fieldOf(slot, DutyOn)], header[TripHdr::dutyOn(slot)]);
        fmtFieldNum(form_[fieldOf(slot, DutyOff)], header[TripHdr::dutyOff(slot)]);
        fmtFieldNum(form_[fieldOf(slot, DutyTime)], header[TripHdr::dutyTime(slot)]);
        const std::string_view digit = header[TripHdr::crewPosition(slot)];
        form_[fieldOf(slot, PositionDigit)].setValue(valueOf(digit), digit);
    }
}

// Works on the header passed in by value and sets only the crew slot fields, so whatever else the
// header holds is kept.
TripHdr DutyForm::storedIn(TripHdr header) const {
    for (int slot = 1; slot <= crewSlots; ++slot) {
        header.set(TripHdr::crewCode(slot), form_[fieldOf(slot, Code)].text);
        header.set(TripHdr::dutyOn(slot), storedNumber(form_[fieldOf(slot, DutyOn)]));
        header.set(TripHdr::dutyOff(slot), storedNumber(form_[fieldOf(slot, DutyOff)]));
        header.set(TripHdr::dutyTime(slot), storedNumber(form_[fieldOf(slot, DutyTime)]));
        header.set(TripHdr::crewPosition(slot), form_[fieldOf(slot, PositionDigit)].text);
    }
    return header;
}

std::vector<std::string> DutyForm::pickList() const {
    std::vector<std::string> items;
    for (int slot = 1; slot <= crewSlots; ++slot) {
        const std::optional<CrewRec> member = findCrew(program_.crew, form_[fieldOf(slot, Code)].text);
        // A code without a crew record cannot be chosen in the grid.
        if (!member) continue;
        const std::string item = join((*member)[CrewRec::code], "  ", (*member)[CrewRec::name]);
        // Somebody who stands in two slots is offered once.
        if (std::ranges::count(items, item) == 0) items.push_back(item);
    }
    return items;
}

Verdict DutyForm::fldValidate(Form& /*form*/, const CheckedField& field) {
    const int slot = slotOf(field.number);
    if (field.number == fieldOf(slot, Code)) crewNameRow(slot);
    return Verdict::Accepted;
}

Verdict DutyForm::fldCalc(Form& /*form*/, const CheckedField& field) {
    const int slot = slotOf(field.number);
    if (field.number == fieldOf(slot, Code) && slot > 1) {
        // This has to come before the copying. Otherwise the times brought by the previous code
        // would still fill the duty time, and copyFirstSlot would take them for the user's own and
        // bring nothing.
        returnBroughtTimes();
        copyFirstSlot(slot, form_[field.number].text != field.oldText);
    }
    if (field.number == fieldOf(slot, DutyOn) || field.number == fieldOf(slot, DutyOff)) {
        workOutDutyTime(slot);
    }
    return Verdict::Accepted;
}

void DutyForm::crewNameRow(int slot) {
    const Field& code = form_[fieldOf(slot, Code)];
    // For an unknown code an empty record is printed, rather than nothing, so the row is drawn in
    // either case.
    const CrewRec member = findCrew(program_.crew, code.text).value_or(CrewRec());
    program_.console.printAt(code.row, nameCol, Clr::Caption,
                             join(member[CrewRec::name], ' ', member[CrewRec::title]));
}

/// A crew mostly shares its duty times. Merely passing a code never overwrites what has been typed beside it.
void DutyForm::copyFirstSlot(int slot, bool codeChanged) {
    const auto isEmpty = [&](SlotField which) { return form_[fieldOf(slot, which)].isBlank(); };
    // A filled duty time stops the copy in any case. With it blank, a changed code takes all four
    // fields from slot 1, even over a duty on typed before; an unchanged code does so only if all
    // four are blank.
    if (isEmpty(Code) || !isEmpty(DutyTime) || !(codeChanged || std::ranges::all_of(sharedFields, isEmpty))) {
        return;
    }
    const std::string& code = form_[fieldOf(slot, Code)].text;
    // What the slot held must be noted before setTimes overwrites it. For a known crewmember
    // nothing is noted, so those times stay when the code is changed later.
    if (!findCrew(program_.crew, code)) brought_ = {.slot = slot, .code = code, .replaced = timesOf(slot)};
    setTimes(slot, timesOf(1));
}

/// A code that is no crewmember's is refused, and when it goes from its slot, the times that it brought go
/// too.
void DutyForm::returnBroughtTimes() {
    // As long as the code is still there, its times stay too.
    if (!brought_ || form_[fieldOf(brought_->slot, Code)].text == brought_->code) return;
    setTimes(brought_->slot, brought_->replaced);
    // Forgotten once undone, or a later call would put the old times over newer entries.
    brought_.reset();
}

// The entries are copies in the order of sharedFields, which setTimes relies on, so they outlast
// changes to the form.
DutyForm::SlotTimes DutyForm::timesOf(int slot) const {
    SlotTimes times;
    std::ranges::transform(sharedFields, times.begin(), [&](SlotField which) {
        const Field& field = form_[fieldOf(slot, which)];
        return FieldEntry{field.value, field.text};
    });
    return times;
}

void DutyForm::setTimes(int slot, const SlotTimes& times) {
    for (std::size_t place = 0; place < sharedFields.size(); ++place) {
        const int number = fieldOf(slot, sharedFields.at(place));
        form_[number].setValue(times.at(place).value, times.at(place).text);
        form_.showBracketed(number);
    }
}

void DutyForm::workOutDutyTime(int slot) {
    const Field& on = form_[fieldOf(slot, DutyOn)];
    const Field& off = form_[fieldOf(slot, DutyOff)];
    // With one end missing there is nothing to work out, and a duty time that was typed by hand
    // stays.
    if (on.isBlank() || off.isBlank()) return;
    const ClockTime onDuty = timeDec(static_cast<float>(off.value - on.value));
    // A result that is not above zero is shown as blank.
    form_[fieldOf(slot, DutyTime)].setValue(onDuty.hours, onDuty.hours > 0 ? onDuty.text : "");
    form_.showCaption(fieldOf(slot, DutyTime));
}

}  // namespace kova
