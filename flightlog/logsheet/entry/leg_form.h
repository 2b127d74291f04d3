#pragma once

#include <optional>

#include "flightlog/logsheet/entry/leg_fields.h"
#include "flightlog/logsheet/entry/stored_fields.h"
#include "flightlog/logsheet/logsheet.h"
#include "toolkit/tables/browser.h"

namespace kova {

/// Airport codes, with the city shown beside them. A short code is also tried with "K" in front.
class AirportCodes : public TableCodes {
public:
    explicit AirportCodes(Table& airports);

    std::string codeShow(const Field& field) override;

private:
    struct ShortCodes : TableHooks {
        std::optional<int> codeLookup(Table& table, std::string_view code) override;
    };

    ShortCodes shortCodes_;
};

/// What the user left a leg with that the next one takes over: the arrival, and the meter reading at landing.
struct LegHandOver {
    int legNo = 0;
    Field arrival;
    Field landing;
};

/// The entry of one leg, which may be the one after the trip's last.
///
/// A figure is worked out when one that it follows from is typed, and never merely because the cursor has
/// passed by. A stored trip's leg in which nothing has changed is checked on leaving, but not stored again.
class LegForm : private FormHooks {
public:
    /// `last` is the leg that the user left last, if any.
    LegForm(Logsheet& sheet, int legNo, int col, const LegHandOver& last);

    /// Runs the form from its first field beside the trip's totals and returns the key that left it. Every
    /// key but F5 and F6 has checked and stored the leg, and has made it count unless it is empty.
    Key run();
    /// Takes the user back into the field that the last key left, as run does from the first.
    Key resume();
    LegHandOver handOver() const;

private:
    struct Derived;

    Verdict fldValidate(Form& form, const CheckedField& field) override;
    Verdict fldCalc(Form& form, const CheckedField& field) override;
    std::optional<int> legCheck(Form& form) override;
    void scrToRec(Form& form) override;

    void carryOver(const LegHandOver& last);
    Verdict checkStorable(const CheckedField& field);
    Verdict checkCount(const CheckedField& field);
    void calculate(int number, bool typed);
    bool isDue(int number, bool typed) const;
    void measure();
    void derive(const Derived& rule, bool typed);
    void showDerived(int number, const Figure& figure);
    void showNightFields();
    /// The leg as the fields have it.
    TripLeg entered() const { return fields_.withFields(sheet_.trip.leg(legNo_).record, form_); }
    void storeIn(Trip& trip) const;
    void showTotals() const;

    Logsheet& sheet_;
    int legNo_;
    LegFields fields_;
    AirportCodes airports_;
    Form form_;
    FormTexts asFound_;
    FormExit left_;
};

/// The distance between two airports, if the coordinates of both are known.
std::optional<int> distanceBetween(TripKeep& program, std::string_view from, std::string_view to);

}  // namespace kova
