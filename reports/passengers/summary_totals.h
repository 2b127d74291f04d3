#pragma once

// The tables of totals in the passenger summary, and its list of SIFL charges.

#include <string_view>

#include "reports/passengers/pax_pages.h"
#include "reports/passengers/pax_work.h"

namespace kova {

/// Keeps the totals of the groups, and prints them.
class ChargeSummaries {
public:
    ChargeSummaries(OpsTally& program, PaxPages& out);

    /// Keeps and prints the totals of the group that has just been listed, and closes it off.
    void paxTotalPut(const ChgSumRec& group, std::string_view groupCaption);
    /// The totals of every department or company, and of the whole report.
    void chgSumAll();
    /// The totals of every group, if any is a requester's or an authorizer's.
    void chgSumDept();

private:
    std::string_view nameTitle() const;
    void chgSumDeptHead(std::string_view title);
    void chgSumAllHead();
    void figureTitles(std::string_view id, std::string_view name, int nameWidth);
    void groupRow(const ChgSumRec& group);
    void closingRule();

    PaxPages& out_;
    WorkRecords<ChgSumRec> groups_;
    bool pagePerGroup_;
    bool anyParty_ = false;
};

/// The SIFL charges, if there are any. Esc cuts the list short.
void siflChgPrt(OpsTally& program, PaxPages& out, const WorkRecords<SiflWorkRec>& charges);

}  // namespace kova
