// Thousands of random changes, after which every total must be what the surviving trips add up to. The model
// works in whole minutes and cents, and shares no code with the books.

#include <map>
#include <random>
#include <set>

#include "tests/books/books_test.h"

namespace kova::test {
namespace {

using ::testing::Pair;

// Flight, taxi, night and instrument are minutes. The same passenger code may occur more than once
// on a leg.
struct ModelLeg {
    int distance, flight, taxi, night, instrument, burned, type;
    bool tomAsCopilot;
    std::vector<std::string> passengers;
};

struct ModelTrip {
    int serial;  ///< the rate and the department charged, by which the trip's other records are known
    int cateringCents;
    std::vector<ModelLeg> legs;
};

/// A date as YYYYMMDD, and a log number.
using ModelKey = std::pair<int, int>;

// The day of the airframe totals that the fixture sets. Trips from this day on add to them, and
// earlier ones don't.
constexpr int manualUpdate = 19991110;
// The cut-off date of crewmember NEW, whose time counts from this day on.
constexpr int cutOff = 19991215;

// Drops the century: 19991110 becomes 991110, but 20000105 becomes 105. Short dates therefore
// don't sort by time across 2000, which is why the model's keys keep the full year.
NumericDate shortDate(const ModelKey& key) {
    return key.first % 1000000;
}

/// Which costs the trip charges, different from one trip to the next.
std::string includeFlagsOf(const ModelTrip& trip) {
    std::string flags;
    for (int item = 0; item < TripXHdr::includeFlags.width; ++item) {
        // Bit n of the serial decides flag n, lowest bit first: serial 5 gives Y, N, Y and then N
        // to the end.
        flags += (trip.serial >> item) % 2 == 1 ? 'Y' : 'N';
    }
    return flags;
}

/// Low enough for every charge to keep its cents in the six digits that are stored.
int centsPerMile(const ModelTrip& trip) {
    // Rates run from 1.00 to 2.99, so the longest leg, 3200 miles, costs at most 9568.00, which is
    // six digits.
    return 100 + trip.serial % 200;
}

// 125 minutes become 205, the stored form of 2:05.
int clockText(int minutes) {
    return minutes / 60 * 100 + minutes % 60;
}

std::string hoursText(int minutes) {
    return join(decimalText(minutes / 60), ':', twoDigits(minutes % 60));
}

/// What a period record should hold, by position: counts and plain sums, minutes, and cents.
struct ModelPeriod {
    // The key is the position, counted from 1, at which the value starts in the record. A position
    // that no trip added to reads as 0, so expectIn() also checks that nothing stray was stored.
    std::map<int, int> values;

    void add(const ModelTrip& trip) {
        std::set<std::string> codes;
        for (const ModelLeg& leg : trip.legs) {
            // Only types 1 and 3 carry passengers. The test uses the type as entered, so type 0
            // carries nobody although it is counted as type 1 below. A code entered twice on a leg
            // counts twice here, but once in the set of the trip's codes.
            const int carried = leg.type == 1 || leg.type == 3 ? static_cast<int>(leg.passengers.size()) : 0;
            if (carried > 0) codes.insert(leg.passengers.begin(), leg.passengers.end());
            add(leg, std::max(leg.type, 1), carried);
        }
        values[19] += 1;
        values[21] += static_cast<int>(codes.size());
        values[345] += trip.cateringCents;
    }

    void add(const ModelLeg& leg, int type, int carried) {
        // The band is the number of bounds reached, from 0 to 14, and a distance equal to a bound
        // belongs to the higher band. 450 miles reach 100, 200, 300 and 400, so the band is 4.
        int band = 0;
        for (const int bound :
             {100, 200, 300, 400, 500, 700, 900, 1100, 1250, 1500, 1800, 2100, 2500, 3000}) {
            band += leg.distance >= bound ? 1 : 0;
        }
        const int miles = carried * leg.distance;
        using Gains = std::initializer_list<std::pair<int, int>>;
        // Counts take two bytes below position 97, and sums take four from there on. A leg of type
        // 3 with two passengers over 450 miles adds 2 at 7, 11 and 75, 1 at 27 and 45, 450 at 97
        // and 173, and 900 at 101 and 109.
        for (const auto& [at, gain] : Gains{{5, 1},
                                            {7, carried},
                                            {type == 1 ? 9 : 11, carried},
                                            {13, leg.night > 0},
                                            {17, 1},
                                            {21 + 2 * type, 1},
                                            {37 + 2 * band, 1},
                                            {67 + 2 * band, carried},
                                            {97, leg.distance},
                                            {101, miles},
                                            {type == 1 ? 105 : 109, miles},
                                            {113, leg.flight + leg.taxi},
                                            {117, leg.flight},
                                            {121, leg.night},
                                            {125, leg.instrument},
                                            {133, leg.burned},
                                            {133 + 4 * type, leg.flight},
                                            {161 + 4 * type, leg.distance},
                                            {193 + 4 * band, leg.burned},
                                            {253 + 4 * band, leg.flight}}) {
            values[at] += gain;
        }
    }

    void expectIn(const std::string& record) {
        for (int at = 5; at < 97; at += 2) EXPECT_EQ(int16At(record, at), values[at]) << at;
        for (int at = 97; at < 313; at += 4) {
            // These positions hold hours, which the model keeps as minutes; distances and fuel are
            // compared undivided.
            const bool hours = (at >= 113 && at < 129) || (at >= 137 && at < 165) || at >= 253;
            // The expected value is packed into four bytes and unpacked again, so that it is
            // rounded as a stored one is and can be compared exactly.
            const std::string expected = fmks(static_cast<float>(values[at] / (hours ? 60.0 : 1.0)));
            EXPECT_EQ(packedAt(record, at), fcvd(expected)) << at;
        }
        for (int at = 313; at < 409; at += 8) EXPECT_EQ(packedAt(record, at, 8), values[at] / 100.0) << at;
    }
};

/// The parameter: whether the aircraft has a Hobbs meter.
class Balance : public BooksTest, public ::testing::WithParamInterface<bool> {
protected:
    // The base class has already opened N1, so the changed record is chosen again at the end;
    // otherwise the open aircraft would still have the old meter flag and totals.
    Balance() {
        AircraftRec record = sample::aircraftRecord(app, "N1");
        record.set(AircraftRec::hobbs, GetParam() ? "Y" : "N");
        app.aircraft.rewrite(1, record.bytes());
        setTimes(app, 100000, 1000, "11/10/99");
        sample::addCrewmember(app, {.code = "NEW", .name = "NEW", .cutOff = cutOff % 1000000});
        choose("N1");
    }

    // Both ends are included. The bound must not be negative: -1 would divide by zero.
    int upTo(int most) { return static_cast<int>(random_() % (most + 1)); }

    // Six months of 28 days with two log numbers make only 336 keys, so duplicates are frequent.
    // The months lie on both sides of the two dates above and of the turn of the century.
    ModelKey randomKey() {
        constexpr std::array months{199910, 199911, 199912, 200001, 200102, 201003};
        return {months.at(upTo(5)) * 100 + 1 + upTo(27), 1 + upTo(1)};
    }

    ModelTrip randomTrip() {
        ModelTrip trip{++serial_, upTo(99999), {}};
        // About one trip in twenty has from 0 to 20 legs, and the others have 1 to 4, so trips
        // without legs occur too.
        for (int count = upTo(19) == 0 ? upTo(20) : 1 + upTo(3); count > 0; --count) {
            // With a Hobbs meter, flights are multiples of 6 minutes, which are whole tenths of an
            // hour on the meter. Night and instrument time are drawn up to the flight time, so
            // neither exceeds it.
            const int flight = GetParam() ? 6 * (1 + upTo(30)) : 1 + upTo(180);
            ModelLeg leg{upTo(3200), flight,       upTo(25), upTo(1) * upTo(flight), upTo(flight), upTo(3000),
                         upTo(7),    upTo(1) == 1, {}};
            // Counts down to 0 inclusive, which gives 1 to 5 passengers; expectEveryTripWhole()
            // relies on the first slot being filled.
            for (int seat = upTo(4); seat >= 0; --seat) leg.passengers.push_back("P" + decimalText(upTo(9)));
            trip.legs.push_back(leg);
        }
        return trip;
    }

    TripBuilder entered(const ModelKey& key, const ModelTrip& trip) const {
        TripBuilder builder(shortDate(key), decimalText(key.second));
        builder.crew("JRS").crew("NEW").crew("TOM").cost(CostItem::Catering, trip.cateringCents / 100.0F);
        builder.includeFlags(includeFlagsOf(trip));
        for (const ModelLeg& leg : trip.legs) {
            builder.leg("KTEB", "KBED", leg.distance).type(leg.type).fuelBurned(leg.burned, 0);
            // Out and off are both 0, so all the taxiing comes after landing and block time is
            // flight plus taxi. The longest is 211 minutes, which stays within the day.
            builder.times(0, 0, clockText(leg.flight), clockText(leg.flight + leg.taxi));
            if (GetParam()) builder.hobbs(1200, static_cast<float>(1200 + leg.flight / 60.0));
            builder.night(clockText(leg.night), true, false).instrument(clockText(leg.instrument));
            // The third position is the copilot: slot 3 is TOM and slot 2 is NEW.
            builder.crewGrid(leg.tomAsCopilot ? "103000100" : "102000100").legCost(CostItem::FuelOil, 0);
            builder.charged(ChargeBasis::NauticalMile, fixedText(centsPerMile(trip), 2), ChargeTo::Split);
            for (const std::string& code : leg.passengers) {
                builder.passenger({.code = code, .companyDept = decimalText(trip.serial)});
            }
        }
        return builder;
    }

    Logsheet& reopen(const ModelKey& key) { return open(shortDate(key), decimalText(key.second)); }

    void addOne() {
        const ModelKey key = randomKey();
        const ModelTrip trip = randomTrip();
        // If the key is taken, emplace leaves the model's trip alone, just as the books must
        // refuse the new one.
        const bool isNew = trips.emplace(key, trip).second;
        ASSERT_EQ(flogSave(enter(entered(key, trip))), isNew ? SaveResult::Saved : SaveResult::DuplicateKey);
    }

    void changeOne() {
        const auto chosen = std::next(trips.begin(), upTo(static_cast<int>(trips.size()) - 1));
        // A copy, because the entry may be erased below while its key and trip are still needed.
        const auto [from, trip] = *chosen;
        Logsheet& opened = reopen(from);
        if (const int task = upTo(3); task == 0) {
            trips.erase(from);
            ASSERT_EQ(deleteTrip(opened), SaveResult::Saved);
        } else if (task == 1) {
            const ModelKey to = randomKey();
            // Moving a trip to its own key isn't a conflict. Erasing before inserting keeps the
            // model right in that case too.
            const bool taken = to != from && trips.contains(to);
            if (!taken) {
                trips.erase(from);
                trips[to] = trip;
            }
            ASSERT_EQ(rekeyTrip(opened, key(shortDate(to), decimalText(to.second))),
                      taken ? SaveResult::DuplicateKey : SaveResult::Saved);
        } else if (task == 2 && trip.legs.size() > 1) {
            chosen->second.legs.erase(chosen->second.legs.begin());
            opened.legDelete(1);
            opened.trip.header.blank(TripHdr::incrementsMark);
            ASSERT_EQ(flogSave(opened), SaveResult::Saved);
        } else {
            // The assignment changes the model first, and the same new trip is then entered over
            // the old one under the unchanged key.
            entered(from, chosen->second = randomTrip()).fill(opened);
            ASSERT_EQ(flogSave(opened), SaveResult::Saved);
        }
    }

    static int centsCharged(const Leg& leg) {
        int cents = 0;
        for (int slot = 1; slot <= paxSlots; ++slot) {
            // Rounds each charge to cents before adding, so that the errors of the stored floats
            // can't build up.
            cents += roundToInt(100 * leg.extension.amount(TripXLeg::charge(slot)));
        }
        return cents;
    }

    void expectEveryTripWhole() {
        EXPECT_EQ(storedKeys().size(), trips.size());
        EXPECT_TRUE(std::ranges::is_sorted(storedKeys()));
        for (const auto& [key, trip] : trips) {
            const Logsheet& stored = reopen(key);
            ASSERT_EQ(stored.trip.legCount(), std::ssize(trip.legs));
            EXPECT_EQ(stored.trip.extension[TripXHdr::includeFlags], includeFlagsOf(trip));
            for (int legNo = 1; legNo <= stored.trip.legCount(); ++legNo) {
                const auto charges = stored.chargeWork.get<ChgRec>(legNo);
                EXPECT_EQ(stored.trip.leg(legNo).record[TripLeg::distance], trip.legs.at(legNo - 1).distance);
                // However the charge is split, no cent may be lost: 101 miles at 1.05 must add up
                // to 10605 cents among all the passengers.
                EXPECT_EQ(centsCharged(stored.trip.leg(legNo)),
                          trip.legs.at(legNo - 1).distance * centsPerMile(trip));
                // Serials aren't reused, so a charge record left over from another trip would show
                // here. The date below shows that a new key has reached the charge records as
                // well.
                EXPECT_EQ(valueOf(charges[ChgRec::companyDept(1)]), trip.serial);
                EXPECT_EQ(valueOf(charges[ChgRec::date]), shortDate(key));
            }
        }
    }

    void expectPeriodsToBalance() {
        std::map<std::string, ModelPeriod> periods;
        for (const auto& [key, trip] : trips) {
            // The first four characters of the aligned key name the period, and each 500-byte
            // record begins with them.
            periods[mid(alignedKey(dateKey(shortDate(key))), 1, 4)].add(trip);
        }
        const std::string file = data.read("N1A.DAT");
        for (int at = 1; at < lengthOf(file); at += 500) {
            SCOPED_TRACE("period " + mid(file, at, 4));
            // A record whose period has no trips gets an empty model here, so it must hold zeros.
            periods[mid(file, at, 4)].expectIn(mid(file, at, 500));
        }
        // The loop has added the periods found in the file, so a missing record leaves more
        // periods than records, and a repeated one leaves fewer.
        EXPECT_EQ(periods.size(), file.size() / 500);
    }

    void expectRunningTotalsToBalance() {
        int legs = 0, tenths = 0, minutes = 100000, landings = 1000;
        for (const auto& [key, trip] : trips) {
            int flown = 0;
            for (const ModelLeg& leg : trip.legs) flown += leg.flight;
            legs += static_cast<int>(trip.legs.size());
            // Each trip is rounded to the nearest tenth of an hour before it is added: 44 minutes
            // give 47 / 6 = 7, and 45 give 48 / 6 = 8.
            tenths += (flown + 3) / 6;
            // Earlier trips count in the legs and tenths above, but not in the airframe totals.
            if (key.first < manualUpdate) continue;
            minutes += flown;
            landings += static_cast<int>(trip.legs.size());
        }
        EXPECT_THAT(airframe(), Pair(minutes, landings));
        const std::string count = rightJustify(decimalText(legs), 5);
        const std::string hours = rightJustify(decimalText(tenths / 10.0), 8);
        EXPECT_EQ(data.read("N1.CFT"), "900515" + count + hours);
        EXPECT_EQ(mid(data.read("UPDATE.KW"), 34, 5) + mid(data.read("UPDATE.KW"), 52, 8), count + hours);
        // The map is in order of full dates, so its last key is the latest flight; with no trips
        // the field must be blank.
        EXPECT_EQ(lastLogUpdate(),
                  trips.empty() ? blanks(8) : sample::dateText(app, shortDate(trips.rbegin()->first)));
    }

    void expectCrewToBalance() {
        std::map<std::pair<std::string, int>, int> totals;
        for (const auto& [key, trip] : trips) {
            for (const ModelLeg& leg : trip.legs) {
                totals[{"JRS", 1}] += leg.flight + leg.taxi - leg.night;
                totals[{"JRS", 2}] += leg.night;
                totals[{"JRS", 3}] += leg.instrument;
                totals[{"JRS", 6}] += leg.flight + leg.taxi;
                // TOM has no cut-off, so his time counts on any date, but NEW's only from the
                // cut-off day, that day included.
                if (leg.tomAsCopilot || key.first >= cutOff) {
                    totals[{leg.tomAsCopilot ? "TOM" : "NEW", 7}] += leg.flight + leg.taxi;
                }
            }
        }
        using Total = std::pair<std::string, int>;
        for (const Total& total :
             {Total{"JRS", 1}, {"JRS", 2}, {"JRS", 3}, {"JRS", 6}, {"TOM", 7}, {"NEW", 7}}) {
            // A total that no leg touched is created as 0 here and must read 0:00.
            EXPECT_EQ(crewTotal(total.first, total.second), hoursText(totals[total]))
                << total.first << total.second;
        }
    }

    void expectBalance() {
        expectEveryTripWhole();
        expectPeriodsToBalance();
        expectRunningTotalsToBalance();
        expectCrewToBalance();
    }

    std::map<ModelKey, ModelTrip> trips;

private:
    // The seed is fixed, so that a failing run can be repeated.
    std::mt19937 random_{1990};
    int serial_ = 0;
};

TEST_P(Balance, TheBooksHoldWhatTheSurvivingTripsAddUpTo) {
    // Stops at the first failure, because the model and the books may differ from then on. An
    // ASSERT in a helper only leaves that helper.
    for (int step = 1; step <= 2000 && !HasFailure(); ++step) {
        // A third of the steps add a trip and about a sixth delete one, so the books grow until
        // duplicate keys become common.
        if (trips.empty() || upTo(2) == 0) {
            addOne();
        } else {
            changeOne();
        }
        if (step % 500 == 0) expectBalance();
    }
    ASSERT_GT(trips.size(), 10);

    // The model's entry goes only after the books have deleted the trip, since its key is needed
    // for that.
    for (; !trips.empty(); trips.erase(trips.begin())) {
        ASSERT_EQ(deleteTrip(reopen(trips.begin()->first)), SaveResult::Saved);
    }
    // With no trips left, the periods must be back to zero and the airframe to its starting 100000
    // minutes and 1000 landings.
    expectBalance();
}

INSTANTIATE_TEST_SUITE_P(ClockAndHobbs, Balance, ::testing::Bool());

}  // namespace
}  // namespace kova::test
