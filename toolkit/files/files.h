#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/files/file_messages.h"
#include "toolkit/files/file_names.h"
#include "toolkit/files/record_file.h"
#include "toolkit/files/text_file.h"
#include "toolkit/platform/disk.h"
#include "toolkit/screen/console.h"

namespace kova {

/// Who else may have a file open.
enum class Sharing {
    Unshared,   ///< no other station
    InNetwork,  ///< other stations, when network mode is on
    Always,     ///< other stations
    Live,       ///< other stations, and every read and write goes straight to the disk, outside any change
};

/// A data file that is to be read.
struct WantedFile {
    std::string name;
    int recordLength = 1;
};

class DataDirectory;
class PrivateFile;
class SnapshotMemory;

/// The station's way to its files. Names match in any case. A data file's name must be a plain name with or
/// without an extension, and never leaves the data directory.
class Files {
public:
    Files(Disk& disk, Console& console, OpenWording wording = OpenWording::Full);
    ~Files();

    /// Opens a data file, creating it when it is missing. A failure is put to the user, who may try again or
    /// end the program; within a change it fails the change instead.
    RecordFile opener(std::string_view name, int recordLength, Sharing sharing);
    /// Opens a data file for which "missing" and "empty" are the same, and creates nothing.
    std::optional<RecordFile> openExisting(std::string_view name, int recordLength, Sharing sharing);
    /// Opens a data file that must be there and hold something. If not, the user may try again or end the
    /// program.
    RecordFile openRequired(std::string_view name, int recordLength, Sharing sharing);
    /// Copies data files as they all are at one moment, between two changes. A missing one reads as empty.
    /// This holds no file, so it neither shuts another station out nor is shut out.
    std::vector<RecordFile> snapshot(const std::vector<WantedFile>& wanted);
    /// The bytes of a file supplied with the system: from the data directory, else from beside the programs.
    std::optional<std::string> loadSupplied(std::string_view name);
    /// Opens such a file for reading. A missing one reads as empty.
    RecordFile openSupplied(std::string_view name, int recordLength);
    bool exists(std::string_view name);
    /// Deletes a data file, as part of the change if there is one. A missing file is no error.
    void remove(std::string_view name);

    /// Creates an empty work file, private to this station.
    RecordFile createWork(std::string_view name, int recordLength = 1);
    /// Opens a work file as it is.
    RecordFile openWork(std::string_view name, int recordLength = 1);
    void removeWork(std::string_view name) noexcept;

    /// Creates a text file at a path that the user gave. With `askFirst` an existing file is overwritten
    /// only if the user agrees, and nothing is returned if not. Throws DiskError.
    std::optional<TextWriter> createOutput(std::string_view path, bool askFirst);

    /// Runs `work` as one change to the data files, all or nothing, while no other station changes any.
    /// It sees the files as they are now, and its own writes. It must not wait for the user. Changes nest.
    /// Any exception leaves the files as they were and passes on; a failed write is a DiskError.
    void transact(const std::function<void()>& work);
    /// As transact, but a DiskError is told to the user and gives false.
    [[nodiscard]] bool change(const std::function<void()>& work);
    /// Tells the user on line 25 that a file could not be read or written, and waits for a key.
    void report(const DiskError& error);
    /// Shows the fatal error screen, for an error that nobody could deal with, and throws ProgramEnd.
    [[noreturn]] void fatal(const DiskError& error);

    /// Reads or writes a record unless another station has locked it. Outside a change any other failure ends
    /// the program.
    [[nodiscard]] NetStatus netGet(const RecordFile& file, int number, std::span<char> record);
    [[nodiscard]] NetStatus netPut(RecordFile& file, int number, std::string_view record);

    /// Called with one line for every file opened, while it is set.
    void traceOpens(std::function<void(std::string_view line)> trace);

    DiskSpace diskFree(Place place = Place::Data) const;

private:
    void withRetry(std::string_view name, const std::function<void()>& attempt);
    std::shared_ptr<OpenFile> openData(std::string_view name, Sharing sharing, bool create);
    std::shared_ptr<OpenFile> findSupplied(std::string_view name);
    NetStatus unlessLocked(const RecordFile& file, int number, const std::function<void()>& access);
    void trace(std::string_view name, int option, char mode = 'R') const;
    int bufferNumber() const;

    Disk& disk_;
    Console& console_;
    OpenWording wording_;
    std::unique_ptr<DataDirectory> data_;
    std::map<std::string, std::shared_ptr<PrivateFile>> workFiles_;
    std::shared_ptr<SnapshotMemory> snapshotMemory_;
    std::function<void(std::string_view line)> trace_;
};

/// Makes one file a copy of another. Throws DiskError, and a data file is then as it was.
void copyFile(const RecordFile& source, RecordFile& destination);

}  // namespace kova
