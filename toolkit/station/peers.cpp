#include "toolkit/station/peers.h"

namespace kova {
namespace {

constexpr int bytesBefore(int user) {
    return (user - 1) * Peer::length;
}

}  // namespace

template <class Field>
void Peers::store(int user, Field field, typename Field::Value value) {
    Peer record;
    record.set(field, value);
    file_->write(bytesBefore(user) + field.position, record.raw(field));
}

void Peers::userLogon() {
    if (!settings_.securityMode || !settings_.netMode || ownNumber() < 1) return;
    file_ = files_.opener(peerFile, 1, Sharing::Live);

    // The record is written whole, since the file may not reach that far yet.
    Peer record = own();
    record.set(Peer::partner, Peer::free);
    record.blank(Peer::message);
    file_->write(bytesBefore(ownNumber()) + 1, record.bytes());
}

void Peers::userLogoff() {
    if (!file_) return;
    for (const int user : others(&Peer::inCall)) release(user);
    setPartner(ownNumber(), Peer::absent);
    setMessage(ownNumber(), "");
    file_.reset();
}

Peer Peers::get(int user) const {
    return file_->get<Peer>(bytesBefore(user) + 1);
}

std::vector<int> Peers::others(const std::function<bool(const Peer&)>& test) const {
    std::vector<int> users;
    for (int user = 1;; ++user) {
        const Peer peer = get(user);
        if (!peer.inUse()) return users;
        if (user != ownNumber() && test(peer)) users.push_back(user);
    }
}

void Peers::setPartner(int user, int partner) {
    store(user, Peer::partner, partner);
}

void Peers::setMessage(int user, std::string_view line) {
    store(user, Peer::message, line);
}

void Peers::release(int user) {
    if (get(user)[Peer::partner] == ownNumber()) setPartner(user, Peer::free);
}

}  // namespace kova
