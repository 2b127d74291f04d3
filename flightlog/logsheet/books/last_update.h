#pragma once

// The running count of legs and flight hours that other programs read: UPDATE.KW has a record for each
// aircraft, and each aircraft has a file of its own. The numbers are right-justified text.

#include <string_view>

#include "flightlog/logsheet/books/posting.h"

namespace kova {

inline constexpr std::string_view updateFile = "UPDATE.KW";

/// One aircraft of UPDATE.KW. The bytes between the fields are not ours.
struct UpdateRec : Record<200> {
    static constexpr TextField registration{1, 8};
    static constexpr TextField date{19, 10};  ///< of the last save, with a four-digit year
    static constexpr TextField legs{34, 5};
    static constexpr TextField hours{52, 8};
};

/// The only record of an aircraft's last-update file.
struct CftRec : Record<19> {
    static constexpr TextField dateKey{1, 6};  ///< of the last save
    static constexpr TextField legs{7, 5};
    static constexpr TextField hours{12, 8};
};

/// The last two steps of a save.
void postUpdateRec(RecordFile& updates, std::string_view registration, const Today& today,
                   const Posting& posting);
void postCftRec(RecordFile& lastUpdate, const Today& today, const Posting& posting);

}  // namespace kova
