/*
 * Reads the options, answers --version or --help without making or entering any folder, and
 * otherwise settles into the game folders, sets the scaling and runs the game.
 */
#include "app/command_line.h"
#include "app/folders.h"
#include "app/program.h"
#include "platform/platform.h"

#include <cstdio>

int main(int argc, char** argv) {
    zx::Options options = zx::parseOptions(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "zephronax: %s\nTry 'zephronax --help'.\n", options.error.c_str());
        return 2;
    }
    // Checked before help, so with both options only the version is printed.
    if (options.version) {
        std::fputs(zx::versionText().c_str(), stdout);
        return 0;
    }
    if (options.help) {
        std::fputs(zx::helpText(zx::locateGameFolders().records).c_str(), stdout);
        return 0;
    }
    zx::settleInto(zx::locateGameFolders());
    zx::setScaleMode(options.scaleMode);
    return zx::runProgram();
}
