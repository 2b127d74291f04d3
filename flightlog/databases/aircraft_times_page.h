#pragma once

#include <string>
#include <string_view>

#include "flightlog/databases/record_page.h"

namespace kova {

/// The page on which an aircraft's airframe and engine totals are set by hand. Times are in hours and
/// minutes, or in tenths for an aircraft that keeps Hobbs times.
class AircraftTimesPage : public RecordPage {
public:
    explicit AircraftTimesPage(Station& station);

    Verdict fldValidate(Form& form, const CheckedField& field) override;
    /// Also completes a times block that has never been set.
    void applyChanges(std::string_view original, std::string_view draft, std::string& record) const override;

private:
    void recToFields(std::string_view record) override;
    void fieldsToRec(std::string& record) override;
};

}  // namespace kova
