// The users' names, and the block that signs one of them on.

#include <array>
#include <map>

#include "toolkit/station/peers.h"
#include "toolkit/station/sign_on.h"
#include "toolkit/values/numbers.h"
#include "tools/installation.h"

namespace kova {
namespace {

int userNumber(std::string_view word) {
    return numberWithin(word, 1, SignOnBlock::highestUser);
}

std::map<int, std::string> namesIn(const Source& source) {
    std::map<int, std::string> names;
    source.forEachLine([&](std::string_view line) {
        const auto [number, name] = firstWord(line);
        if (!names.emplace(userNumber(number), textWithin(name, 0, Peer::name.width)).second) {
            throw SourceMistake("user " + number + " is listed twice");
        }
    });
    return names;
}

/// Of a record that is there only the name is written, since its station may be writing the rest.
void storeName(RecordFile& peers, int user, std::string_view name) {
    Peer peer;
    peer.set(Peer::name, name);
    peer.set(Peer::partner, Peer::absent);
    peers.write(user, user > peers.recordCount() ? peer.bytes() : peer.raw(Peer::name));
}

/// A program's name, or the number of any right.
int rightOf(std::string_view word) {
    constexpr std::array programs{Right::TripKeep, Right::OpsTally, Right::DutyBook};
    if (isDigit(word.front())) return numberWithin(word, 1, SignOnBlock::rights.width);
    return static_cast<int>(programs[oneOf(word, "TRIPKEEP OPSTALLY DUTYBOOK")]);
}

}  // namespace

void installUsers(Files& files, const Source& source) {
    const std::map<int, std::string> names = namesIn(source);
    if (names.empty()) return;
    // The turn keeps two runs of this tool apart.
    files.transact([&] {
        RecordFile peers = files.opener(peerFile, Peer::length, Sharing::Live);
        for (int user = 1; user <= names.rbegin()->first; ++user) {
            if (names.contains(user)) {
                storeName(peers, user, names.at(user));
            } else if (!peers.get<Peer>(user).inUse()) {
                storeName(peers, user, "");  // The list would end here, and hide the users behind it.
            }
        }
    });
}

std::string packSignOn(const Source& source) {
    int user = 0;
    std::string rights = repeated('Y', SignOnBlock::rights.width);
    source.forEachLine([&](std::string_view line) {
        const auto [name, value] = nameAndValue(line);
        if (name == "refuse") {
            for (const std::string& word : wordsOf(value)) rights[rightOf(word) - 1] = 'N';
        } else if (name == "user") {
            if (user != 0) throw SourceMistake("user is set twice");
            user = userNumber(value);
        } else {
            throw SourceMistake("unknown setting " + inQuotes(name));
        }
    });
    if (user == 0) throw FaultySource(source.name + ": a line \"user = NUMBER\" is missing\n");

    SignOnBlock block;
    block.set(SignOnBlock::userNo, user);
    block.set(SignOnBlock::rights, rights);
    return std::string(block.bytes());
}

}  // namespace kova
