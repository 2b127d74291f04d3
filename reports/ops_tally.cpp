/*
 * Loads the settings and opens the tables that the reports share. Members are initialized in the
 * order of their declaration, which has to keep settings ahead of passengers, because openPassen
 * needs the stored widths.
 */
#include "reports/ops_tally.h"

#include <utility>

namespace kova {

ReportSettings reptConfig(Files& files) {
    RecordFile file = openCompany(files);
    // Existing report options are left alone; this comes before companyLoad so that first-time
    // options are already on file.
    files.transact([&] {
        if (file.get<ReportOptions>(ReportOptions::number).isSet()) return;
        file.put(ReportOptions::number, CompanyRecord(ReportOptions::firstSetUp));
    });
    Company company = companyLoad(files);
    company.paxWidths = storedPaxWidths(file.get<CompanyInstallation>(CompanyInstallation::number));
    return {std::move(company), legTypeLoad(files, file.get<CompanyOptions>(CompanyOptions::number)),
            costCatLoad(files)};
}

OpsTally::OpsTally(Station& at)
    : station(at),
      console(at.console),
      files(at.files),
      settings(reptConfig(files)),
      aircraft(openAircraft(console, files)),
      airports(openAirports(console, files)),
      passengers(openPassen(console, files, settings.company.paxWidths)) {}

}  // namespace kova
