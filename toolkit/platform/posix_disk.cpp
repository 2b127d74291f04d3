/*
 * Gives the data, program and work directories of a host file system the behaviour of a DOS disk:
 * names match in any case, backslashes separate directories, and host errors become DOS errors. A
 * place and a name are first turned into a host path, one step at a time, and that path is then
 * opened, or unlinked. An open file does its reads, writes and locks through one descriptor, and
 * its failures are thrown as DiskError with the file's name. The work directory is created on
 * first use, after directories left by dead processes have been cleared, and the destructor
 * removes it.
 */
#include "toolkit/platform/posix_disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "toolkit/platform/code_page.h"
#include "toolkit/platform/descriptor.h"
#include "toolkit/platform/signals.h"

namespace kova {
namespace {

namespace fs = std::filesystem;

/// A work directory is named after the process that made it: kova-PID-XXXXXX.
constexpr std::string_view workPrefix = "kova-";
// mkdtemp needs the six X's at the very end and replaces them. makerOf relies on this length to
// find where the process number stops, so the two must change together.
constexpr std::string_view workUnique = "-XXXXXX";

/// The process that made a work directory, read from its name.
std::optional<pid_t> makerOf(std::string_view name) {
    // For "kova-1234-abcdef", 16 characters less 7 gives 9, the index of the second hyphen, and
    // the number lies from 5 up to 9. The min keeps the subtraction from wrapping round on a name
    // shorter than the suffix.
    const std::size_t numberEnd = name.size() - std::min(name.size(), workUnique.size());
    if (!name.starts_with(workPrefix) || numberEnd <= workPrefix.size() || name[numberEnd] != '-') {
        return std::nullopt;
    }
    const char* const first = name.data() + workPrefix.size();
    const char* const last = name.data() + numberEnd;
    pid_t maker = 0;
    const auto [end, error] = std::from_chars(first, last, maker);
    // The whole stretch must be a number, so "12x" is refused. Zero and negative values must not
    // get through either, because kill would take them for process groups.
    if (error != std::errc{} || end != last || maker <= 0) return std::nullopt;
    return maker;
}

/// Removes the work directories of this user's stations that were killed outright, which could not
/// clear up after themselves.
void removeOrphans(const fs::path& temporary) {
    std::error_code error;
    for (fs::directory_iterator entry(temporary, error), end; entry != end; entry.increment(error)) {
        const std::optional<pid_t> maker = makerOf(entry->path().filename().native());
        struct stat status {};
        // Signal 0 delivers nothing and just tests whether the process exists. ESRCH alone proves
        // that it is gone: EPERM means a live process of another user. lstat does not follow a
        // symbolic link, so a link with a fitting name is left alone.
        if (maker && ::kill(*maker, 0) != 0 && errno == ESRCH &&
            ::lstat(entry->path().c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
            status.st_uid == ::geteuid()) {
            std::error_code ignored;
            fs::remove_all(entry->path(), ignored);
        }
    }
}

DosError dosErrorOf(int hostError) {
    switch (hostError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return DosError::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return DosError::AccessDenied;
    case ETXTBSY: return DosError::PermissionDenied;
    case EMFILE:
    case ENFILE: return DosError::TooManyFiles;
    case ENOENT:
    case ENOTDIR: return DosError::PathNotFound;
    case EISDIR:
    case ELOOP:
    case ENAMETOOLONG: return DosError::PathFileAccess;
    case ENODEV:
    case ENXIO: return DosError::DeviceUnavailable;
    case ENOMEDIUM:
    case ESTALE: return DosError::DiskNotReady;
    default: return DosError::DeviceIo;
    }
}

[[noreturn]] void throwHostError(std::string_view name) {
    // errno is read before the string is built, since an allocation may change it. For the same
    // reason, callers must come here directly after the call that failed.
    const DosError code = dosErrorOf(errno);
    throw DiskError(code, std::string(name));
}

/// Makes a system call, and makes it again whenever a signal cuts it short.
template <class Call>
auto uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

/// Case does not count, nor does a point with no extension after it.
bool hasName(std::string_view entry, std::string_view name) {
    // An entry "REPORT." thus answers to "report". The sizes are compared before the letters,
    // which keeps strncasecmp inside both views, as neither has to end in a null.
    if (entry.size() > 1 && entry.ends_with('.') && entry != "..") entry.remove_suffix(1);
    return entry.size() == name.size() && ::strncasecmp(entry.data(), name.data(), name.size()) == 0;
}

/// The entry of a directory that has this name in any case; the name as it is spelt when there is none.
fs::path entryOf(const fs::path& directory, const fs::path& name) {
    fs::path exact = directory / name;
    std::error_code error;
    // The exact spelling wins over other cases and saves reading the directory.
    if (fs::exists(exact, error)) return exact;
    // A data directory holds a hundred files or more, and names that are missing are looked for often.
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(directory.c_str()), ::closedir);
    if (!listing) return exact;
    std::string found;
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string_view own = entry->d_name;
        // Of several entries that differ in case, the lowest in byte order is taken, so capitals
        // come first and the result does not depend on the order in which readdir lists them.
        if (own != "." && own != ".." && hasName(own, name.native()) && (found.empty() || own < found)) {
            found = own;
        }
    }
    return found.empty() ? exact : directory / found;
}

// Fields not named here are zero, which open file description locks require of l_pid. A length of
// zero reaches to the end of the file, however far it grows.
struct flock lockRequest(ByteRange range, short type) {
    return {.l_type = type, .l_whence = SEEK_SET, .l_start = range.offset, .l_len = range.length};
}

// An open file whose locks belong to its open file description, not to the process. Two PosixFile
// objects from separate opens of one file therefore exclude each other even within one program,
// and closing one leaves the other's locks in place.
class PosixFile : public DiskFile {
public:
    PosixFile(Descriptor descriptor, fs::path path)
        : descriptor_(std::move(descriptor)), path_(std::move(path)), name_(path_.filename()) {}

    const std::string& name() const override { return name_; }
    bool isRegular() const { return S_ISREG(status().st_mode); }

    FileStamp stamp() const override {
        constexpr std::uint64_t nanosecondsPerSecond = 1'000'000'000;
        const struct stat now = status();
        // Seconds and nanoseconds become one count: 2 s and 5 ns give 2,000,000,005. The
        // constant's type makes the arithmetic unsigned.
        const std::uint64_t modified = now.st_mtim.tv_sec * nanosecondsPerSecond + now.st_mtim.tv_nsec;
        return {.identity = now.st_ino, .size = now.st_size, .modified = static_cast<std::int64_t>(modified)};
    }

    // True when the path leads nowhere or to another inode, as after a file was replaced by
    // renaming. The open descriptor keeps the old inode in being, so its number cannot be reused
    // meanwhile.
    bool displaced() const override {
        struct stat named {};
        return ::stat(path_.c_str(), &named) != 0 || named.st_ino != status().st_ino;
    }

    void read(std::int64_t offset, std::span<char> bytes) const override {
        while (!bytes.empty()) {
            const auto count =
                checked([&] { return ::pread(descriptor_.get(), bytes.data(), bytes.size(), offset); });
            if (count == 0) break;
            offset += count;
            bytes = bytes.subspan(count);
        }
        // What lies past the end of the file reads as zeros, not as an error: 64 bytes asked for
        // at offset 80 of a 100-byte file are 20 bytes of data and 44 zeros.
        std::ranges::fill(bytes, '\0');
    }

    // pwrite may take just a part, so the rest is offered again. If a later round fails, the bytes
    // of the earlier rounds are already in the file when the exception leaves.
    void write(std::int64_t offset, std::string_view bytes) override {
        while (!bytes.empty()) {
            const auto count =
                growing([&] { return ::pwrite(descriptor_.get(), bytes.data(), bytes.size(), offset); });
            offset += count;
            bytes.remove_prefix(count);
        }
    }

    void resize(std::int64_t size) override {
        growing([&] { return ::ftruncate(descriptor_.get(), size); });
    }

    void sync() override {
        // EINVAL comes from a device, or a file system, that has nothing to sync.
        if (uninterrupted([&] { return ::fdatasync(descriptor_.get()); }) != 0 && errno != EINVAL) {
            throwHostError(name_);
        }
    }

    // The result can be ignored: with the waiting command, setLock either returns true or throws.
    void lock(ByteRange range, Lock kind) override { setLock(F_OFD_SETLKW, range, kind); }
    bool tryLock(ByteRange range, Lock kind) override { return setLock(F_OFD_SETLK, range, kind); }

    void unlock(ByteRange range) noexcept override {
        struct flock request = lockRequest(range, F_UNLCK);
        ::fcntl(descriptor_.get(), F_OFD_SETLK, &request);
    }

    bool lockedElsewhere(ByteRange range) const override {
        // Asking about a shared lock means that another's exclusive lock conflicts, while shared
        // ones do not. Locks held through this same descriptor do not count, and a query that
        // fails gives false.
        struct flock request = lockRequest(range, F_RDLCK);
        return ::fcntl(descriptor_.get(), F_OFD_GETLK, &request) == 0 && request.l_type != F_UNLCK;
    }

private:
    template <class Call>
    std::int64_t checked(Call call) const {
        const auto result = uninterrupted(call);
        if (result < 0) throwHostError(name_);
        return result;
    }

    /// The host's limit on a file's size counts as a full disk, and does not kill the program.
    template <class Call>
    std::int64_t growing(Call call) const {
        const HeldSignals tooLarge{SIGXFSZ};
        try {
            return checked(call);
        } catch (const DiskError&) {
            // The error code is already in the exception, so this cannot disturb it. It has to
            // happen while the signal is still held, before tooLarge is destroyed.
            tooLarge.discard();
            throw;
        }
    }

    struct stat status() const {
        struct stat now {};
        checked([&] { return ::fstat(descriptor_.get(), &now); });
        return now;
    }

    /// A file system without locks cannot be shared, but one station can work on it: it grants every lock.
    bool setLock(int command, ByteRange range, Lock kind) {
        struct flock request = lockRequest(range, kind == Lock::Shared ? F_RDLCK : F_WRLCK);
        if (uninterrupted([&] { return ::fcntl(descriptor_.get(), command, &request); }) == 0 ||
            errno == EINVAL || errno == EOPNOTSUPP) {
            return true;
        }
        // A conflict is an answer just for the command that does not wait; any other failure is
        // thrown.
        if (command == F_OFD_SETLK && (errno == EAGAIN || errno == EACCES)) return false;
        throwHostError(name_);
    }

    Descriptor descriptor_;
    // Must stay declared before name_, which the constructor initialises from it.
    fs::path path_;
    std::string name_;
};

}  // namespace

PosixDisk::PosixDisk(fs::path dataDirectory, fs::path programDirectory)
    : dataDirectory_(std::move(dataDirectory)), programDirectory_(std::move(programDirectory)) {}

PosixDisk::~PosixDisk() {
    if (!workDirectory_.empty()) {
        std::error_code ignored;
        fs::remove_all(workDirectory_, ignored);
    }
}

std::unique_ptr<DiskFile> PosixDisk::open(Place place, std::string_view name, OpenMode mode) {
    constexpr mode_t whatTheUmaskAllows = 0666;
    // Without O_NONBLOCK a pipe under a file's name would hang the program.
    const int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (mode == OpenMode::Read ? O_RDONLY : O_RDWR) |
                      (mode == OpenMode::Create ? O_CREAT : 0);
    const fs::path path = locate(place, name);
    Descriptor descriptor(uninterrupted([&] { return ::open(path.c_str(), flags, whatTheUmaskAllows); }));
    if (!descriptor) {
        // A missing file is a normal answer, given as null, unless it was to be created. A path
        // that leads through something other than a directory gives ENOTDIR and is thrown.
        if (errno == ENOENT && mode != OpenMode::Create) return nullptr;
        throwHostError(name);
    }
    auto file = std::make_unique<PosixFile>(std::move(descriptor), path);
    // Opening a directory for reading succeeds on the host, so it is caught here. A path that the
    // user typed may lead to a device.
    if (place != Place::UserPath && !file->isRegular()) {
        throw DiskError(DosError::PathFileAccess, std::string(name));
    }
    return file;
}

void PosixDisk::remove(Place place, std::string_view name) {
    const fs::path path = locate(place, name);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) throwHostError(name);
}

void PosixDisk::syncNames() {
    Descriptor descriptor(::open(dataDirectory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!descriptor) throwHostError(dataDirectory_.native());
    // Syncing a directory makes the creation and removal of names in it last through a crash. The
    // temporary PosixFile lends its handling of EINVAL and of errors.
    PosixFile(std::move(descriptor), dataDirectory_).sync();
}

DiskSpace PosixDisk::space(Place place) const {
    std::error_code error;
    fs::path directory = place == Place::Programs ? programDirectory_ : dataDirectory_;
    if (place == Place::Work) {
        // Before the work directory exists, the temporary directory that would hold it is
        // measured, so asking for space creates nothing.
        directory = workDirectory_.empty() ? fs::temp_directory_path(error) : workDirectory_;
    }
    const fs::space_info space = fs::space(directory, error);
    if (error) return {};
    return {.total = static_cast<std::int64_t>(space.capacity),
            .free = static_cast<std::int64_t>(space.available)};
}

fs::path PosixDisk::locate(Place place, std::string_view name) {
    // A path that the user typed names the host's file with the letters that the user saw.
    std::string spelt = place == Place::UserPath ? hostText(name) : std::string(name);
    // Done before the search for a separator, so a backslash also counts as a directory in places
    // where just a bare name is allowed.
    std::ranges::replace(spelt, '\\', '/');
    const bool hasDirectory = spelt.find('/') != std::string::npos;
    if (spelt.find('\0') != std::string::npos || (hasDirectory && place != Place::UserPath)) {
        throw DiskError(DosError::PathFileAccess, std::string(name));
    }
    fs::path path = place == Place::Work       ? workDirectory()
                    : place == Place::Programs ? programDirectory_
                                               : dataDirectory_;
    // Each step is matched in any case inside the directory found so far: "sub\report.txt" may end
    // at "SUB/Report.TXT". A step that is not found keeps its spelling, which is the name a new
    // file gets. An absolute path replaces the starting directory at its first step.
    for (const fs::path& step : fs::path(spelt)) path = entryOf(path, step);
    return path;
}

const fs::path& PosixDisk::workDirectory() {
    if (workDirectory_.empty()) {
        std::error_code error;
        const fs::path temporary = fs::temp_directory_path(error);
        const fs::path directory = error ? fs::path("/tmp") : temporary;
        removeOrphans(directory);
        std::string path =
            directory / (std::string(workPrefix) + std::to_string(::getpid()) + std::string(workUnique));
        // mkdtemp writes the final name into path itself. The member is set after success, so a
        // failed attempt is made again at the next call and leaves the destructor nothing to
        // remove.
        if (::mkdtemp(path.data()) == nullptr) throwHostError(path);
        workDirectory_ = path;
    }
    return workDirectory_;
}

}  // namespace kova
