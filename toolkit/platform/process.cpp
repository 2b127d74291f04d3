/*
 * Builds the devices the program runs on under Linux and offers a few helpers that affect the
 * whole process. Constructing LinuxMachine creates the devices first, then tunes the allocator and
 * calls reapOtherChildren; machine() passes out devices that LinuxMachine goes on owning.
 * replaceProgram gives the process to another program by exec, so on success nothing here runs
 * again.
 */
#include "toolkit/platform/process.h"

#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "toolkit/platform/child_process.h"
#include "toolkit/platform/curses_terminal.h"
#include "toolkit/platform/posix_disk.h"
#include "toolkit/platform/posix_host.h"
#include "toolkit/platform/posix_printers.h"
#include "toolkit/platform/system_clock.h"

namespace kova {

std::filesystem::path programDirectory() {
    std::error_code unknown;
    // A failed read gives an empty path instead of an exception, and its parent is empty too.
    return std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path();
}

bool hasTerminal() {
    return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
}

void keepFreedMemory() {
#ifdef __GLIBC__
    // 32 << 20 is 32 MiB: the free top of the heap goes back to the system only above that size.
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
    // Setting one threshold stops the other from adapting.
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
#endif
}

void replaceProgram(const std::string& path, const std::vector<std::string>& arguments) {
    std::vector words{path};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // Exec throws away stdio buffers that are still in memory, so all output streams are flushed
    // first.
    std::fflush(nullptr);
    execvp(path.c_str(), argumentVector(words).data());
    // Reached only when execvp has failed, because on success it does not return.
    throw std::system_error(errno, std::generic_category(), path);
}

/// The terminal goes last: it holds back the signals that would cut the others' clearing up short.
struct LinuxMachine::Devices {
    CursesTerminal terminal;
    SystemClock clock;
    PosixDisk disk{std::filesystem::current_path(), programDirectory()};
    PosixPrinters printers{std::filesystem::current_path()};
    PosixHost host{programDirectory()};
};

LinuxMachine::LinuxMachine() : devices_(std::make_unique<Devices>()) {
    keepFreedMemory();
    reapOtherChildren();
}

LinuxMachine::~LinuxMachine() = default;

Machine LinuxMachine::machine() {
    return {devices_->terminal, devices_->clock, devices_->disk, devices_->printers, devices_->host};
}

}  // namespace kova
