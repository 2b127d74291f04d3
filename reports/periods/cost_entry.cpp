#include "reports/periods/cost_entry.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <vector>

#include "reports/periods/period_totals.h"
#include "reports/selection/period_entry.h"
#include "toolkit/values/numbers.h"

namespace kova {
namespace {

constexpr Attr green{2};
constexpr int headingColumn = 17;
constexpr int firstRow = 10;
constexpr int amountWidth = 10;

/// What differs between the two screens.
struct CostScreen {
    ScreenId id;
    Repeated<LongPackedField> cost;
    std::string_view title;
    std::string_view request;
};

constexpr CostScreen directScreen{ScreenId::DirectCosts, PeriodRec::directCost,
                                  "Direct Cost of Operation for Aircraft ", "Update the Direct Costs for "};
constexpr CostScreen fixedScreen{ScreenId::FixedCosts, PeriodRec::fixedCost,
                                 "Fixed Cost of Operation for Aircraft ", "Enter the Fixed Costs for "};

/// An amount to the nearest cent, a half going up.
double toTheCent(double amount) {
    return std::rint(amount * 100 + 0.1) / 100;
}

/// The costs of one screen, to the cent.
std::vector<double> costsOf(const PeriodRec& month, const CostScreen& screen) {
    std::vector<double> costs(screen.cost.count);
    for (int category = 1; double& cost : costs) cost = toTheCent(costOf(month, screen.cost(category++)));
    return costs;
}

bool anyEntered(std::span<const double> costs) {
    return toTheCent(std::accumulate(costs.begin(), costs.end(), 0.0)) > 0;
}

/// An amount that outgrows the field gives up its last digits on the screen only.
std::string amountText(double amount, const MoneyFormat& format) {
    if (amount == 0) return {};
    const std::string text = (amount < 0 ? "-" : "") + fixedText(std::rint(amount * 100), 2, format.decChar);
    return mid(text, 1, amountWidth);
}

/// The place of a month among the summaries, from 0; their number when it has none.
int indexOf(std::span<const PeriodRec> summaries, const Month& month) {
    return static_cast<int>(std::ranges::find(summaries, month.periodCode, periodCodeOf) - summaries.begin());
}

/// No file stays open while the user types, so that logsheets can be saved meanwhile.
class CostEntry {
public:
    CostEntry(OpsTally& program, const AircraftRec& aircraft, const Month& month)
        : program_(program),
          console_(program.console),
          aircraft_(aircraft),
          month_(month),
          summaries_(readSummaries(program.files, aircraft)),
          index_(indexOf(summaries_, month)) {}

    bool run() { return index_ == std::ssize(summaries_) || (enterDirect() && enterFixed()); }

private:
    bool enterDirect() {
        draw(directScreen, program_.settings.costCategories.dirCostName);
        return enter(directScreen, costsOf(summaries_[index_], directScreen));
    }

    bool enterFixed() {
        draw(fixedScreen, program_.settings.costCategories.fixCostName);
        const std::vector<double> costs = costsOf(summaries_[index_], fixedScreen);
        return enter(fixedScreen,
                     anyEntered(costs) || index_ == 0 ? costs : carryOver(summaries_[index_ - 1]));
    }

    /// The fixed costs of an earlier month, with a note on where they come from.
    std::vector<double> carryOver(const PeriodRec& earlier) {
        const std::string_view key = earlier[PeriodRec::key];
        const std::string when = join(key.substr(2), '/', key.substr(0, 2));
        std::vector<double> costs = costsOf(earlier, fixedScreen);
        if (anyEntered(costs)) {
            console_.printAt(5, 7, green,
                             "Fixed Costs Shown Below Were Entered for " + when + ". Change as necessary.");
        } else {
            console_.printAt(4, headingColumn, green, "No Fixed Costs Have been Entered for " + when);
        }
        return costs;
    }

    void draw(const CostScreen& screen, std::span<const std::string> names) {
        console_.clear();
        console_.printAt(1, headingColumn, green, join(screen.title, aircraft_[AircraftRec::registration]));
        console_.printAt(5, headingColumn, green, join(screen.request, month_.periodText, " Below"));
        for (int row = firstRow; const std::string& name : names) {
            console_.printAt(row++, 18, Clr::Data, name);
        }
    }

    /// The user stays in the form until it has been stored, or quits.
    bool enter(const CostScreen& screen, std::span<const double> offered) {
        Form form = program_.station.form({screen.id, {}, " F1=Continue  F10=Quit", periodKeyMask, true});
        for (int row = firstRow; const double amount : offered) {
            form.add({row++, 40, amountWidth, FieldKind::Money})
                .setValue(amount, amountText(amount, console_.settings().money));
        }
        while (form.fldInput() != Key::F10) {
            if (store(screen, form)) return true;
        }
        return false;
    }

    /// A cost that the user has not changed keeps whatever another station has made of it meanwhile.
    bool store(const CostScreen& screen, const Form& form) {
        const AircraftFileNames names = acftFileNames(aircraft_[AircraftRec::registration]);
        const std::vector<double> found = costsOf(summaries_[index_], screen);
        std::optional<RecordFile> file =
            program_.files.openExisting(names.aFileName, PeriodRec::length, Sharing::Always);
        return program_.files.change([&] {
            std::vector<PeriodRec> summaries = file ? readSummaries(*file) : std::vector<PeriodRec>();
            const int index = indexOf(summaries, month_);
            if (index == std::ssize(summaries)) throw DiskError(DosError::BadRecordNumber, names.aFileName);

            PeriodRec& summary = summaries[index];
            const std::vector<double> current = costsOf(summary, screen);
            for (int category = 1; category <= screen.cost.count; ++category) {
                const double entered = form[category].value;
                summary.set(screen.cost(category),
                            entered == found[category - 1] ? current[category - 1] : entered);
            }
            file->put(index + 1, summary);
        });
    }

    OpsTally& program_;
    Console& console_;
    const AircraftRec& aircraft_;
    const Month& month_;
    std::vector<PeriodRec> summaries_;  ///< as they were when the entry began
    int index_;
};

}  // namespace

bool costEntry(OpsTally& program, const AircraftRec& aircraft, const Month& month) {
    return CostEntry(program, aircraft, month).run();
}

}  // namespace kova
