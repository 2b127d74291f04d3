#include <tuple>

#include "flightlog/options/option_screen.h"
#include "flightlog/options/options.h"

namespace kova {
namespace {

constexpr int chargeableField = 4;
constexpr int passengersField = 5;

TableDef legTypeTable() {
    using R = LegTypeRec;
    return {
        .fileName = std::string(legTypesFile),
        .recLen = R::length,
        .fields =
            {
                {R::title, "", "Enter Title of Leg Type : "},
                {R::abbreviation, "", "Enter three letter abbreviation for \\1 : "},
                {R::letter, "", "Enter one letter abbreviation for \\1 : "},
                {R::chargeable, "L06", "Are \\1 flights chargable to employees/passengers (Y/N)? "},
                {R::carriesPassengers, "L06", "Does this type flight carry passengers (Y/N)? "},
            },
        .sortFld = 0,
        .view = {.row = 12,
                 .col = 29,
                 .height = legTypeCount,
                 .shown = 5,
                 .nAsk = 5,
                 .help = "F1/F10=Done    F5=Revise",
                 .options = "2346789S"},
    };
}

/// Copies the flags into the company file, from where the reports take them. Call it within a change.
void publishFlags(Files& files) {
    const LegTypes types = legTypeLoad(files);
    RecordFile company = openCompany(files);
    storeSetting(company, CompanyOptions::number, CompanyOptions::legChgFlags, types.legChgFlags());
    storeSetting(company, CompanyOptions::number, CompanyOptions::legPaxFlags, types.legPaxFlags());
}

class LegTypeRules : public TableHooks {
public:
    explicit LegTypeRules(Files& files) : files_(files) {}

private:
    /// A flag that is left blank stays as it was.
    Entry tblHook1(int field, std::string& entry, std::string& record) override {
        if (isBlank(entry) && field == chargeableField) entry = bytesAt(record, LegTypeRec::chargeable);
        if (isBlank(entry) && field == passengersField) {
            entry = bytesAt(record, LegTypeRec::carriesPassengers);
        }
        return Entry::Take;
    }

    /// The reports would undo a revision whose flags had not reached the company file.
    void tblHook3(const TableRow& /*row*/, const std::optional<TableRow>& /*old*/) override {
        publishFlags(files_);
    }

    Files& files_;
};

}  // namespace

void legTypes(TripKeep& app) {
    LegTypeRules rules(app.files);
    editTable(app, "rept72.txt", legTypeTable(), &rules);
    // Each revision has been saved whole, so a failure here loses nothing.
    std::ignore = app.files.change([&] { publishFlags(app.files); });
    app.legTypes = legTypeLoad(app.files);
}

}  // namespace kova
