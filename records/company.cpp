/*
 * Reads the company's settings from several numbered records of one file into a single Company
 * object. The object starts with its defaults, and each take function replaces them with what its
 * record holds, so a record that was never set leaves the important defaults standing. The
 * passenger widths are checked twice, first as a total and then for company and department alone.
 */
#include "records/company.h"

#include "toolkit/values/numbers.h"

namespace kova {
namespace {

PaxWidths paxWidthsOf(const CompanyInstallation& record) {
    constexpr PaxWidths standard;
    PaxWidths widths = storedPaxWidths(record);
    // Widths of 10, 10, 10 and 8 add up to the usual 38 and pass the first check, but company and
    // department would need 20 of their 14 characters. Those two go back to 0 and 14, while the
    // phones keep 10 and 8.
    if (widths.company + widths.department > standard.department) {
        widths.company = standard.company;
        widths.department = standard.department;
    }
    return widths;
}

void takeInstallation(Company& company, const CompanyInstallation& record) {
    if (record.isSet()) company.companyName = trim(record[CompanyInstallation::name]);
    company.companyCode = record[CompanyInstallation::customerCode];
    company.paxWidths = paxWidthsOf(record);
}

void takeOptions(Company& company, const CompanyOptions& record) {
    // Without this test an unset record would replace the defaults of 25 and 40 miles and the cost
    // options "NN".
    if (record.isSet()) {
        company.shortLegAdd = static_cast<float>(valueOf(record[CompanyOptions::shortLegAdd]));
        company.longLegAdd = static_cast<float>(valueOf(record[CompanyOptions::longLegAdd]));
        company.costOptions = record[CompanyOptions::costOptions];
    }
    // The flags need no such test, since anything but the one letter counts as no. An unknown
    // distance unit becomes nautical miles.
    company.chgPax = record[CompanyOptions::chgPax] == 'Y';
    company.litres = record[CompanyOptions::fuelUnit] == 'L';
    company.distUnit = distUnitOf(record[CompanyOptions::distUnit]).value_or(DistUnit::NauticalMiles);
    company.quoteClients = record[CompanyOptions::quoteClients] == 'Y';
    company.printSheetDirectly = record[CompanyOptions::rec2Pos11] == 'Y';
    company.cost13Default = static_cast<float>(valueOf(record[CompanyOptions::cost13Default]));
    company.rec2Pos18 = record[CompanyOptions::rec2Pos18] == 'Y';
}

}  // namespace

PaxWidths storedPaxWidths(const CompanyInstallation& record) {
    constexpr PaxWidths standard;
    constexpr auto sum = [](const PaxWidths& widths) {
        return widths.company + widths.department + widths.phone + widths.alternatePhone;
    };
    const auto width = [&](int number) { return record[CompanyInstallation::paxWidth(number)]; };

    const PaxWidths widths{width(1), width(2), width(3), width(4)};
    // The four widths share a fixed space of 38 characters. If the stored ones add up to anything
    // else, all four are replaced, not just the one that is off.
    return sum(widths) == sum(standard) ? widths : standard;
}

CostForm costFormOf(std::string_view costOptions) {
    // The first letter decides alone: "YN" is per leg just as "YY" is. Otherwise a Y at the end
    // means a trip charge, and everything else, an empty text included, means fuel and oil.
    if (costOptions.starts_with('Y')) return CostForm::PerLeg;
    return costOptions.ends_with('Y') ? CostForm::TripCharge : CostForm::FuelAndOil;
}

RecordFile openCompany(Files& files) {
    return files.opener(companyFile, CompanyRecord::length, Sharing::Always);
}

Company companyLoad(Files& files) {
    // One open file serves all the reads and is released on return, so the settings are a copy
    // that later changes to the file don't reach.
    const RecordFile file = openCompany(files);
    Company company;
    takeInstallation(company, file.get<CompanyInstallation>(CompanyInstallation::number));
    takeOptions(company, file.get<CompanyOptions>(CompanyOptions::number));
    company.rec4Flag =
        file.get<CompanySchedules>(CompanySchedules::number)[CompanySchedules::rec4Flag] == 'Y';
    company.reportOptions = file.get<ReportOptions>(ReportOptions::number);
    return company;
}

}  // namespace kova
