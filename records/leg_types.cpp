/*
 * Loads the leg types, fills unset records from a built-in list and settles the two flags of each
 * type. Both forms of legTypeLoad pass load a function that decides the flags: one tidies what the
 * type file holds, the other takes them from the company options. load then writes the records
 * back and returns them as a LegTypes.
 */
#include "records/leg_types.h"

#include <functional>

namespace kova {
namespace {

// Title, abbreviation, letter, chargeable, carries passengers.
constexpr std::array<std::string_view, legTypeCount> builtInTypes{
    "PAX FLIGHT  PAXPYY",  //
    "PAX FERRY   FERFYN",  //
    "PERSONAL    PEREYY",  //
    "MAINT FERRY MNTMNN",  //
    "CARGO       CARCNN",  //
    "TRAINING    TRGTNN",  //
    "OTHER       OTHONN",
};

std::string_view yesOrNo(bool flag) {
    return flag ? "Y" : "N";
}

/// The stored flags, or the built-in ones unless each is "1" or "0".
std::string soundFlags(std::string_view stored, const std::string& builtIn) {
    // One other character, even a blank, rejects the whole string: "11 0000" gives the built-in
    // flags, not a mixture.
    return stored.find_first_not_of("01") == std::string_view::npos ? std::string(stored) : builtIn;
}

/// Reads every type, lets `settleFlags` set its two flags, and writes it back.
LegTypes load(Files& files, const std::function<void(int type, LegTypeRec& record)>& settleFlags) {
    RecordFile file = files.opener(legTypesFile, LegTypeRec::length, Sharing::Always);
    std::array<LegTypeRec, legTypeCount> records;
    files.transact([&] {
        for (int type = 1; type <= legTypeCount; ++type) {
            auto record = file.get<LegTypeRec>(type);
            if (!record.isSet()) record = LegTypes().record(type);
            // Runs after the fallback, so that built-in records have their flags settled too.
            settleFlags(type, record);
            file.put(type, record);
            records[type - 1] = record;
        }
    });
    return LegTypes(records);
}

}  // namespace

LegTypes::LegTypes() {
    std::ranges::transform(builtInTypes, records_.begin(), recordOf<LegTypeRec>);
}

std::string LegTypes::flags(TextField flag) const {
    std::string digits;
    // The built-in types give "1110000" for chargeable and "1010000" for carriesPassengers.
    for (const LegTypeRec& type : records_) digits += type[flag] == "Y" ? '1' : '0';
    return digits;
}

LegTypes legTypeLoad(Files& files) {
    return load(files, [](int /*type*/, LegTypeRec& record) {
        for (const TextField flag : {LegTypeRec::chargeable, LegTypeRec::carriesPassengers}) {
            // A blank or unknown flag becomes "Y" here; without this the accessors, which test for
            // "Y", would take it as no.
            record.set(flag, yesOrNo(record[flag] != "N"));
        }
    });
}

LegTypes legTypeLoad(Files& files, const CompanyOptions& master) {
    const std::string chargeable = soundFlags(master[CompanyOptions::legChgFlags], LegTypes().legChgFlags());
    const std::string passengers = soundFlags(master[CompanyOptions::legPaxFlags], LegTypes().legPaxFlags());
    return load(files, [&](int type, LegTypeRec& record) {
        // Character 0 belongs to type 1. The type file's own flag is overwritten, so a change made
        // only there does not last.
        record.set(LegTypeRec::chargeable, yesOrNo(chargeable[type - 1] == '1'));
        record.set(LegTypeRec::carriesPassengers, yesOrNo(passengers[type - 1] == '1'));
    });
}

}  // namespace kova
