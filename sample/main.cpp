// kovasample sets the small sample department up in the current directory.

#include <cstdlib>
#include <exception>
#include <iostream>

#include "sample/bare_station.h"
#include "sample/small_department.h"
#include "toolkit/platform/posix_disk.h"
#include "toolkit/platform/unattended_terminal.h"

namespace kova::sample {
namespace {

void fill(const std::filesystem::path& directory) {
    // Comes before the disk is opened, so that existing files are never touched.
    if (!std::filesystem::is_empty(directory)) throw std::runtime_error("the directory is not empty");
    // Each object is handed to the next by reference, so the order matters: the program is
    // destroyed first and the terminal last.
    UnattendedTerminal terminal;
    PosixDisk disk(directory, programDirectory());
    BareStation desk(terminal, disk);
    setColor(desk.station());
    TripKeep program(desk.station());
    addSmallDepartment(program);
}

}  // namespace
}  // namespace kova::sample

int main(int argc, char** /*argv*/) {
    // Failures end here, including those of the filesystem library and the invalid_argument of a
    // refused record, as one line on the error stream and a failing exit status.
    try {
        if (argc > 1) throw std::runtime_error("run without arguments, it fills an empty current directory");
        kova::sample::fill(std::filesystem::current_path());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "kovasample: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
