#pragma once

#include <string_view>
#include <vector>

#include "records/crew.h"
#include "toolkit/files/work_file.h"

namespace kova {

using CrewTypes = std::vector<CrewTypeRec>;

/// The types in a member's file.
CrewTypes typesOf(Files& files, std::string_view crewCode);

/// What a member's file is to hold when the user has made `edited` of `opened`, and other stations have made
/// `current` of it meanwhile. Where both changed the same time, the user's holds.
CrewTypes mergeTypes(const CrewTypes& opened, const CrewTypes& edited, const CrewTypes& current);

/// The copy in which a member's types are edited, so that giving up changes nothing. Rows count from 1.
class TypeEdit {
public:
    /// The code is blank for a new member.
    TypeEdit(Files& files, std::string_view crewCode);

    /// Blank beyond the last row.
    CrewTypeRec row(int number) const;
    /// Sets a row, at most one beyond the last.
    void setRow(int number, const CrewTypeRec& type) { copy_.put(number, type); }
    void removeRow(int number) { copy_.moveRec(number + 1, -1); }

    /// Writes the rows that have a type code into the file of the member, who may have a new code by now.
    void save(std::string_view crewCode) const;

private:
    Files& files_;
    bool newMember_;
    CrewTypes opened_;
    WorkFile copy_;
};

}  // namespace kova
