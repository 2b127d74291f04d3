#pragma once

// The lines and figures of the passenger summary in its old format.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "reports/common/departments.h"
#include "reports/passengers/pax_work.h"

namespace kova {

/// One passenger on one leg.
struct OldPaxRec : Record<106> {
    static constexpr ByteField lead{1};  ///< 0
    /// Company and department, arranged so that the part by which the report is grouped comes last.
    static constexpr TextField department{2, 14};
    static constexpr TextField dateKey{16, 6};
    static constexpr TextField aircraft{22, 8};
    static constexpr TextField logNumber{30, 5};
    static constexpr TextField leg{35, 2};
    static constexpr TextField slot{37, 2};
    static constexpr ByteField percentage{39};  ///< always 0
    static constexpr TextField time{40, 5};     ///< as the company shows hours; blank for none
    static constexpr TextField from{45, 4};
    static constexpr TextField to{49, 4};
    static constexpr FloatField distance{53};  ///< in the company's unit
    static constexpr TextField name{57, 27};
    static constexpr TextField dateText{84, 8};
    static constexpr Int16Field legType{92};
    static constexpr TextField charge{94, 8};
    static constexpr TextField passenger{102, 5};

    static constexpr TextField tripKey = stretch(dateKey, logNumber);
    static constexpr TextField legKey = stretch(dateKey, leg);

    int minutes() const { return minutesOf((*this)[time]); }
};

/// How the department field of a line is arranged for the selection's grouping.
class OldGrouping {
public:
    OldGrouping(const Selection& selection, const PaxWidths& widths);

    std::string arranged(std::string_view companyDept) const;
    /// The part of the field that tells the group.
    TextField groupKey() const;
    TextField sortKey() const { return stretch(groupKey(), OldPaxRec::slot); }

    std::string groupText(const OldPaxRec& line) const;
    /// The company or department that the group does not tell; empty when it tells both.
    std::string_view otherPart(const OldPaxRec& line) const;

private:
    Departments departments_;
    int otherWidth_ = 0;
    OldPaxRec unknown_;  ///< has the department of a passenger who is not on file
};

/// What a group, or the whole report, adds up to.
struct FlightTotals {
    std::int64_t trips = 0;
    std::int64_t legs = 0;
    std::int64_t minutes = 0;
};

struct OldPaxTotals {
    FlightTotals all;
    FlightTotals withPassengers;  ///< of the leg types that carry them
    std::int64_t passengers = 0;
    double paxDistance = 0;
    double charges = 0;
};

/// Adds up trips, their legs and the lines of those, which it is given in that order.
class OldPaxTally {
public:
    explicit OldPaxTally(const OpsTally& program) : program_(program) {}

    void beginTrip();
    void beginLeg(int legType);
    void addTime(int minutes);
    void addLine(const OldPaxRec& line);
    /// The same with the amount of its charge, which is the value of the charge's text.
    void addLine(const OldPaxRec& line, double charge);

    const OldPaxTotals& totals() const { return totals_; }

private:
    const OpsTally& program_;
    OldPaxTotals totals_;
    bool paxTrip_ = false;
    bool paxLeg_ = false;
    std::unordered_set<std::string> aboard_;  ///< those who have been counted on this trip
};

/// Whether one party answers for each leg. Otherwise a leg's time counts for each passenger on it.
bool timesOncePerLeg(const Selection& selection);

/// Appends the lines of the selection's trips, and returns the totals of all departments.
OldPaxTotals oldPaxExtract(OpsTally& program, const Selection& selection, WorkRecords<OldPaxRec>& lines);

}  // namespace kova
