// The game's command line: a choice of scaling, --help and --version. With no option the game starts
// as it always does, asking whether to play full screen.
#pragma once

#include "platform/platform.h"

#include <string>

namespace zx {

struct Options {
    bool help = false;
    bool version = false;
    int scaleMode = SCALE_INTEGER;
    std::string error;  // set when the command line cannot be followed
};

Options parseOptions(int argc, const char* const* argv);

// The --help text; recordFolder is where the records and screenshots go.
std::string helpText(const std::string& recordFolder);
// The --version line.
std::string versionText();

}  // namespace zx
