/*
 * Reads a line's time as minutes, using a default ParsedDuration when addLTime yields none.
 */
#include "reports/passengers/work_records.h"

#include "toolkit/values/times.h"

namespace kova {

int PaxWorkRec::minutes() const {
    return addLTime((*this)[time]).value_or(ParsedDuration()).minutes;
}

}  // namespace kova
