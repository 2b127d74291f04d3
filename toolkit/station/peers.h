#pragma once

// PEERLIST says who is signed on, and carries the calls between users. It has one record to a user number,
// and no locks: a station writes only the field that it means to change, so it never undoes another's write.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "toolkit/files/files.h"

namespace kova {

inline constexpr std::string_view peerFile = "PEERLIST";

struct Peer : Record<200> {
    static constexpr int absent = 0;
    static constexpr int free = -1;
    static constexpr char lineEnd = '\r';

    static constexpr TextField name{1, 8};
    static constexpr TextField message{103, 78};  ///< the line being typed; complete once it holds lineEnd
    static constexpr Int16Field partner{181};     ///< absent, free, or the user who calls or talks

    bool isFree() const { return (*this)[partner] < 0; }
    bool inCall() const { return (*this)[partner] > 0; }
    bool lineComplete() const { return contains((*this)[message], lineEnd); }
};

/// This station's way to the other users.
class Peers {
public:
    Peers(Files& files, const Settings& settings) : files_(files), settings_(settings) {}

    /// Marks the user as present, if security and network mode are on and somebody is signed on.
    void userLogon();
    /// Marks the user as absent, and so ends any call.
    void userLogoff();
    /// Whether the user is marked as present. Only then may the functions below be used.
    bool userFileOpen() const { return file_.has_value(); }

    int ownNumber() const { return settings_.userNo; }
    /// A user's record as it is now. An unknown user is absent.
    Peer get(int user) const;
    Peer own() const { return get(ownNumber()); }
    /// The numbers of the other users whose records pass the test.
    std::vector<int> others(const std::function<bool(const Peer&)>& test) const;

    void setPartner(int user, int partner);
    void setMessage(int user, std::string_view line);
    /// Frees a user, if it is this station's user who calls or talks to them.
    void release(int user);

private:
    template <class Field>
    void store(int user, Field field, typename Field::Value value);

    Files& files_;
    const Settings& settings_;
    std::optional<RecordFile> file_;  ///< opened byte by byte, so that one field can be written alone
};

}  // namespace kova
