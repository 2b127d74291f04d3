#include "flightlog/logsheet/books/trip_save.h"

#include "flightlog/logsheet/books/aircraft_times.h"
#include "flightlog/logsheet/books/charge_file.h"
#include "flightlog/logsheet/books/crew_times.h"
#include "flightlog/logsheet/books/include_flags.h"
#include "flightlog/logsheet/books/last_update.h"
#include "flightlog/logsheet/books/period_totals.h"
#include "flightlog/logsheet/books/trip_file.h"
#include "flightlog/logsheet/crew/crew_grid.h"
#include "flightlog/prompts.h"

namespace kova {
namespace {

/// A leg that was never given a type becomes an empty one of the first type.
void repairLegTypes(Trip& trip) {
    for (Leg& leg : trip.legs()) {
        if (isLegType(leg.record[TripLeg::legType])) continue;
        leg.record.set(TripLeg::legType, 1);
        leg.record.set(TripLeg::passengers, 0);
    }
}

/// One posting on its way into the files. It works on copies of the trips and leaves the logsheet alone.
class Save {
public:
    /// Opens the files. Within the transaction, one that cannot be opened fails the save; outside it, it
    /// could end the program and take the logsheet with it.
    Save(const Logsheet& sheet, const std::optional<Trip>& in)
        : sheet_(sheet),
          program_(sheet.program),
          aircraft_(sheet.aircraft),
          posting_{.out = sheet.tripRec ? std::optional(sheet.asOpened) : std::nullopt, .in = in},
          charges_(openChargeFile(program_.files, aircraft_)),
          fiscal_(program_.files.opener(fiscalFile, FiscalRec::length, Sharing::Always)),
          periods_(program_.files.opener(aircraft_.names.aFileName, PeriodRec::length, Sharing::InNetwork)),
          updates_(program_.files.opener(updateFile, UpdateRec::length, Sharing::Always)),
          lastUpdate_(program_.files.opener(aircraft_.names.cftFileName, CftRec::length, Sharing::Unshared)) {
    }

    /// The work of the transaction.
    SaveResult run() {
        if (keyIsTaken()) return SaveResult::DuplicateKey;
        if (posting_.in) finishTrip(*posting_.in);
        if (sheet_.tripRec) posting_.earlierDate = prevTripDate(aircraft_.tripFile, *sheet_.tripRec);

        progress("Updating Aircraft Times");
        updAcftTimes(sheet_, posting_);
        progress("Updating Crew Member Logbook");
        crewUpdate(sheet_, posting_);
        if (posting_.in) progress("Saving Logsheet");
        writeTrip();
        periodUpdate(periods_, fiscal_, program_.legTypes, posting_);
        postUpdateRec(updates_, aircraft_.acftReg(), program_.station.settings.today, posting_);
        postCftRec(lastUpdate_, program_.station.settings.today, posting_);
        return SaveResult::Saved;
    }

    /// The trip as it has been stored, and where.
    const std::optional<Trip>& stored() const { return posting_.in; }
    std::optional<int> storedAt() const { return storedAt_; }

private:
    bool keepsItsPlace() const {
        constexpr TextField key = stretch(TripHdr::dateKey, TripHdr::logNumber);
        return posting_.out && posting_.in && posting_.out->header[key] == posting_.in->header[key];
    }

    bool keyIsTaken() const {
        if (!posting_.in || keepsItsPlace()) return false;
        const auto found = findTrip(aircraft_.tripFile, posting_.in->key(), BlankLogNumber::MatchesBlank);
        return found && found != sheet_.tripRec;
    }

    /// Gives the trip its final bytes before anything is counted, so that what goes into the totals now is
    /// what will come out of them one day.
    void finishTrip(Trip& trip) {
        repairLegTypes(trip);
        // Only a trip in the grid layout tells the reports that an authorizer's amount stands for the leg.
        storeEmptyCrewGrid(trip);
        acftTimeStore(trip, aircraft_.type, acftTimeCalc(trip, aircraft_.type));
        purSave(charges_, sheet_, trip);
    }

    void writeTrip() {
        if (sheet_.tripRec && !keepsItsPlace()) removeTrip(aircraft_, *sheet_.tripRec);
        if (!posting_.in) return;

        const Trip& trip = *posting_.in;
        // A trip that has been charged keeps its charges after charging has been switched off.
        const bool withExtension = program_.company.chgPax || trip.header.hasExtension() ||
                                   program_.company.costForm() != CostForm::FuelAndOil;
        if (keepsItsPlace()) {
            replaceTrip(aircraft_, *sheet_.tripRec, trip, withExtension);
            storedAt_ = sheet_.tripRec;
        } else {
            storedAt_ = insertTrip(aircraft_, trip, withExtension);
        }
        if (withExtension) keepIncludeFlags(program_.files, aircraft_, trip);
    }

    void progress(std::string_view step) {
        program_.console.printLine(statusRow, Clr::Status, step);
        program_.console.plsWait();
    }

    const Logsheet& sheet_;
    TripKeep& program_;
    LogAircraft& aircraft_;
    Posting posting_;
    std::optional<int> storedAt_;

    RecordFile charges_;
    RecordFile fiscal_;
    RecordFile periods_;
    RecordFile updates_;
    RecordFile lastUpdate_;
};

/// Puts `in`, or nothing, in place of whatever the files hold of the logsheet's trip.
SaveResult post(Logsheet& sheet, const std::optional<Trip>& in) {
    std::optional<Save> save;
    SaveResult result = SaveResult::Failed;
    try {
        if (!sheet.program.files.change([&] { result = save.emplace(sheet, in).run(); })) {
            return SaveResult::Failed;
        }
    } catch (const ChargeFileFull&) {
        flogMsg(sheet.program.console,
                join("Charge file ", upper(sheet.aircraft.names.purFileName),
                     " is full...This trip has NOT been saved!"),
                messageRow, Clr::Error, MessageWait::Prompted);
    }
    if (result != SaveResult::Saved) return result;

    if (save->stored()) sheet.trip = *save->stored();
    sheet.markOpened(save->storedAt());
    return result;
}

}  // namespace

SaveResult flogSave(Logsheet& sheet) {
    return post(sheet, sheet.trip);
}

SaveResult deleteTrip(Logsheet& sheet) {
    return post(sheet, std::nullopt);
}

SaveResult rekeyTrip(Logsheet& sheet, const TripKey& key) {
    Trip moved = sheet.trip;
    moved.setKey(key);
    return post(sheet, moved);
}

}  // namespace kova
