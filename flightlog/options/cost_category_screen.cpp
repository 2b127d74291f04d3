/*
 * Lets the user rename the direct and the fixed cost categories on one form and stores them in two
 * files. A category is known by its position alone: its place on the form gives both its array
 * index and its record number. The names are loaded into the form, written back as one change, and
 * then read again into the shared state.
 */
#include "flightlog/options/option_screen.h"
#include "flightlog/options/options.h"

namespace kova {
namespace {

constexpr int firstRow = 10;
constexpr int directColumn = 12;
constexpr int fixedColumn = 45;
constexpr int nameWidth = CostCategoryRec::name.width;

/// The direct categories are its first fields, and the fixed ones follow.
constexpr FormLayout layout{.screenId = ScreenId::CostCategories,
                            .keyLine = "F1=Save  F10=Quit",
                            .keyMask = "0XXXXXXXX2",
                            .helpTopics = true};

/// A name that cannot be changed is only shown, and its field has no width.
void addFields(Form& form, const CostCategories& names) {
    // The index counts from 0 but categories count from 1, so index 0 asks about category 1. A
    // locked name still gets a field, which keeps the later fields in their positions.
    for (int index = 0; index < directCostCount; ++index) {
        const bool locked = isTripCostCategory(index + 1);
        const std::string& name = names.dirCostName[index];
        form.add({firstRow + index, directColumn, locked ? 0 : nameWidth, FieldKind::Text}).setText(name);
        if (locked) form.console().printAt(firstRow + index, directColumn, Clr::Caption, name);
    }
    for (int row = firstRow; const std::string& name : names.fixCostName) {
        form.add({row++, fixedColumn, nameWidth, FieldKind::Text}).setText(name);
    }
}

void saveNames(Files& files, std::string_view fileName, std::span<const Field> fields) {
    RecordFile file = files.opener(fileName, CostCategoryRec::length, Sharing::InNetwork);
    // The number goes up for a skipped field too. If category 2 is locked, the third field still
    // goes to record 3, and record 2 stays as it is.
    for (int category = 1; const Field& field : fields) {
        if (field.inUse()) file.put(category, recordOf<CostCategoryRec>(field.text));
        ++category;
    }
}

}  // namespace

void costCats(TripKeep& app) {
    showBackground(app, "rept73.txt");
    Form form = app.station.form(layout);
    addFields(form, costCatLoad(app.files));
    fillAndSave(app.files, form, [&] {
        // This split relies on addFields having added all direct categories before the fixed ones.
        const std::span fields(form.fields());
        saveNames(app.files, directCostFile, fields.first(directCostCount));
        saveNames(app.files, fixedCostFile, fields.last(fixedCostCount));
    });
    app.costCategories = costCatLoad(app.files);
}

}  // namespace kova
