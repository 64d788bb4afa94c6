// zx_replay FILE --difficulty N [--practice STAGE LEVEL WEAPON] [--hash-every FRAMES]
//
// Plays a replay file headless at full speed through the game's own code and render pass, and
// prints what each stage came to: a way to check a replay and to see its score.
#include "app/records.h"
#include "play/replay_run.h"
#include "world/game_values.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int usage(const char* message) {
    std::fprintf(stderr, "zx_replay: %s\n", message);
    std::fprintf(stderr,
                 "usage: zx_replay FILE --difficulty N [--practice STAGE LEVEL WEAPON] [--hash-every FRAMES]\n"
                 "  N: 0 EASY, 1 NORMAL, 2 HARD, 3 SUPER HARD\n");
    return 2;
}

// A whole decimal number in [low, high], or false.
bool number(const char* text, long low, long high, int& out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < low || v > high) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    zx::ReplayRun run;
    const char* file = nullptr;
    bool haveDifficulty = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--difficulty" && i + 1 < argc) {
            if (!number(argv[++i], 0, 3, run.difficulty)) return usage("the difficulty must be 0 to 3");
            haveDifficulty = true;
        } else if (arg == "--practice" && i + 3 < argc) {
            run.practice = true;
            if (!number(argv[++i], 1, 6, run.practiceStage) || !number(argv[++i], 0, 100, run.practiceLevel) ||
                !number(argv[++i], 0, 4, run.practiceWeapon)) {
                return usage("practice takes a stage 1 to 6, a level 0 to 100 and a weapon 0 to 4");
            }
        } else if (arg == "--hash-every" && i + 1 < argc) {
            if (!number(argv[++i], 1, 1 << 30, run.hashEvery)) return usage("--hash-every takes a number of frames");
        } else if (!arg.empty() && arg[0] != '-' && file == nullptr) {
            file = argv[i];
        } else {
            return usage(("unexpected argument " + arg).c_str());
        }
    }
    if (file == nullptr) return usage("no replay file given");
    if (!haveDifficulty) return usage("--difficulty is required");
    if (!zx::readReplayFile(file)) {
        std::fprintf(stderr, "zx_replay: cannot read %s: %s\n", file, std::strerror(errno));
        return 2;
    }
    run.out = stdout;
    zx::playReplay(run);
    return 0;
}
