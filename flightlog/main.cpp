/*
 * Passes the command-line arguments, program name included, to the shared launcher.
 */
#include "flightlog/main_menu.h"

int main(int argc, char** argv) {
    return kova::launch(kova::recordkeeping, kova::flogMain, {argv, argv + argc});
}
