#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "toolkit/files/data_directory.h"
#include "toolkit/files/open_file.h"

namespace kova {

/// One station's view of a data file: the disk as it last saw it, and the writes of the change in hand.
class DataFile : public OpenFile {
public:
    DataFile(std::string name, DataDirectory& directory) : OpenFile(std::move(name)), directory_(directory) {}

    std::int64_t size() override;
    void read(std::int64_t offset, std::span<char> bytes) override;
    void write(std::int64_t offset, std::string_view bytes) override;
    void resize(std::int64_t size) override;
    std::uint64_t version() override;
    DiskFile* diskFile() override { return file_.get(); }
    void asOneChange(const std::function<void()>& work) override { directory_.transact(work); }

    void addHandle(Lock lock);
    void dropHandle(Lock lock) noexcept;
    /// Makes what is in memory true to the disk, which must be held still.
    void catchUp();
    /// After catchUp: takes the lock that the handles ask for, and tells whether the file exists.
    bool open(bool create);
    bool isOpen() const { return handles_ > 0 || inChange_; }
    void remove();

    // The steps of a commit, in their order.
    bool differsFromDisk() const { return inChange_ && (cache_.dirty() || exists_ != (file_ != nullptr)); }
    EndangeredFile endangered();
    void writeOut();
    void sync();
    void markCommitted() { inChange_ = false; }
    /// Forgets whatever was not committed, and closes the file if no handle is left.
    void endChange() noexcept;

private:
    /// Differs between any two states of the file.
    struct State {
        FileStamp stamp;
        std::uint64_t changeCount = 0;

        bool operator==(const State&) const = default;
    };

    State stateOnDisk() const;
    void attach(OpenMode mode);
    void takeLock(DiskFile& file) const;
    void closeIfUnused() noexcept;

    DataDirectory& directory_;
    std::unique_ptr<DiskFile> file_;  ///< null while closed, or not on the disk
    PageCache cache_{16 << 20};
    int handles_ = 0;
    int exclusiveHandles_ = 0;
    bool exists_ = false;
    bool inChange_ = false;       ///< the change in hand has written to it
    bool written_ = false;        ///< the commit in hand has begun to write it
    bool namesChanged_ = false;   ///< its name may be new to the directory, or is gone
    std::optional<State> state_;  ///< what the version stands for
    std::uint64_t version_ = 0;
};

}  // namespace kova
