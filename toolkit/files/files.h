#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

/// The two programs word the messages of a failed open differently.
enum class OpenWording { Full, Short };

/// Whether a text can be the stem of a file name: no directory, no point, no blank inside, no odd character.
bool isPlainName(std::string_view stem);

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

    /// Called with one line for every file opened, while it is set.
    void traceOpens(std::function<void(std::string_view line)> trace);

    DiskSpace diskFree() const;
};

}  // namespace kova
