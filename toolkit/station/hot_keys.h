#pragma once

#include <functional>
#include <string>

#include "toolkit/station/station.h"
#include "toolkit/tables/table.h"

namespace kova {

/// Makes the keys that work on every screen do so, for as long as it lives. A file error under one of them
/// is told to the user and goes no further, so that it never costs the work on the screen beneath.
class HotKeys : private KeyHooks {
public:
    /// `currentAircraft` gives the registration on which the aircraft log's pick starts.
    HotKeys(Station& station, const Table& aircraft, std::function<std::string()> currentAircraft = {});
    HotKeys(const HotKeys&) = delete;
    HotKeys& operator=(const HotKeys&) = delete;
    ~HotKeys() override;

private:
    void dosCmd() override;
    void showStatistics() override;
    void keyHook(Key key) override;

    bool callingMode() const override { return station_.peers.userFileOpen(); }
    void userRing() override;
    void callUser() override;
    void answerCall() override;

    void reportingErrors(const std::function<void()>& action);

    Station& station_;
    const Table& aircraft_;
    std::function<std::string()> currentAircraft_;
    bool pickBusy_ = false;  ///< the aircraft log or its pick is open
};

}  // namespace kova
