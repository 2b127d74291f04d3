/*
 * Edits a crewmember's types in a temporary copy and merges the result into the member's file on
 * saving. The rows as first read are kept beside the copy, and saving reads the file again, so
 * that three states can be compared: opened, edited and current. Rows carry no number of their own
 * across these states and are matched by code and description.
 */
#include "flightlog/databases/type_edit.h"

#include <algorithm>

namespace kova {
namespace {

using R = CrewTypeRec;

CrewTypes typesIn(const RecordFile& file) {
    CrewTypes types;
    for (int number = 1, count = file.recordCount(); number <= count; ++number) {
        const auto type = file.get<R>(number);
        if (type.inUse() && !type.isBlank(R::typeCode)) types.push_back(type);
    }
    return types;
}

std::string bytesOf(const CrewTypes& types) {
    std::string bytes;
    for (const R& type : types) bytes += type.bytes();
    return bytes;
}

/// Several types may share a code, and a description may be filled in at any time.
const R* sameType(const CrewTypes& types, const R& wanted) {
    // Gives the first match, so a row with a blank description pairs with the earliest of its
    // code. The pointer holds only while the vector is unchanged.
    const auto found = std::ranges::find_if(types, [&](const R& type) {
        return type[R::typeCode] == wanted[R::typeCode] &&
               (type[R::description] == wanted[R::description] || type.isBlank(R::description) ||
                wanted.isBlank(R::description));
    });
    return found == types.end() ? nullptr : &*found;
}

// Code AB gives ABTYP2.TMP; a blank code, or one that is not a plain name, gives TYP2.TMP.
std::string copyName(std::string_view crewCode) {
    return join(isPlainName(crewCode) ? trim(crewCode) : "", "TYP2.TMP");
}

}  // namespace

CrewTypes typesOf(Files& files, std::string_view crewCode) {
    const std::optional<RecordFile> file = typeOpen(files, crewCode);
    return file ? typesIn(*file) : CrewTypes();
}

CrewTypes mergeTypes(const CrewTypes& opened, const CrewTypes& edited, const CrewTypes& current) {
    if (edited == opened) return current;
    CrewTypes merged = edited;
    for (R& type : merged) {
        const R* before = sameType(opened, type);
        const R* now = sameType(current, type);
        // A row that lacks a counterpart on either side has nothing to merge and stays as the user
        // left it.
        if (before == nullptr || now == nullptr) continue;
        for (const TextField field : {R::instrument, R::pilotInCommand, R::total, R::description}) {
            // With a total opened at 100 and now 120 in the file, an edited 100 becomes 120, but
            // an edited 110 stays.
            if (type[field] == (*before)[field]) type.set(field, (*now)[field]);
        }
    }
    // Adds the rows that only other stations have entered. One that was opened and then removed by
    // the user is in `opened`, so it does not come back.
    std::ranges::copy_if(current, std::back_inserter(merged), [&](const R& type) {
        return sameType(opened, type) == nullptr && sameType(edited, type) == nullptr;
    });
    return merged;
}

TypeEdit::TypeEdit(Files& files, std::string_view crewCode)
    : files_(files),
      newMember_(isBlank(crewCode)),
      opened_(typesOf(files, crewCode)),
      copy_(files, copyName(crewCode), R::length) {
    copy_.replaceAll(bytesOf(opened_));
}

CrewTypeRec TypeEdit::row(int number) const {
    const auto type = copy_.get<R>(number);
    return type.inUse() ? type : R();
}

void TypeEdit::save(std::string_view crewCode) const {
    const CrewTypes current = typesOf(files_, crewCode);
    // A file that was left behind under a new member's code is not theirs.
    const CrewTypes types = newMember_ ? typesIn(copy_) : mergeTypes(opened_, typesIn(copy_), current);
    // Rows equal to the file's are not written again.
    if (types != current) typeCreate(files_, crewCode).replaceAll(bytesOf(types));
}

}  // namespace kova
