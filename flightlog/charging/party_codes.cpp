/*
 * Supplies the lists from which a charged party's code is picked, opening the clients on first
 * demand and keeping them for later calls.
 */
#include "flightlog/charging/party_codes.h"

namespace kova {

PartyCodes::PartyCodes(TripKeep& program, int passengerRow, int clientRow)
    : program_(program), clientRow_(clientRow), passengers_(program.passengers, program.passengers.view()) {
    passengers_.view.row = passengerRow;
    passengers_.view.col = 17;
    passengers_.view.shown = 4;
}

CodeSource* PartyCodes::forMode(ChargeTo mode) {
    if (mode != ChargeTo::Client) return passengers();
    // Filled only once, so that pointers returned earlier stay valid.
    if (!clients_) {
        clients_.emplace(program_.clients(), program_.clients().view());
        clients_->view.row = clientRow_;
    }
    return &*clients_;
}

}  // namespace kova
