#pragma once

#include <array>
#include <string>
#include <string_view>

#include "records/company.h"

namespace kova {

inline constexpr std::string_view legTypesFile = "legtypes.dat";
inline constexpr int legTypeCount = 7;

constexpr bool isLegType(int type) {
    return type >= 1 && type <= legTypeCount;
}

/// Record n describes leg type n.
struct LegTypeRec : Record<20> {
    static constexpr TextField title{1, 12};
    static constexpr TextField abbreviation{13, 3};
    static constexpr TextField letter{16, 1};
    static constexpr TextField chargeable{17, 1};         ///< "Y" or "N"
    static constexpr TextField carriesPassengers{18, 1};  ///< "Y" or "N"
    static constexpr TextField spare{19, 2};
};

/// The seven kinds of flight. A number that is no leg type has blank names and neither flag.
class LegTypes {
public:
    /// The built-in types.
    LegTypes();
    explicit LegTypes(const std::array<LegTypeRec, legTypeCount>& records) : records_(records) {}

    /// The title, 12 characters.
    std::string legTypeName(int type) const { return record(type)[LegTypeRec::title]; }
    /// The abbreviation, 3 characters.
    std::string legTypeAbbr(int type) const { return record(type)[LegTypeRec::abbreviation]; }
    bool chargeable(int type) const { return record(type)[LegTypeRec::chargeable] == "Y"; }
    bool carriesPassengers(int type) const { return record(type)[LegTypeRec::carriesPassengers] == "Y"; }
    /// Whether anybody is entered for such a leg, as a passenger or only to be charged.
    bool takesNames(int type) const { return chargeable(type) || carriesPassengers(type); }

    /// "1" or "0" for each type, as the company file keeps the flags.
    std::string legChgFlags() const { return flags(LegTypeRec::chargeable); }
    std::string legPaxFlags() const { return flags(LegTypeRec::carriesPassengers); }

    LegTypeRec record(int type) const { return isLegType(type) ? records_[type - 1] : LegTypeRec(); }

private:
    std::string flags(TextField flag) const;

    std::array<LegTypeRec, legTypeCount> records_;
};

/// Reads the leg types, and writes the built-in ones where the file has none.
LegTypes legTypeLoad(Files& files);

/// The same, but the flags of the company file replace those of the leg type file.
LegTypes legTypeLoad(Files& files, const CompanyOptions& master);

}  // namespace kova
