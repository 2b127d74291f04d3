#pragma once

// The records of COMPANY that the programs read; those of the station are in toolkit/station/company_file.h.

#include <string>
#include <string_view>

#include "records/distance.h"
#include "toolkit/files/files.h"
#include "toolkit/station/company_file.h"

namespace kova {

/// Recordkeeping and charging options.
struct CompanyOptions : CompanyRecord {
    static constexpr int number = 2;

    static constexpr TextField shortLegAdd{1, 3};  ///< nautical miles added to a computed leg of up to 250
    static constexpr TextField longLegAdd{4, 3};   ///< and to a longer one
    static constexpr CharField chgPax{7};          ///< "Y": passengers are charged
    static constexpr CharField fuelUnit{8};        ///< "G" gallons, "L" litres
    static constexpr CharField distUnit{9};        ///< "N", "S" or "K"
    static constexpr CharField quoteClients{10};
    static constexpr CharField rec2Pos11{11};       ///< "Y": the trip sheet goes straight to the printer
    static constexpr TextField costOptions{12, 2};  ///< see CostForm
    static constexpr TextField cost13Default{14, 4};
    /// One byte with two readings: point to point is the default charge method, and reports count logsheets.
    static constexpr CharField rec2Pos18{18};
    static constexpr TextField legChgFlags{20, 7};  ///< "1" for each leg type that is chargeable
    static constexpr TextField legPaxFlags{27, 7};  ///< "1" for each leg type that carries passengers
};

struct CompanySchedules : CompanyRecord {
    static constexpr int number = 4;

    static constexpr CharField rec4Flag{8};  ///< "Y": scheduled passengers bring their charge details along
};

struct ReportOptions : CompanyRecord {
    static constexpr int number = 8;
    static constexpr std::string_view firstSetUp = "Y1NNNN";

    static constexpr CharField rptTimeFmt{2};    ///< "1": hours and minutes; otherwise decimal hours
    static constexpr CharField rptChgSum{3};     ///< "Y": the passenger summary has charge summaries
    static constexpr CharField rptPaxWidth{4};   ///< "N": the passenger summary is 80 columns wide, else 132
    static constexpr CharField rptDeptWide1{5};  ///< "Y": department utilization is 79 columns wide
    static constexpr CharField rptDeptWide2{6};  ///< "Y" as well: 104 columns
    static constexpr CharField rptOpt7{7};       ///< "Y": the trip sheet's summaries stay 132 columns wide
    static constexpr CharField rptLfDist{8};     ///< "Y": load factors go by passenger distance
    static constexpr CharField rptDeptReq{9};    ///< "Y": as the switch DEPTREQ
    static constexpr CharField rptOldPax{10};    ///< "Y": the passenger summary has its old format
    static constexpr TextField spare{11, 69};
};

/// How a trip's direct costs are entered.
enum class CostForm {
    FuelAndOil,  ///< "NN": totals only, charged to nobody
    PerLeg,      ///< "YY"
    TripCharge,  ///< "NY": one charge for the whole trip
};

/// The form that a pair of direct-cost options stands for.
CostForm costFormOf(std::string_view costOptions);

/// How a passenger's 14 characters of company and department are divided, and the widths of the phones.
struct PaxWidths {
    int company = 0;
    int department = 14;
    int phone = 12;
    int alternatePhone = 12;

    /// Whether company and department are two parts.
    bool compDept() const { return company > 0 && department > 0; }
};

/// The flight department's settings.
struct Company {
    std::string companyName;
    std::string companyCode = "   ";
    PaxWidths paxWidths;
    float shortLegAdd = 25;
    float longLegAdd = 40;
    bool chgPax = false;
    bool litres = false;  ///< fuel is bought in litres and not in gallons
    DistUnit distUnit = DistUnit::NauticalMiles;
    bool quoteClients = false;
    bool printSheetDirectly = false;
    std::string costOptions = "NN";
    float cost13Default = 0;
    bool rec2Pos18 = false;
    bool rec4Flag = false;
    ReportOptions reportOptions;

    CostForm costForm() const { return costFormOf(costOptions); }
    bool pointToPointDefault() const { return rec2Pos18; }
    bool countsLogsheets() const { return rec2Pos18; }
    /// The one customer for whom a few screens and reports behave differently.
    bool isCustomerQzv() const { return companyCode == "QZV"; }
    bool option(CharField reportOption) const { return reportOptions[reportOption] == 'Y'; }
};

RecordFile openCompany(Files& files);

/// Changes one field of a record as it stands now. Call it within a change.
template <class Field>
void storeSetting(RecordFile& company, int number, Field field, typename Field::Value value) {
    auto record = company.get<CompanyRecord>(number);
    record.set(field, value);
    company.put(number, record);
}

/// Reads the settings; whatever has never been set takes its default. The passengers' widths are put right
/// where company and department would not fit into their 14 characters.
Company companyLoad(Files& files);
/// The passengers' widths as stored, or the usual ones when the four do not add up to what they share. The
/// reports take them so.
PaxWidths storedPaxWidths(const CompanyInstallation& record);

}  // namespace kova
