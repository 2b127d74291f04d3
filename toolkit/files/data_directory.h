#pragma once

// The data files of one station among several. Any station may die at any moment, and still:
//
//  1. A data file is written only by a commit, and only the station that has the turn commits.
//     It has the turn from before the first read of its change until after the last write.
//  2. Until the commit, what a change writes, creates or removes is in memory only. To give the
//     change up is to forget it.
//  3. A commit puts the undo log on the disk before it touches a data file, and the data before
//     it empties the log. The emptying is the moment at which the change has happened.
//  4. A commit holds the journal's commit lock alone; whoever opens or reads a data file shares
//     that lock for the moment it takes. So nobody reads while files are half written.
//  5. A log seen under that lock is therefore of a commit that failed. It is undone before
//     anything is read, and undoing it twice does no harm.
//  6. A station has one DataFile for each name. All its handles see the same bytes, and it
//     cannot shut itself out.
//  7. All open files catch up with the disk together: at every open, after every wait for a key
//     and at the start of every change. A file that fits the cache is then read whole. So in
//     between a station sees the files of one moment, and of another's change all or nothing.
//  8. A file that a change opened and dropped is closed before the turn passes on, so the next
//     station finds it free.
//
// The turn is always taken before the commit lock, and no other lock is ever waited for. Work
// files and files opened as Sharing::Live are outside all this.

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/files/journal.h"
#include "toolkit/files/open_file.h"
#include "toolkit/screen/console.h"

namespace kova {

class DataFile;

class DataDirectory {
public:
    DataDirectory(Disk& disk, const Console& console) : disk_(disk), console_(console), journal_(disk) {}

    /// A handle that holds the file under `lock` until its last copy goes. Null for a file that is missing
    /// and is not to be created.
    std::shared_ptr<OpenFile> open(const std::string& name, Lock lock, bool create);
    /// Opens a file past the caches and the changes. It takes no lock.
    std::unique_ptr<DiskFile> openDirect(const std::string& name, OpenMode mode);
    void remove(const std::string& name);
    bool isOpen(const std::string& name) const;
    int openCount() const;

    void transact(const std::function<void()>& work);
    bool inChange() const { return inChange_; }

    /// Call before using what is in memory.
    void catchUpIfDue() {
        if (caughtUpAt_ != console_.waitCount()) const HeldLock still = catchUp();
    }
    /// Brings all open files up to date. The disk stays as it is while the result lives.
    HeldLock catchUp();

    Disk& disk() { return disk_; }
    Journal& journal() { return journal_; }

private:
    void runNested(const std::function<void()>& work);
    void commit();
    void endChange() noexcept;

    Disk& disk_;
    const Console& console_;
    Journal journal_;
    /// Closed ones too: they remember their versions.
    std::map<std::string, std::shared_ptr<DataFile>> files_;
    std::optional<std::uint64_t> caughtUpAt_;  ///< the console's count of waits at the time
    bool inChange_ = false;
    std::exception_ptr nestedFailure_;
};

}  // namespace kova
