/*
 * Turns the game's command-line arguments into an Options value and builds the help and version
 * text. parseOptions reads the arguments in order and stops at the first error. Each scaling name
 * is looked up in a small table by readScale, which sets the mode or an error message.
 */
#include "app/command_line.h"

#include "platform/platform.h"

#include <cstring>

#ifndef ZX_VERSION
// Builds that define no version print "zephronax unknown".
#define ZX_VERSION "unknown"
#endif

namespace zx {

namespace {

struct ScaleName {
    const char* name;
    int mode;
};
// Names that --scale accepts; the error text in readScale lists them by hand.
constexpr ScaleName SCALE_NAMES[] = {{"integer", SCALE_INTEGER}, {"fill", SCALE_FILL}};

// Callers ignore the result: the error it sets in o.error is what ends parseOptions' loop.
bool readScale(const char* name, Options& o) {
    for (const ScaleName& s : SCALE_NAMES) {
        if (std::strcmp(name, s.name) == 0) {
            o.scaleMode = s.mode;
            return true;
        }
    }
    o.error = std::string("unknown scaling '") + name + "' (integer or fill)";
    return false;
}

}  // namespace

Options parseOptions(int argc, const char* const* argv) {
    Options o;
    constexpr const char* SCALE_EQUALS = "--scale=";
    // Once an error is set, later arguments go unread, so "--scale bad --help" leaves help false.
    for (int i = 1; i < argc && o.error.empty(); ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            o.help = true;
        } else if (std::strcmp(arg, "--version") == 0) {
            o.version = true;
        } else if (std::strncmp(arg, SCALE_EQUALS, std::strlen(SCALE_EQUALS)) == 0) {
            readScale(arg + std::strlen(SCALE_EQUALS), o);
        } else if (std::strcmp(arg, "--scale") == 0) {
            if (i + 1 < argc) {
                // The next argument is always taken as the value, so "--scale --help" fails as a
                // scaling named "--help".
                readScale(argv[++i], o);
            } else {
                o.error = "--scale needs a value (integer or fill)";
            }
        } else {
            o.error = std::string("unknown option '") + arg + "'";
        }
    }
    return o;
}

std::string helpText(const std::string& recordFolder) {
    return "Usage: zephronax [OPTION]...\n"
           "ZEPHRONAX, a horizontally scrolling shoot-'em-up. At start it asks whether to play full screen.\n"
           "\n"
           "  --scale=MODE  how the 640 x 480 picture fills the window or screen, always 4:3:\n"
           "                integer (the default) by whole steps, every pixel sharp;\n"
           "                fill, the largest area that fits\n"
           "  -h, --help    show this help and exit\n"
           "      --version show the version and exit\n"
           "\n"
           "Keys: cursor keys move, Z fires (hold to charge), X bombs, P or a pad's Start pauses,\n"
           "Alt+Enter or F11 switches full screen, F12 saves a screenshot, Space abandons the game,\n"
           "Escape quits.\n"
           "\n"
           "Records and screenshots are kept in " +
           recordFolder + "\n";
}

std::string versionText() { return std::string("zephronax ") + ZX_VERSION + "\n"; }

}  // namespace zx
