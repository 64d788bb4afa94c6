// zx_replay FILE --difficulty N [--practice STAGE LEVEL WEAPON] [--hash-every FRAMES] [--frames N]
//           [--verify EXPECTED]
//
// Plays a replay file headless at full speed through the game's own code and render pass, and
// prints what each stage came to: a way to check a replay, to see its score, and to find the first
// frame where a replay parts from a stored run.
#include "app/records.h"
#include "play/replay_run.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

int usage(const std::string& message) {
    std::fprintf(stderr, "zx_replay: %s\n%s", message.c_str(), zx::REPLAY_USAGE);
    return 2;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "zx_replay: %s\n", message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    zx::ReplayArgs args = zx::parseReplayArgs(std::vector<std::string>(argv + 1, argv + argc));
    if (args.help) {
        std::fputs(zx::REPLAY_USAGE, stdout);
        return 0;
    }
    if (args.version) {
        std::printf("zx_replay %s\n", ZX_VERSION);
        return 0;
    }
    if (!args.error.empty()) return usage(args.error);

    zx::HashSeries expected;
    if (!args.verify.empty()) {
        std::string report;
        std::string why = zx::readWholeFile(args.verify.c_str(), report);
        if (!why.empty()) return fail("cannot read " + args.verify + ": " + why);
        expected = zx::readHashSeries(report);
        if (expected.empty()) return fail(args.verify + " holds no hash lines to verify against");
        // Hashes taken where the stored run took them, unless asked for otherwise.
        if (!args.hashEveryGiven) {
            args.run.hashEvery = expected.front().first;
            args.run.printHashes = false;
        }
    }
    std::string why = zx::readReplayFile(args.file.c_str());
    if (!why.empty()) return fail("cannot read " + args.file + ": " + why);

    args.run.out = stdout;
    zx::ReplayOutcome outcome = zx::playReplay(args.run);
    if (args.verify.empty()) return 0;
    std::string difference = zx::firstDifference(expected, outcome.hashes);
    if (difference.empty()) {
        std::puts("verified");
        return 0;
    }
    std::printf("differs at %s\n", difference.c_str());
    return 1;
}
