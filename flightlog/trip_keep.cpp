#include "flightlog/trip_keep.h"

namespace kova {

TripKeep::TripKeep(Station& at)
    : station(at),
      console(at.console),
      files(at.files),
      company(companyLoad(files)),
      legTypes(legTypeLoad(files)),
      costCategories(costCatLoad(files)),
      aircraft(openAircraft(console, files)),
      airports(openAirports(console, files)),
      passengers(openPassen(console, files, company.paxWidths)),
      crew(openCrew(console, files)) {}

void TripKeep::reloadCompany() {
    Company reloaded = companyLoad(files);
    // The passenger database stays divided as it was opened, and schedule details, once on, stay on.
    reloaded.paxWidths = company.paxWidths;
    reloaded.rec4Flag = reloaded.rec4Flag || company.rec4Flag;
    company = reloaded;
    legTypes = legTypeLoad(files);
    costCategories = costCatLoad(files);
}

Table& TripKeep::clients() {
    if (!clients_) clients_.emplace(openClients(console, files));
    return *clients_;
}

}  // namespace kova
