// kovabench DIRECTORY builds three departments there, unless it finds them, and prints what the work on them
// costs. Each trial is a process of its own, which can also be started by hand, under a profiler:
//
//     kovabench DIRECTORY full "trip summary"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <span>
#include <vector>

#include "bench/measurements.h"
#include "bench/sqlite_listings.h"
#include "toolkit/platform/child_process.h"

namespace kova::bench {
namespace {

namespace fs = std::filesystem;

// An odd number, so that the median is one of the measured values.
constexpr int trials = 5;
// The order counts: printLine divides the first by the second for the ratio, and the printed
// heading names the departments in this order.
constexpr std::array sizes{fullSize, tenthSize, typedSize};
// Used for writing, reading and taking medians alike, so the figures file needs no labels. A
// figure that is not listed here stays behind in the trial's process.
constexpr std::array columns{&Figures::elapsed, &Figures::processor, &Figures::merelyReading,
                             &Figures::peakMegabytes};
/// Where a trial leaves its figures for the process that started it.
constexpr std::string_view figuresFile = "figures";

template <class Items>
auto named(const Items& items, std::string_view name) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.name == name; });
    // A misspelt name on the command line ends here, before a trial has begun.
    if (found == items.end()) throw std::runtime_error(join("there is no \"", name, '"'));
    return *found;
}

// The inner half of a trial, run in the process that takeApart starts or that someone starts by
// hand. The figures are written only after the measurement has returned, so one that throws writes
// none.
void takeHere(const fs::path& directory, const Size& size, const Measurement& measurement) {
    Trial trial(directory / size.name);
    measurement.take(trial, size);
    const Figures figures = trial.figures();
    std::ofstream out(directory / figuresFile);
    for (const auto column : columns) out << figures.*column << '\n';
}

// Starts this program again with three words, which run hands to takeHere, so no trial inherits
// memory or open files from the one before.
Figures takeApart(const fs::path& directory, const Size& size, const Measurement& measurement) {
    ChildProcess child(
        {programDirectory() / "kovabench", directory, std::string(size.name), std::string(measurement.name)});
    while (!child.ends(std::chrono::seconds(1))) {
    }
    // Has to come before the reading: a trial that failed may have left the figures of the
    // previous one in place, and they would pass for its own.
    if (!child.succeeded()) throw std::runtime_error(join(measurement.name, " has failed"));
    Figures figures;
    std::ifstream in(directory / figuresFile);
    for (const auto column : columns) in >> figures.*column;
    return figures;
}

Figures medians(const fs::path& directory, const Size& size, const Measurement& measurement) {
    std::array<Figures, trials> all;
    std::ranges::generate(all, [&] { return takeApart(directory, size, measurement); });
    Figures middle;
    // Each column is sorted by itself, so the time and the memory on a line may come from
    // different processes. Elapsed times of 5, 3, 9, 4 and 7 give 5, whichever process had the
    // median peak.
    for (const auto column : columns) {
        std::ranges::sort(all, {}, column);
        middle.*column = all[trials / 2].*column;
    }
    return middle;
}

void build(const fs::path& directory, const Size& size) {
    // create_directories returns false if the directory is there already, and nothing but that is
    // looked at. After a change to what buildDepartment makes, the old directory has to be deleted
    // for the change to show.
    if (!fs::create_directories(directory / size.name)) return;
    Trial trial(directory / size.name);
    setColor(trial.station());
    TripKeep program(trial.station());
    // The program is opened before the clock starts, so the time printed is that of filling the
    // department.
    trial.time([&] { buildDepartment(program, size); });
    std::printf("Saved %d trips in %.1f s.\n", aircraftCount * size.tripsPerAircraft,
                trial.figures().elapsed / 1000);
}

void printHeading() {
    std::printf("\n");
    for (const Size& size : sizes) {
        // For the full department 10 * 2,000 * 3 = 60,000 legs, and so 240,000 passenger lines.
        const int legs = aircraftCount * size.tripsPerAircraft * legsPerTrip;
        std::printf("%-6s %d aircraft, %d legs, %d passenger lines; %d codes; %d lines to view%s\n",
                    join(size.name, ':').c_str(), aircraftCount, legs, legs * passengersPerLeg, size.clients,
                    size.reportLines, size.typedCharges ? "; charges typed" : "");
    }
    std::printf(
        "\nMedians of %d processes, in ms. A report runs from its last key to the viewer's\n"
        "menu. \"read\" is merely reading the data files that were opened, and MB the peak\n"
        "of memory. Saves wait for the disk. Nothing is sent to a terminal. \"ratio\" is\n"
        "full to tenth. \"sqlite3\" is its time for the same listing from the same rows, on\n"
        "the full department, and \"share\" the report's time as a share of it.\n\n"
        "                    ----------- full ---------  ---------- tenth ---------  ---------- typed "
        "---------\n"
        "                       time     CPU   read  MB     time     CPU   read  MB     time     CPU   read  "
        "MB"
        "  ratio sqlite3 share\n",
        trials);
}

void printLine(std::string_view name, std::span<const Figures, sizes.size()> figures,
               std::optional<double> sqlite) {
    std::printf("%-19s", std::string(name).c_str());
    for (const Figures& department : figures) {
        // Look-ups can take less than a tenth of a millisecond, which one decimal would show as
        // 0.0 or 0.1.
        const int decimals = department.elapsed < 0.1 ? 4 : 1;
        std::printf("%8.*f%8.*f%7.1f%4.0f ", decimals, department.elapsed, decimals, department.processor,
                    department.merelyReading, department.peakMegabytes);
    }
    const Figures& full = figures[0];
    // The full department has ten times the trips, so a ratio near 10 means that the time grows
    // with them, and one near 1 that it hardly depends on them.
    std::printf("%6.1f", full.elapsed / figures[1].elapsed);
    if (sqlite) std::printf("%8.1f%6.2f", *sqlite, full.elapsed / *sqlite);
    std::printf("\n");
    // Into a pipe or a file, the lines would otherwise wait in the buffer until much later, though
    // each takes fifteen processes.
    std::fflush(stdout);
}

void printTable(const fs::path& directory) {
    for (const Size& size : sizes) build(directory, size);
    // Comes after the building, because it may have to read the data files of the full department.
    const SqliteListings sqlite(directory, fullSize);
    printHeading();
    for (const Measurement& measurement : measurements()) {
        std::array<Figures, sizes.size()> figures;
        std::ranges::transform(sizes, figures.begin(),
                               [&](const Size& size) { return medians(directory, size, measurement); });
        // Measurements without a listing for sqlite3 get no value here, and printLine leaves their
        // last two columns out.
        printLine(measurement.name, figures, sqlite.time(measurement.name));
    }
}

void run(const std::vector<std::string>& words) {
    // One word measures everything; three are a single trial, as takeApart starts it.
    if (words.size() == 1) return printTable(words[0]);
    if (words.size() == 3) return takeHere(words[0], named(sizes, words[1]), named(measurements(), words[2]));
    throw std::runtime_error("expected DIRECTORY [full|tenth|typed MEASUREMENT]");
}

}  // namespace
}  // namespace kova::bench

int main(int argc, char** argv) {
    try {
        kova::bench::run({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "kovabench: " << error.what() << '\n';
    } catch (const kova::HangUp&) {
        std::cerr << "kovabench: the program has asked a question that was not foreseen\n";
    }
    return EXIT_FAILURE;
}
