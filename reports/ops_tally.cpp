#include "reports/ops_tally.h"

namespace kova {

ReportSettings reptConfig(Files& files) {
    RecordFile file = openCompany(files);
    files.transact([&] {
        if (file.get<ReportOptions>(ReportOptions::number).isSet()) return;
        file.put(ReportOptions::number, CompanyRecord(ReportOptions::firstSetUp));
    });
    return {companyLoad(files), legTypeLoad(files, file.get<CompanyOptions>(CompanyOptions::number)),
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
