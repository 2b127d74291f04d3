#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "bench/departments.h"

namespace kova::bench {

/// The listings of three reports as sqlite3 makes them from the same rows: each data file that they read is
/// loaded into a table once, with an index for each order that a listing needs, and each listing is the
/// report's own order with its totals, written to a file as the report's text is.
class SqliteListings {
public:
    /// Loads the department of `size` under `directory` into a database beside it, unless that is there.
    SqliteListings(const std::filesystem::path& directory, const Size& size);

    /// The median time in ms of the listing of the measurement of that name; nothing for one that sqlite3
    /// does not make.
    std::optional<double> time(std::string_view measurement) const;

private:
    std::filesystem::path database_;
    std::filesystem::path scripts_;
};

}  // namespace kova::bench
