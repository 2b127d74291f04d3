#pragma once

// What a trip adds to its aircraft's summary of a month or fiscal period.

#include <array>
#include <string>
#include <string_view>

#include "flightlog/logsheet/books/posting.h"
#include "records/periods.h"

namespace kova {

/// Amounts that are to be added to the fields of a PeriodRec. At first all are 0.
class PeriodAmounts {
public:
    void add(Int16Field field, int count);
    void add(PackedField field, double amount);
    void add(LongPackedField field, double cost);
    PeriodAmounts& operator-=(const PeriodAmounts& other);

    /// The record with the amounts added. A field that gains nothing keeps its bytes.
    PeriodRec addedTo(PeriodRec record) const;

private:
    std::array<int, PeriodRec::everyCount.count> counts_{};
    std::array<double, PeriodRec::everySum.count> sums_{};     ///< in whole steps
    std::array<double, PeriodRec::directCost.count> costs_{};  ///< in whole steps
};

/// Passengers times nautical miles, on a type of leg that carries passengers.
int legPaxMiles(const TripLeg& leg, const LegTypes& legTypes);

PeriodAmounts tripTotals(const Trip& trip, const LegTypes& legTypes);

/// The key of the period that a date key lies in: the id of a fiscal period, else the year and month.
std::string fiscalPeriod(const RecordFile& fiscal, std::string_view dateKey);

/// The period summary's step of a save.
void periodUpdate(RecordFile& periods, const RecordFile& fiscal, const LegTypes& legTypes,
                  const Posting& posting);

}  // namespace kova
