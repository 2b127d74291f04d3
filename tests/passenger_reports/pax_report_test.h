#pragma once

#include <sstream>
#include <vector>

#include "flightlog/charging/pax_grid.h"
#include "flightlog/logsheet/books/trip_save.h"
#include "reports/passengers/pax_summary.h"
#include "tests/rig/report_test.h"

namespace kova::test {

using sample::Seat;
using sample::TripBuilder;
using Lines = std::vector<std::string>;

/// A department with two companies. N100KV costs 1200 an hour, split; N200KV 1500, charged to the requester.
class PaxReportTest : public ReportTest {
protected:
    PaxReportTest() {
        keepBooks([](TripKeep& books) {
            sample::setOptions(books, {.chgPax = true});
            sample::addAircraft(books, {.registration = "N100KV", .rate = "1200"});
            sample::addAircraft(books,
                                {.registration = "N200KV", .mode = ChargeTo::Requestor, .rate = "1500"});
            sample::addAirport(books, {"KTEB", "TETERBORO, NJ"});
            sample::addAirport(books, {"KBED", "BEDFORD, MA"});
            sample::addAirport(books, {"KORD", "CHICAGO, IL"});
            sample::addPassenger(books, {"ADAMS", "ADAMS, JUNE", "ACME  SALES"});
            sample::addPassenger(books, {"BAKER", "BAKER, TOM", "ACME  SALES"});
            sample::addPassenger(books, {"CLARK", "CLARK, SUE", "ACME  LEGAL", PaxClass::ControlEmployee});
            sample::addPassenger(books, {"DAVIS", "DAVIS, RAY", "BOLT  SALES"});
            sample::addPassenger(books, {"EVANS", "EVANS, KIM", "BOLT  PLANT"});
            sample::addSiflRate(books, {900101, 0.20, 0.15, 0.10, 30});
        });
        setCompanyWidth(6);
    }

    /// Saves a trip with the charges that the passenger screen works out; `tamper` may then spoil it.
    void flies(std::string_view registration, const TripBuilder& trip,
               const std::function<void(Trip&)>& tamper = {}) {
        keepBooks([&](TripKeep& books) {
            LogAircraft aircraft(books, sample::aircraftRecord(books, registration));
            Logsheet sheet(books, aircraft, LogMode::Add, newLog(books.company, aircraft.record, {}));
            trip.fill(sheet);
            updPaxChg(sheet);
            if (tamper) tamper(sheet.trip);
            ASSERT_EQ(flogSave(sheet), SaveResult::Saved);
        });
    }

    static Seat sifl(const std::string& code, const std::string& chargeTo) {
        return {
            .code = code, .method = ChargeMethod::Sifl, .purpose = Purpose::Personal, .chargeTo = chargeTo};
    }

    /// Two passengers of one company whose stored widths (8/8/11/11) are wider than the 14 characters that
    /// they share, flown together on one leg: the logsheet would take the whole text as one department.
    void fliesGlobexWithWideStoredWidths() {
        keepBooks([](TripKeep& books) {
            sample::addPassenger(books, {"FROST", "FROST, AL", "GLOBEX  AUDIT"});
            sample::addPassenger(books, {"GRANT", "GRANT, LEE", "GLOBEX  TAX"});
        });
        flies("N100KV", hop(900503, "101", {"FROST", "GRANT"}));
        for (int number = 1; const int width : {8, 8, 11, 11}) {
            setCompany<CompanyInstallation>(CompanyInstallation::paxWidth(number++), width);
        }
    }

    // clang-format off

    /// In May the legs cost 800, 900, 2400 + 150, 1800 and 3750: 9800 in all. The 1036 statute miles to KPBI
    /// have a SIFL value of 3 x 180.40 + 30 = 571.20 for CLARK and of 0.313 x 180.40 + 30 = 86.47 for others.
    void fliesMay() {
        flies("N100KV", TripBuilder(900503, "101")
            .leg("KTEB", "KBED", 160).times(950, 1000, 1040, 1050).passenger({"ADAMS"}).passenger({"BAKER"})
            .leg("KBED", "KTEB", 160).times(1550, 1600, 1645, 1650)
                .passenger({"ADAMS"}).passenger({"DAVIS"}).passenger({"GHOST"})
            .leg("KTEB", "KBED", 160).times(1750, 1800, 1840, 1850).type(4));
        flies("N100KV", TripBuilder(900510, "102")
            .leg("KTEB", "KORD", 620).times(750, 800, 1000, 1010)
                .charged(ChargeBasis::FlightHour, "1200", ChargeTo::Authorizer, "CLARK")
                .passenger({"CLARK"}).passenger({"DAVIS"})
                .passenger({.code = "BAKER", .method = ChargeMethod::UserDefined, .charge = 150})
            .leg("KORD", "KTEB", 620).times(1050, 1100, 1230, 1240).type(2)
                .charged(ChargeBasis::FlightHour, "1200", ChargeTo::Authorizer, "CLARK"));
        flies("N200KV", TripBuilder(900512, "201")
            .leg("KTEB", "KPBI", 900).times(750, 800, 1030, 1040)
                .passenger({"DAVIS"}).passenger({"ADAMS"}).passenger(sifl("EVANS", "CLARK"))
            .leg("KPBI", "KTEB", 900).times(1550, 1600, 1820, 1830).type(3)
                .charged(ChargeBasis::FlightHour, "1500", ChargeTo::Split)
                .passenger(sifl("CLARK", "CLARK")).passenger(sifl("EVANS", "EVANS")));
        flies("N100KV", hop(900601, "103", {"ADAMS"}));
    }

    // clang-format on

    /// One hour and 200 miles.
    static TripBuilder hop(NumericDate date, std::string_view logNumber,
                           std::initializer_list<std::string> passengers, std::string_view to = "KBED") {
        TripBuilder trip(date, logNumber);
        trip.leg("KTEB", to, 200).times(950, 1000, 1100, 1110);
        for (const std::string& code : passengers) trip.passenger({code});
        return trip;
    }

    /// Goes through the selection for May as far as the passenger screen.
    void asksForMay(ReptKind kind, std::initializer_list<std::string_view> filters = {}) {
        terminal.hangUp();
        start([this, kind] { paxSummary(app, kind, "Passengers"); });
        choosesAll();
        entersRange("5/1/90", "5/31/90", filters);
    }

    void runs(ReptKind kind, Key format = Key::F3) {
        asksForMay(kind);
        choosesAll();
        if (kind == ReptKind::PassengerSummary) user.presses(format);
    }

    /// The report's lines that hold a text, with single blanks between their words.
    Lines linesWith(std::string_view part) {
        Lines found;
        std::istringstream report(reportText());
        for (std::string line; std::getline(report, line);) {
            std::string words;
            std::istringstream split(line);
            for (std::string word; split >> word;) words += word + ' ';
            if (contains(words, part)) found.push_back(trim(words));
        }
        return found;
    }
};

}  // namespace kova::test
