#include "toolkit/station/hot_keys.h"

#include <utility>

#include "toolkit/station/aircraft_log.h"
#include "toolkit/station/calls.h"
#include "toolkit/station/dos_command.h"
#include "toolkit/station/status.h"

namespace kova {

HotKeys::HotKeys(Station& station, const Table& aircraft, std::function<std::string()> currentAircraft)
    : station_(station), aircraft_(aircraft), currentAircraft_(std::move(currentAircraft)) {
    station_.console.setHooks(this);
}

HotKeys::~HotKeys() {
    station_.console.setHooks(nullptr);
    station_.console.removeNotice();
}

void HotKeys::dosCmd() {
    kova::dosCmd(station_);
}

void HotKeys::showStatistics() {
    reportingErrors([&] { kova::showStatistics(station_); });
}

void HotKeys::keyHook(Key key) {
    if (key != Key::AltF1 || pickBusy_) return;
    pickBusy_ = true;
    reportingErrors([&] { acftLogPick(station_, aircraft_, currentAircraft_ ? currentAircraft_() : ""); });
    pickBusy_ = false;
}

void HotKeys::userRing() {
    try {
        kova::userRing(station_);
    } catch (const DiskError&) {
        // The user has asked for nothing, and the next look is three seconds away.
    }
}

void HotKeys::callUser() {
    reportingErrors([&] {
        if (userCall(station_)) userTalk(station_);
    });
}

void HotKeys::answerCall() {
    reportingErrors([&] {
        if (!userAnswer(station_)) return;
        station_.console.removeNotice();
        userTalk(station_);
    });
}

void HotKeys::reportingErrors(const std::function<void()>& action) {
    try {
        action();
    } catch (const DiskError& error) {
        station_.files.report(error);
    }
}

}  // namespace kova
