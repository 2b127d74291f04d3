/*
 * Lets the user assign crew codes leg by leg, with one form of nine fields laid over the row of
 * the current leg. For each leg the visible rows are drawn, the leg's codes are put into the form,
 * and what was typed goes back into the caller's grid before the move to another leg. The trip is
 * only read here, so turning codes into slot digits is left to the caller. The grid must have at
 * least one leg.
 */
#include "flightlog/logsheet/crew/grid_form.h"

#include <algorithm>

#include "flightlog/field_rules.h"
#include "toolkit/screen/glyphs.h"
#include "toolkit/values/numbers.h"

namespace kova {
namespace {

constexpr int topRow = 18;
constexpr int legsShown = 6;
constexpr std::array<int, crewPositions> positionCols{23, 28, 34, 39, 45, 51, 57, 63, 69};

constexpr FormLayout gridLayout{
    .screenId = ScreenId::CrewGrid,
    .keyLine = " \x18\x19  F2=Help  F3=Duty Times  F4=Next Screen  F5=Prev Screen  F10=Done",
    .keyMask = "X0000XXXX0122X",
    .helpTopics = true};

PickList memberWindow(const Field& /*field*/) {
    return codeWindow({6, 25}, crewSlots, 30, "Please Select Crew Member");
}

/// Draws one leg's codes.
void crewGridCells(Console& console, int row, const LegCrew& crew) {
    for (int position = 0; position < crewPositions; ++position) {
        // Starts one column early, so that the code itself falls on the column of its form field.
        console.printAt(row, positionCols.at(position) - 1, Clr::Caption, join(' ', crew.at(position), ' '));
    }
}

/// One form of nine fields, which moves from leg to leg.
class GridEditor : private FormHooks {
public:
    GridEditor(const Logsheet& sheet, CrewGrid& grid, std::vector<std::string> members)
        : sheet_(sheet),
          grid_(grid),
          members_(std::move(members), memberWindow),
          form_(sheet.program.station.form(gridLayout, this)) {
        for (const int col : positionCols) {
            form_.add({topRow, col, CrewRec::code.width, FieldKind::Code}).codes = &members_;
        }
    }

    Key run() {
        while (true) {
            const Key key = editLeg();
            // Enter leaves the grid just as F4 does.
            if (key != Key::Up && key != Key::Down) return key == Key::Enter ? Key::F4 : key;
            moveTo(key == Key::Up ? legNo_ - 1 : legNo_ + 1);
        }
    }

private:
    Key editLeg() {
        crewGridRows(sheet_, grid_, firstShown_);
        // With leg 3 at the top, leg 8 is edited on row 18 + 8 - 3 = 23, the last one shown.
        for (Field& field : form_.fields()) field.row = topRow + legNo_ - firstShown_;
        put(grid_.at(legNo_ - 1));
        FormExit exit = form_.fldEntry(1);
        // Up and Down leave unchecked, which must not be a way to log the same hours twice.
        while (changed(exit.field) && refuseDoubledTime(exit.field) == Verdict::Refused) {
            exit = form_.fldEntry(exit.field);
        }
        grid_.at(legNo_ - 1) = typed();
        form_.cover();
        return exit.key;
    }

    void moveTo(int legNo) {
        // The leg number stays as it is, so the same leg is edited again.
        if (legNo < 1 || legNo > std::ssize(grid_)) return form_.console().beep();
        legNo_ = legNo;
        // Scrolls no further than needed: going from leg 6 to 7 with leg 1 on top clamps 1 to
        // between 2 and 7, so legs 2 to 7 are shown.
        firstShown_ = std::clamp(firstShown_, legNo - legsShown + 1, legNo);
    }

    LegCrew typed() const {
        LegCrew crew;
        std::ranges::transform(form_.fields(), crew.begin(), &Field::text);
        return crew;
    }

    void put(const LegCrew& crew) {
        for (int position = 1; position <= crewPositions; ++position) {
            form_[position].setText(crew.at(position - 1));
        }
    }

    bool changed(int position) const { return form_[position].text != grid_.at(legNo_ - 1).at(position - 1); }

    Verdict fldValidate(Form& /*form*/, const CheckedField& field) override {
        // Only a first pilot entered where there was none is spread over the leg; replacing one
        // leaves the other positions alone.
        if (field.number == 1 && isBlank(field.oldText)) {
            put(withFirstPilot(typed(), legFigures(sheet_.trip, legNo_).instrumentTime > 0));
            form_.fldShowAll();
        }
        return refuseDoubledTime(field.number);
    }

    /// Only a field that has a part in it is refused, so a stored leg that breaks the rule can be put right.
    Verdict refuseDoubledTime(int position) {
        LegCrew without = typed();
        without.at(position - 1).clear();
        const std::optional<std::string_view> doubled = doubledTime(typed());
        // If the same message would come up with this field empty, the fault lies elsewhere. Where
        // first and second pilot are already the same, a new landing code is still accepted.
        if (!doubled || doubled == doubledTime(without)) return Verdict::Accepted;
        return refuseField(form_, position, join("You may not assign this pilot any more ", *doubled));
    }

    const Logsheet& sheet_;
    CrewGrid& grid_;
    ListCodes members_;
    Form form_;
    int firstShown_ = 1;
    int legNo_ = 1;
};

}  // namespace

void crewGridRows(const Logsheet& sheet, const CrewGrid& grid, int firstLeg) {
    Console& console = sheet.program.console;
    // A trip of three legs fills three rows, and the rows below are not touched. The grid must
    // have an entry for each leg drawn.
    const int lastLeg = std::min(firstLeg + legsShown - 1, sheet.trip.legCount());
    for (int legNo = firstLeg; legNo <= lastLeg; ++legNo) {
        const int row = topRow + legNo - firstLeg;
        const TripLeg& leg = sheet.trip.leg(legNo).record;
        console.printAt(row, 7, Clr::Status, rightJustify(decimalText(legNo), 3));
        console.printAt(row, 11, Clr::Data,
                        join(leg[TripLeg::from], '-', glyph::arrowRight, leg[TripLeg::to]));
        crewGridCells(console, row, grid.at(legNo - 1));
    }
}

Key crewGrid(const Logsheet& sheet, CrewGrid& grid, std::vector<std::string> members) {
    return GridEditor(sheet, grid, std::move(members)).run();
}

}  // namespace kova
