#include "reports/departments/usage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "reports/common/departments.h"
#include "reports/common/lookups.h"
#include "reports/common/memo.h"
#include "reports/common/reported_leg.h"
#include "reports/selection/prompts.h"

namespace kova {
namespace {

constexpr double smallestCharge = 0.01;

/// What a leg's charge record says of one passenger.
struct ChargeEntry {
    std::string_view department;
    bool sifl = false;
};

/// The entry of a slot; an empty one when the leg has no charge record.
ChargeEntry purChgGet(const ChgRec* charges, int slot) {
    if (charges == nullptr) return {};
    return {(*charges)[ChgRec::companyDept(slot)], (*charges)[ChgRec::method(slot)] == ChargeMethod::Sifl};
}

/// A passenger's or an authorizer's code as one number, which is quicker to look up than the text.
std::uint64_t codeKey(std::string_view code) {
    static_assert(TripLeg::partyCode.width == TripLeg::paxCode.first.width);
    return packedCode(code).value();
}

/// Finds a department's tally by a view of its key.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
};

/// A department's figures so far, with the serial numbers of the last trip and leg that went into them.
struct Tally {
    Usage usage;
    std::int64_t lastTrip = 0;
    std::int64_t lastLeg = 0;
};

/// What the report has found of a passenger or an authorizer.
struct Passenger {
    std::optional<std::string> stored;  ///< the company and department on file, if the code is
    std::string key;                    ///< of the tally of the passenger's last slot
    Tally* tally = nullptr;

    std::optional<std::string_view> department() const {
        return stored ? std::optional<std::string_view>(*stored) : std::nullopt;
    }
};

class UsageScan {
    using TallyEntry = std::pair<const std::string, Tally>;

public:
    UsageScan(OpsTally& program, const Selection& selection, bool withSifl)
        : program_(program),
          company_(program.settings.company),
          selection_(selection),
          departments_(selection, company_.paxWidths),
          withSifl_(withSifl) {
        for (int type = 1; type <= legTypeCount; ++type) {
            carriers_[type] = program.settings.legTypes.carriesPassengers(type);
        }
    }

    /// False as soon as there are too many departments.
    bool takeAircraft(const AircraftRec& aircraft) {
        workingAcft(program_.console, aircraft[AircraftRec::registration]);
        seats_ = aircraft.maxPax();
        for (TripReader trip(program_.files, aircraft, selection_.range); trip.next();) {
            ++actual_.logsheets;
            aboard_.clear();
            forEachLeg(trip, [this](const ReportedLeg& leg) { takeLeg(leg); });
            if (std::ssize(tallies_) > maxDepartments) return false;
        }
        return true;
    }

    DepartmentUsage result() const {
        DepartmentUsage all{
            .keyCaption = departments_.byCompany() ? "COMPANY   " : departmentCaption(selection_),
            .basisTotal = basis_.usage.count,
            .actual = actual_};
        if (unassigned_.usage.count > 0) {
            all.rows.push_back({std::string(noDept), std::string(noDept), unassigned_.usage});
        }
        std::vector<const TallyEntry*> byKey;
        byKey.reserve(tallies_.size());
        for (const TallyEntry& entry : tallies_) byKey.push_back(&entry);
        std::ranges::sort(byKey, {}, &TallyEntry::first);
        for (const TallyEntry* entry : byKey) all.rows.push_back(rowOf(entry->first, entry->second.usage));
        for (const DepartmentRow& row : all.rows) all.total += row.usage;
        return all;
    }

private:
    void takeLeg(const ReportedLeg& leg) {
        legMinutes_ = leg.flightMinutes();
        legDistance_ = leg.distance(company_.distUnit);
        ++actual_.legs;
        actual_.distance += legDistance_;
        actual_.minutes += legMinutes_;
        if (leg.overbooked() || selection_.legMask[leg.type() - 1] == '0') return;
        const int heads = headCount(leg);
        if (heads < 1) return;

        countLeg(basis_);
        // The charge record is read into one kept for the purpose: a fresh one would be blanked first.
        takeSlots(leg, std::clamp(heads, seats_, paxSlots),
                  leg.readChargeRecord(charges_) ? &charges_ : nullptr);
    }

    void takeSlots(const ReportedLeg& leg, int slots, const ChgRec* charges) {
        const std::optional<std::string_view> authorizers =
            leg.authorized() ? ownDepartmentOf(leg.record[TripLeg::partyCode]) : std::nullopt;
        // An authorizer's amount is no SIFL charge, so it passes on when the first slot is left out as one.
        bool amountOwed = leg.authorizerPays();
        for (int slot = 1; slot <= slots; ++slot) {
            const ChargeEntry entry = purChgGet(charges, slot);
            if (entry.sifl && !withSifl_) continue;
            if (!leg.hasPassenger(slot) && !(slot == 1 && amountOwed)) continue;
            Tally& tally = tallyFor(leg, slot, isBlank(entry.department) ? authorizers : entry.department);
            addPassenger(tally, leg, slot, leg.charge(std::exchange(amountOwed, false) ? 1 : slot));
        }
    }

    /// The passengers; on a leg that carries none, those who are named in order to be charged.
    int headCount(const ReportedLeg& leg) const {
        return carriesPassengers(leg) ? leg.record.count(TripLeg::passengers) : leg.namedIn(seats_);
    }

    /// `charged` is the department that pays, unless the leg itself names one for the slot.
    Tally& tallyFor(const ReportedLeg& leg, int slot, std::optional<std::string_view> charged) {
        Passenger& passenger = passengerOf(leg.paxCode(slot));
        std::optional<std::string_view> own = passenger.department();
        const std::optional<std::string> named = leg.deptText(slot);
        if (named) {
            charged = *named;
            if (own && isBlank(*own)) own = *named;
        }
        if (!own && charged && !isBlank(*charged)) own = charged;
        if (!own) return unassigned_;
        // A passenger is tallied under one key on most legs, so the last is kept with the passenger.
        const std::string_view key = keyOf(*own, charged.value_or(*own));
        if (passenger.tally == nullptr || key != passenger.key) {
            passenger.tally = &tallyOf(key);
            passenger.key = key;
        }
        return *passenger.tally;
    }

    Tally& tallyOf(std::string_view key) {
        const auto found = tallies_.find(key);
        return found != tallies_.end() ? found->second : tallies_[std::string(key)];
    }

    void addPassenger(Tally& tally, const ReportedLeg& leg, int slot, double charge) {
        countLeg(tally);
        if (charge >= smallestCharge) tally.usage.charges += charge;
        if (!carriesPassengers(leg)) return;
        tally.usage.paxDistance += legDistance_;
        if (!company_.countsLogsheets() || aboard_.insert(codeKey(leg.paxCode(slot))).second) {
            ++tally.usage.passengers;
        }
    }

    /// Looked up once for each code: most passengers fly many legs.
    Passenger& passengerOf(std::string_view code) {
        return passengers_.of(code, [this](std::string_view bytes) {
            return Passenger{.stored = ownDepartment(program_.passengers, bytes)};
        });
    }

    std::optional<std::string_view> ownDepartmentOf(std::string_view code) {
        return passengerOf(code).department();
    }

    /// Adds the leg in hand, unless it has been added already.
    void countLeg(Tally& tally) const {
        if (std::exchange(tally.lastLeg, actual_.legs) == actual_.legs) return;
        const bool newTrip = std::exchange(tally.lastTrip, actual_.logsheets) != actual_.logsheets;
        if (newTrip || !company_.countsLogsheets()) ++tally.usage.count;
        tally.usage.minutes += legMinutes_;
    }

    /// A company or a department by itself is the passenger's own; a whole text is the one that is charged.
    /// The view lasts until the next key.
    std::string_view keyOf(std::string_view own, std::string_view charged) {
        if (selection_.grouping == Grouping::WholeText) return charged;
        if (selection_.grouping == Grouping::CompanyAndDepartment) {
            return key_.assign(departments_.companyOf(own)).append(charged);
        }
        return departments_.chgToKey(own);
    }

    DepartmentRow rowOf(std::string_view key, const Usage& usage) const {
        if (selection_.grouping != Grouping::CompanyAndDepartment) return {std::string(key), "", usage};
        const std::string_view company = departments_.companyOf(key);
        const std::string_view charged = key.substr(company.size());
        return {join(departments_.companyOf(charged), '/', departments_.departmentOf(charged)),
                std::string(company), usage};
    }

    bool carriesPassengers(const ReportedLeg& leg) const { return carriers_[leg.type()]; }

    OpsTally& program_;
    const Company& company_;
    const Selection& selection_;
    Departments departments_;
    bool withSifl_;
    std::array<bool, legTypeCount + 1> carriers_{};  ///< by leg type, whether it carries passengers

    /// Looked up for every passenger, and put in the order of the keys only at the end.
    std::unordered_map<std::string, Tally, KeyHash, std::equal_to<>> tallies_;
    std::string key_;  ///< of a tally, when it is put together
    Tally unassigned_;
    Tally basis_;  ///< takes every leg that is shared out among the departments
    ActualTotals actual_;

    int seats_ = 0;
    ChgRec charges_;  ///< of the leg in hand
    int legMinutes_ = 0;
    float legDistance_ = 0;                     ///< of the leg in hand, in the company's unit
    std::unordered_set<std::uint64_t> aboard_;  ///< those who have been counted on this trip
    Memo<Passenger, TripLeg::partyCode.width> passengers_;
};

}  // namespace

Usage& Usage::operator+=(const Usage& other) {
    count += other.count;
    passengers += other.passengers;
    paxDistance += other.paxDistance;
    minutes += other.minutes;
    charges += other.charges;
    return *this;
}

UsageShares DepartmentUsage::sharesOf(const Usage& part) const {
    return {.count = percent(part.count, basisTotal),
            .passengers = percent(part.passengers, total.passengers),
            .paxDistance = percent(part.paxDistance, total.paxDistance),
            .hours = percent(part.minutes, total.minutes),
            .charges = percent(part.charges, total.charges)};
}

std::optional<DepartmentUsage> gatherUsage(OpsTally& program, const Selection& selection, bool withSifl) {
    showBusy(program.console, "ASSEMBLING UTILIZATION REPORT...");
    UsageScan scan(program, selection, withSifl);
    for (const AircraftRec& aircraft : selection.aircraft) {
        if (!scan.takeAircraft(aircraft)) return std::nullopt;
    }
    showBusy(program.console, "SORTING UTILIZATION REPORT...");
    return scan.result();
}

std::string averageText(const Usage& usage) {
    return numFmt(usage.averageDistance(), 5, 0);
}

std::string paxDistanceText(const Usage& usage) {
    return numFmt(usage.paxDistance, 10, 0);
}

}  // namespace kova
