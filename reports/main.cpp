/*
 * Passes reptMain and the command line, program name included, to kova::launch.
 */
#include "reports/main_menu.h"

int main(int argc, char** argv) {
    return kova::launch(kova::operationalReports, kova::reptMain, {argv, argv + argc});
}
