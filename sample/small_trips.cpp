/*
 * Writes sixteen trips for three aircraft, each as one TripBuilder chain that opens with a date
 * and trip number, gives crew, costs and legs in the order flown, and ends by saving under a
 * registration. Dates are relative to the station's today, so the trips always fall in the last
 * three months. For each aircraft the trips run from oldest to newest, and each starts at the
 * airport where the one before ended. Clock times and night times are written as hours and minutes
 * without leading zeros, since C++ would read 0800 as a malformed octal number.
 */
#include "sample/small_trips.h"

#include "sample/department.h"
#include "sample/trip_builder.h"

namespace kova::sample {
namespace {

// The built-in leg types.
constexpr int passengerFerry = 2;  ///< flown empty, and charged to whoever is named
// In these trips, the legs of this type carry only seats made by imputed.
constexpr int personal = 3;
// Legs of this type list no passengers.
constexpr int maintenanceFerry = 4;
// Training legs here end where they began, and pass leg a third argument that the others leave
// out.
constexpr int training = 6;

/// A personal flight, whose value is imputed to an employee.
Seat imputed(const std::string& passenger, const std::string& employee) {
    // The passenger and the person charged may differ: imputed("JOE", "ANN") puts JOE in the seat
    // and the value on ANN, while imputed("ANN", "ANN") charges her for her own.
    return {
        .code = passenger, .method = ChargeMethod::Sifl, .purpose = Purpose::Personal, .chargeTo = employee};
}

// clang-format off

/// By the flight hour, split among the passengers.
void flyCitation(TripKeep& program) {
    // The inner pair of times bounds the flight and the outer pair the block: 800 to 842 is 42
    // minutes in the air, 754 to 848 is 54 minutes in all.
    TripBuilder(monthsAgo(program, 3, 6), "101").crew("AAL", 700, 1900).crew("FFL", 700, 1900)
        .cost(CostItem::LandingFees, 120).cost(CostItem::Catering, 85)
        .leg("KTEB", "KBED").times(754, 800, 842, 848).fuelBurned(4200, 3100).passengers({"ANN", "CORA"})
        .leg("KBED", "KTEB").times(1724, 1730, 1818, 1824).fuelBurned(4400, 3200).fuelBought(195, 1267.50)
            .passengers({"ANN", "CORA", "DAN"})
        .save(program, "N100KV");
    // Leaves the aircraft at KICT, where trip 103 picks it up four days later. Moving or removing
    // one of the two breaks the chain of airports.
    TripBuilder(monthsAgo(program, 3, 20), "102").crew("RRU", 800, 1400).crew("TTR", 800, 1400)
        .leg("KTEB", "KICT").times(854, 900, 1212, 1218).fuelBurned(6400, 1900).fuelBought(670, 3685)
            .type(maintenanceFerry)
        .save(program, "N100KV");
    // No fuel is bought on this trip, so the second leg starts with the 5100 at which the first
    // ended.
    TripBuilder(monthsAgo(program, 3, 24), "103").crew("RRU", 900, 1700).crew("TTR", 900, 1700)
        .cost(CostItem::CrewExpenses, 640)
        .leg("KICT", "KICT", 60).times(954, 1000, 1054, 1100).fuelBurned(6400, 5100).instrument(30).type(training)
        .leg("KICT", "KTEB").times(1254, 1300, 1542, 1548).fuelBurned(5100, 1400).type(maintenanceFerry)
        .save(program, "N100KV");
    // FRED leaves at KMDW, so the first leg is split four ways and the other two three ways.
    TripBuilder(monthsAgo(program, 2, 9), "104").crew("AAL", 630, 2130).crew("TTR", 630, 2130)
        .cost(CostItem::LandingFees, 210).cost(CostItem::Catering, 160)
        .leg("KTEB", "KMDW").times(718, 730, 924, 930).fuelBurned(5600, 2900).fuelBought(560, 3472)
            .passengers({"CORA", "DAN", "EVE", "FRED"})
        .leg("KMDW", "KPDK").times(1254, 1300, 1430, 1436).fuelBurned(5200, 3050).fuelBought(340, 2040)
            .passengers({"CORA", "DAN", "EVE"})
        .leg("KPDK", "KTEB").times(1854, 1900, 2048, 2054).fuelBurned(5100, 2550).night(130, false)
            .instrument(24).passengers({"CORA", "DAN", "EVE"})
        .save(program, "N100KV");
    // BEN rides only outbound: three share the first leg and two the second.
    TripBuilder(monthsAgo(program, 1, 4), "105").crew("RRU", 700, 1830).crew("FFL", 700, 1830)
        .cost(CostItem::LandingFees, 95).cost(CostItem::ParkingFees, 150)
        .leg("KTEB", "KIAD").times(748, 800, 854, 900).fuelBurned(4500, 3200).fuelBought(290, 1798)
            .passengers({"BEN", "HAL", "IDA"})
        .leg("KIAD", "KTEB").times(1654, 1700, 1748, 1754).fuelBurned(3200, 2050).passengers({"HAL", "IDA"})
        .save(program, "N100KV");
    // Both outbound seats are imputed to ANN, her own and JOE's. The return is flown empty, yet
    // ANN is listed, because a passenger ferry needs someone to charge.
    TripBuilder(monthsAgo(program, 1, 14), "106").crew("AAL", 800, 1600).crew("FFL", 800, 1600)
        .cost(CostItem::Catering, 110)
        .leg("KTEB", "KPBI").times(854, 900, 1130, 1136).fuelBurned(6200, 2700).fuelBought(620, 3844)
            .type(personal).passenger(imputed("ANN", "ANN")).passenger(imputed("JOE", "ANN"))
        .leg("KPBI", "KTEB").times(1254, 1300, 1518, 1524).fuelBurned(6000, 2800).fuelBought(490, 2989)
            .type(passengerFerry).passengers({"ANN"})
        .save(program, "N100KV");
    // HAL is given as a full Seat because his method is Exempt; passengers() takes bare codes. The
    // night time of 106 means 1 hour 6 minutes, the whole flight from 1830 to 1936.
    TripBuilder(monthsAgo(program, 1, 23), "107").crew("RRU", 630, 2000).crew("TTR", 630, 2000)
        .cost(CostItem::LandingFees, 340).cost(CostItem::Service, 275)
        .leg("KTEB", "CYYZ").times(724, 730, 842, 848).fuelBurned(5400, 3700).fuelBought(390, 2418)
            .instrument(18).passengers({"FRED", "GAIL"}).passenger({.code = "HAL", .method = ChargeMethod::Exempt})
        .leg("CYYZ", "KTEB").times(1818, 1830, 1936, 1942).fuelBurned(3700, 2150).night(106)
            .passengers({"FRED", "GAIL"})
        .save(program, "N100KV");
}

/// By the block hour, an equal share to each department on board.
void flyChallenger(TripKeep& program) {
    // Four passengers but two departments, EXECUTIVE and SALES, so the leg is charged in two
    // shares. The block time is 748 to 1330, or 5 hours 42 minutes.
    TripBuilder(monthsAgo(program, 3, 12), "201").crew("AAL", 700, 1400).crew("FFL", 700, 1400)
        .cost(CostItem::Catering, 320)
        .leg("KTEB", "KVNY").times(748, 800, 1324, 1330).fuelBurned(13500, 3300).fuelBought(1500, 9300)
            .passengers({"ANN", "BEN", "CORA", "DAN"})
        .save(program, "N200KV");
    // Starts at KVNY, where trip 201 ended. On the first leg SALES bears half through CORA alone,
    // while ANN and BEN together make up the other half; on the second, EXECUTIVE is the only
    // department aboard.
    TripBuilder(monthsAgo(program, 3, 15), "202").crew("AAL", 800, 1930).crew("FFL", 800, 1930)
        .cost(CostItem::ParkingFees, 900).cost(CostItem::CrewExpenses, 1480)
        .leg("KVNY", "KAPA").times(854, 900, 1054, 1100).fuelBurned(7500, 3800).fuelBought(630, 4473)
            .passengers({"ANN", "BEN", "CORA"})
        .leg("KAPA", "KTEB").times(1524, 1530, 1842, 1848).fuelBurned(9800, 3700).fuelBought(900, 5670)
            .night(42, false).passengers({"ANN", "BEN"})
        .save(program, "N200KV");
    // Repeats the aircraft's own basis and rate, and changes only who pays: BEN, as authorizer,
    // instead of the departments. The setting belongs to a leg, so both legs carry it.
    TripBuilder(monthsAgo(program, 2, 17), "203").crew("AAL", 600, 1930).crew("TTR", 600, 1930)
        .cost(CostItem::LandingFees, 180).cost(CostItem::Catering, 410)
        .leg("KTEB", "KDAL").times(648, 700, 1018, 1024).fuelBurned(10000, 3700).fuelBought(940, 5828)
            .charged(ChargeBasis::BlockHour, "4000", ChargeTo::Authorizer, "BEN")
            .passengers({"BEN", "EVE", "GAIL", "HAL"})
        .leg("KDAL", "KTEB").times(1554, 1600, 1848, 1854).fuelBurned(9200, 3800).fuelBought(820, 4756)
            .instrument(36).charged(ChargeBasis::BlockHour, "4000", ChargeTo::Authorizer, "BEN")
            .passengers({"BEN", "EVE", "GAIL", "HAL"})
        .save(program, "N200KV");
    // The first leg has four passengers from three departments. On the second, JOE's seat is
    // imputed to ANN although the leg is not marked personal, so one leg mixes two charge methods.
    // Night covers 2 hours of the last flight's 2 hours 54 minutes.
    TripBuilder(monthsAgo(program, 1, 10), "204").crew("AAL", 700, 2100).crew("FFL", 700, 2100)
        .cost(CostItem::LandingFees, 260).cost(CostItem::Catering, 380)
        .leg("KTEB", "KMDW").times(748, 800, 948, 954).fuelBurned(7400, 3900).fuelBought(540, 3348)
            .passengers({"ANN", "CORA", "DAN", "FRED"})
        .leg("KMDW", "KDAL").times(1254, 1300, 1500, 1506).fuelBurned(7800, 3950).fuelBought(580, 3770)
            .passengers({"ANN", "CORA", "DAN"}).passenger(imputed("JOE", "ANN"))
        .leg("KDAL", "KTEB").times(1724, 1730, 2024, 2030).fuelBurned(9300, 3750).fuelBought(800, 4640)
            .night(200, false).passengers({"ANN", "DAN"})
        .save(program, "N200KV");
}

/// By the mile, all to the first passenger. Its flight times come from the Hobbs meter.
void flyKingAir(TripKeep& program) {
    // Hobbs readings are in hours and tenths and agree with the clock: 6530.0 to 6531.3 is 1.3
    // hours, the 78 minutes from 730 to 848. Each leg starts at the reading where the last one
    // ended, through to 6540.4 in trip 305, so a leg added or changed here shifts all later
    // readings.
    TripBuilder(monthsAgo(program, 3, 9), "301").crew("RRU", 630, 1800).crew("TTR", 630, 1800)
        .leg("KTEB", "KAGC").times(724, 730, 848, 854).hobbs(6530.0F, 6531.3F).fuelBurned(2600, 1600)
            .fuelBought(150, 930).passengers({"FRED", "GAIL"})
        .leg("KAGC", "KTEB").times(1554, 1600, 1706, 1712).hobbs(6531.3F, 6532.4F).fuelBurned(2300, 1450)
            .fuelBought(105, 588).passengers({"FRED", "GAIL"})
        .save(program, "N300KV");
    // Like trip 106, a personal leg out and an empty return, with BEN both the passenger and the
    // one charged.
    TripBuilder(monthsAgo(program, 2, 3), "302").crew("RRU", 1500, 1930).crew("TTR", 1500, 1930)
        .cost(CostItem::LandingFees, 145)
        .leg("KTEB", "KACK").times(1554, 1600, 1654, 1700).hobbs(6532.4F, 6533.3F).fuelBurned(2500, 1800)
            .fuelBought(160, 992).type(personal).passenger(imputed("BEN", "BEN"))
        .leg("KACK", "KTEB").times(1754, 1800, 1900, 1906).hobbs(6533.3F, 6534.3F).fuelBurned(1800, 1050)
            .type(passengerFerry).passengers({"BEN"})
        .save(program, "N300KV");
    // Nobody is listed to be charged. The night time of 130 is 1 hour 30 minutes, the full flight
    // from 1900 to 2030 and the 1.5 hours on the meter.
    TripBuilder(monthsAgo(program, 2, 25), "303").crew("RRU", 1800, 2130).crew("TTR", 1800, 2130)
        .leg("KTEB", "KTEB", 90).times(1854, 1900, 2030, 2036).hobbs(6534.3F, 6535.8F).fuelBurned(2400, 1350)
            .fuelBought(200, 1240).night(130).instrument(48, "VOR").type(training)
        .save(program, "N300KV");
    // The order of passengers matters on this aircraft: GAIL comes first and so bears the first
    // leg, although FRED and EVE are aboard. On the last leg IDA has a charge of her own, 250, set
    // by hand.
    TripBuilder(monthsAgo(program, 1, 7), "304").crew("RRU", 700, 1800).crew("TTR", 700, 1800)
        .cost(CostItem::LandingFees, 60)
        .leg("KTEB", "KAGC").times(754, 800, 918, 924).hobbs(6535.8F, 6537.1F).fuelBurned(2700, 1700)
            .fuelBought(200, 1240).passengers({"GAIL", "FRED", "EVE"})
        .leg("KAGC", "KIAD").times(1254, 1300, 1342, 1348).hobbs(6537.1F, 6537.8F).fuelBurned(2400, 1850)
            .fuelBought(105, 588).passengers({"EVE"})
        .leg("KIAD", "KTEB").times(1624, 1630, 1724, 1730).hobbs(6537.8F, 6538.7F).fuelBurned(1850, 1150)
            .passengers({"EVE"}).passenger({.code = "IDA", .method = ChargeMethod::UserDefined, .chargeTo = "IDA",
                                            .charge = 250})
        .save(program, "N300KV");
    // A flat rate replaces the price by the mile on both legs. With EachInFull the 400 is not
    // divided: DAN and HAL are charged 400 each, 800 for the leg.
    TripBuilder(monthsAgo(program, 1, 27), "305").crew("RRU", 730, 1730).crew("TTR", 730, 1730)
        .leg("KTEB", "KBED").times(824, 830, 918, 924).hobbs(6538.7F, 6539.5F).fuelBurned(2500, 1900)
            .fuelBought(200, 1240).charged(ChargeBasis::FlatRate, "400", ChargeTo::EachInFull)
            .passengers({"DAN", "HAL"})
        .leg("KBED", "KTEB").times(1554, 1600, 1654, 1700).hobbs(6539.5F, 6540.4F).fuelBurned(1900, 1200)
            .charged(ChargeBasis::FlatRate, "400", ChargeTo::EachInFull).passengers({"DAN", "HAL"})
        .save(program, "N300KV");
}

// clang-format on

}  // namespace

// No two trips share a date, even across aircraft, so crew who fly more than one aircraft are
// never on two trips at once. Keep this in mind when adding a trip.
void addSmallTrips(TripKeep& program) {
    flyCitation(program);
    flyChallenger(program);
    flyKingAir(program);
}

}  // namespace kova::sample
