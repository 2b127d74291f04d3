#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "toolkit/files/files.h"

namespace kova {

/// Finds the records of a data file by their key, and keeps the file of keys that may lie beside it.
///
/// The data file alone is believed. A hit is checked against its record, and a miss counts only if the keys
/// were read from the file as it is now, so neither another station nor a change that was rolled back can
/// mislead a look-up. The index file, whose entry k is the key of record k, is kept in step for the other
/// programs that share the data.
class KeyIndex {
public:
    /// Without a file name the index lives in memory only.
    KeyIndex(Console& console, Files& files, RecordFile data, TextField key, std::string fileName);
    KeyIndex(const KeyIndex&) = delete;
    KeyIndex(KeyIndex&&) = default;

    /// The number of a record with this key; blanks at its end do not count. A blank key finds nothing.
    std::optional<int> find(std::string_view key);

    /// Rebuilds the index file if it is missing or differs from the data, unless it cannot be written.
    void idxLoad();
    /// The same as the first step of a change, which fails if the file cannot be written.
    void prepareChange();
    /// Shifts the entries as RecordFile::moveRec has shifted the records.
    void shift(int from, int delta, int last);
    /// Writes the entry of a record.
    void idxAdd(int number, std::string_view key);

private:
    bool readKeys();
    void hashKeys();
    std::optional<int> memSearch(std::string_view key);
    bool fileMatches() const;
    void memIdxBuild();
    RecordFile openFile() const;
    std::string_view keys() const { return {keys_.data(), keys_.size()}; }

    Console& console_;
    Files& files_;
    RecordFile data_;
    TextField key_;
    std::string fileName_;

    std::vector<char> keys_;                             ///< every record's key, in record order
    std::optional<std::uint64_t> version_;               ///< of the data file when keys_ was read
    std::unordered_map<std::string_view, int> numbers_;  ///< views into keys_; filled when first needed
    std::string probe_;                                  ///< room for a record up to the end of its key
};

}  // namespace kova
