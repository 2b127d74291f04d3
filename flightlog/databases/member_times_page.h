#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "flightlog/databases/record_page.h"
#include "flightlog/databases/type_edit.h"
#include "records/aircraft.h"
#include "toolkit/tables/browser.h"

namespace kova {

/// The aircraft types as the codes of a member's row, which takes the description of the type chosen.
class TypeCodes : public TableCodes {
public:
    TypeCodes(Table& types, CrewTypeRec& row);

    bool codeLookup(Form& form, Field& field) override;
    std::optional<std::string> helpPick(Form& form, const Field& field) override;

private:
    void take(const AircraftTypeRec& type);

    Table& types_;
    CrewTypeRec& row_;
};

/// The page of a crewmember's times by aircraft type: a scrolling list, of which one row at a time is a form.
class MemberTimesPage : public RecordPage {
public:
    explicit MemberTimesPage(Station& station);

    /// Begins the editing of a member's types; the code is blank for a new member.
    void typeEditOpen(std::string_view crewCode) { edit_.emplace(station_.files, crewCode); }
    /// Within the transaction that saves the member.
    void typeEditSave(std::string_view crewCode) { edit_.value().save(crewCode); }
    void typeEditClose() { edit_.reset(); }

    void preview(std::string_view record) override;
    Key edit(std::string& draft, std::string_view original) override;
    Verdict fldValidate(Form& form, const CheckedField& field) override;

private:
    /// Shows six types, given by their numbers, from `top` on.
    void typeList(int top, const std::function<CrewTypeRec(int number)>& typeAt);
    void showType(int screenRow, const CrewTypeRec& type);
    Key editRow();
    bool passesCheck(int field);
    /// Moves to the row above or below.
    void typePage(Key key);
    int currentNumber() const;

    Table types_;
    CrewTypeRec current_;
    TypeCodes codes_{types_, current_};
    std::optional<TypeEdit> edit_;
    int typeTop_ = 1;  ///< the first type shown
    int typeRow_ = 0;  ///< the screen row of the current type
};

}  // namespace kova
