#pragma once

#include <optional>
#include <string>

#include "flightlog/trip_keep.h"
#include "toolkit/tables/browser.h"

namespace kova {

/// The rules of the crew table, wherever it is edited. A member's file of aircraft types follows a revised
/// code and goes when the member is deleted.
class CrewHooks : public TableHooks {
public:
    explicit CrewHooks(TripKeep& app) : app_(app) {}

    Entry tblHook1(int field, std::string& entry, std::string& record) override;
    void tblHook3(const TableRow& row, const std::optional<TableRow>& old) override;
    void tblHook4(const TableRow& row) override;

private:
    TripKeep& app_;
};

}  // namespace kova
