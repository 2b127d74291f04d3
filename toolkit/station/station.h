#pragma once

#include "toolkit/files/files.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/screen_library.h"
#include "toolkit/output/printer.h"
#include "toolkit/platform/machine.h"
#include "toolkit/screen/console.h"
#include "toolkit/station/peers.h"
#include "toolkit/values/settings.h"

namespace kova {

/// One user's running program: the toolkit's services, wired together on a machine.
struct Station {
    Station(const Machine& devices, Switches switches, OpenWording wording);
    Station(const Station&) = delete;
    Station& operator=(const Station&) = delete;

    /// A blank form on this station's screen.
    Form form(const FormLayout& layout, FormHooks* hooks = nullptr) {
        return {console, screens, layout, hooks};
    }

    Machine machine;
    Settings settings;
    Console console;
    Files files;
    ScreenLibrary screens;
    Printer printer;
    Peers peers;
};

/// Reads the station's settings: switch files, company file, command line, printer codes, colours and, with
/// security on, who is signed on. Called at start-up and after the company file has been changed.
void setColor(Station& station);

}  // namespace kova
