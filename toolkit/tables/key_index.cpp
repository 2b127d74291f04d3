/*
 * Finds record numbers by key through a copy of the data file's key column and a hash table over
 * that copy, and keeps an optional index file in line with it. find trusts memory first and
 * rereads the column only after a miss. A change must call prepareChange before shift and idxAdd,
 * because these two alter single entries of the index file as it stands and leave memory to the
 * next reread.
 */
#include "toolkit/tables/key_index.h"

#include <algorithm>
#include <utility>

namespace kova {
namespace {

constexpr int recordsPerRead = 256;

std::string_view withoutPadding(std::string_view key) {
    return key.substr(0, key.find_last_not_of(' ') + 1);
}

std::vector<char> keyColumn(const RecordFile& data, TextField key) {
    const int count = data.lastRec();
    const auto length = static_cast<std::size_t>(data.recordLength());
    std::vector<char> keys;
    keys.reserve(static_cast<std::size_t>(count) * key.width);
    std::string records;
    for (int first = 1; first <= count; first += recordsPerRead) {
        // The last block is cut to what remains: 600 records are read as 256, 256 and 88.
        records.resize(length * std::min(recordsPerRead, count - first + 1));
        data.read(first, records);
        for (std::size_t at = key.position - 1; at < records.size(); at += length) {
            keys.insert(keys.end(), &records[at], &records[at] + key.width);
        }
    }
    return keys;
}

}  // namespace

KeyIndex::KeyIndex(Console& console, Files& files, RecordFile data, TextField key, std::string fileName)
    : console_(console),
      files_(files),
      data_(std::move(data)),
      key_(key),
      fileName_(std::move(fileName)),
      probe_(blanks(key.position - 1 + key.width)) {}

std::optional<int> KeyIndex::find(std::string_view key) {
    key = withoutPadding(key);
    if (key.empty()) return std::nullopt;
    if (const std::optional<int> number = memSearch(key)) return number;
    // Unchanged keys would only give the same miss again. Changed ones refresh the index file and
    // earn a second search.
    if (!readKeys()) return std::nullopt;
    idxLoad();
    return memSearch(key);
}

void KeyIndex::idxLoad() {
    if (fileName_.empty()) return;
    readKeys();
    if (fileMatches()) return;
    try {
        // Here the rebuild gets a transaction of its own, whereas prepareChange called directly
        // leaves that to its caller and lets a disk error through.
        files_.transact([this] { prepareChange(); });
    } catch (const DiskError&) {
        // Look-ups do not need the file, and the next load tries again.
    }
}

void KeyIndex::prepareChange() {
    if (fileName_.empty()) return;
    readKeys();
    if (!fileMatches()) memIdxBuild();
}

void KeyIndex::shift(int from, int delta, int last) {
    if (!fileName_.empty()) openFile().moveRec(from, delta, last);
}

void KeyIndex::idxAdd(int number, std::string_view key) {
    if (!fileName_.empty()) openFile().write(number, key);
}

/// Brings the keys in memory up to date, and tells whether they had changed.
bool KeyIndex::readKeys() {
    const std::uint64_t version = data_.version();
    if (version == version_) return false;
    std::vector<char> keys = keyColumn(data_, key_);
    // The version was taken before the read, so a write during it shows up as a newer version next
    // time. It is stored even if the keys are equal, which spares another read after changes to
    // other fields.
    version_ = version;
    if (keys == keys_) return false;
    // The hash table must be emptied before the keys are replaced, since its entries are views
    // into the old buffer.
    numbers_.clear();
    keys_ = std::move(keys);
    return true;
}

void KeyIndex::hashKeys() {
    numbers_.reserve(keys_.size() / key_.width);
    int number = 0;
    for (std::size_t at = 0; at < keys_.size(); at += key_.width) {
        // The first record with a key wins: if records 2 and 5 share one, the entry says 2. The
        // count goes up for duplicates too, so later numbers stay right.
        numbers_.try_emplace(withoutPadding(keys().substr(at, key_.width)), ++number);
    }
}

/// The record that memory gives for a key, if it still has that key.
std::optional<int> KeyIndex::memSearch(std::string_view key) {
    if (numbers_.empty()) hashKeys();
    const auto entry = numbers_.find(key);
    if (entry == numbers_.end()) return std::nullopt;
    // The record is read only up to the end of its key, enough to see whether it is in use and
    // still has that key.
    data_.read(entry->second, probe_);
    const std::string_view stored = std::string_view(probe_).substr(key_.position - 1);
    return inUse(probe_) && withoutPadding(stored) == key ? std::optional(entry->second) : std::nullopt;
}

/// Whether the index file holds the keys in memory, and no entry in use right behind them.
bool KeyIndex::fileMatches() const {
    const std::optional<RecordFile> file = files_.openExisting(fileName_, key_.width, Sharing::Always);
    if (!file) return false;
    // One byte more than the keys is read. With two keys of 5 bytes, the 11th byte is the start of
    // the entry behind the last record.
    std::string entries(keys_.size() + 1, '\0');
    file->read(1, entries);
    return entries.starts_with(keys()) && !inUse(entries.substr(keys_.size()));
}

void KeyIndex::memIdxBuild() {
    const Window statusLine(console_, rows(statusRow, statusRow));
    console_.printLine(statusRow, Clr::Status, "Reading codes and creating index.");
    console_.plsWait();
    // The entry of zero bytes behind the keys marks the end that fileMatches checks for.
    openFile().replaceAll(join(keys(), repeated('\0', key_.width)));
}

RecordFile KeyIndex::openFile() const {
    return files_.opener(fileName_, key_.width, Sharing::Always);
}

}  // namespace kova
