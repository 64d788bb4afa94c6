// Playing a replay buffer back headless from start to end, as the replay tool, the golden replay
// tests and the soak run do: the game's own code and render pass, with per-stage results and state
// hashes. The command line of the replay tool is read here too, so that a golden replay's argument
// file means what it means to the tool.
#pragma once

#include "play/game.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace zx {

struct ReplayRun {
    int difficulty = 1;
    bool practice = false;
    int practiceStage = 1, practiceLevel = 0, practiceWeapon = 0;
    int hashEvery = 0;          // 0: no hash series
    bool printHashes = true;    // with out: the hash lines too
    int32_t frameLimit = 0;     // 0: play until the game ends or its replay buffer is used up
    std::FILE* out = nullptr;   // where the report lines go, or nullptr
    GameWatch* watch = nullptr; // told of every frame and stage after the report, or nullptr
};

using HashSeries = std::vector<std::pair<int32_t, uint64_t>>;  // (frame, hash)

struct StageOutcome {
    int32_t stage;
    // "cleared", "lost", "abandoned", or "ended": the run stopped in it (its replay buffer used up,
    // or the frame limit reached).
    const char* how;
    int32_t frames, score, energy;
};

struct ReplayOutcome {
    std::vector<StageOutcome> stages;
    const char* result;  // "game-over", "all-clear" or "abandoned"
    int32_t score;
    int32_t frames;
    HashSeries hashes;
};

// Plays the replay buffer as it stands (see readReplayFile) and reports on it.
ReplayOutcome playReplay(const ReplayRun& run);

// The replay tool's command line, read.
struct ReplayArgs {
    ReplayRun run;
    std::string file;    // the replay file ("" when none was given)
    std::string verify;  // --verify: the file of the expected report
    bool hashEveryGiven = false;
    bool help = false, version = false;
    std::string error;   // "" when the arguments are good
};
ReplayArgs parseReplayArgs(const std::vector<std::string>& args);
// The arguments of one line, split at white space.
std::vector<std::string> splitArgs(const std::string& line);
constexpr const char* REPLAY_USAGE =
    "usage: zx_replay FILE --difficulty N [--practice STAGE LEVEL WEAPON] [--hash-every FRAMES]\n"
    "                 [--frames N] [--verify EXPECTED]\n"
    "       zx_replay --help | --version\n"
    "Plays a replay file headless and prints one line per stage (cleared, lost, abandoned, or ended:\n"
    "the replay ran out), then the result.\n"
    "  --difficulty N   0 EASY, 1 NORMAL, 2 HARD, 3 SUPER HARD\n"
    "  --practice S L W a practice game from stage S (1-6), level L (0-100), weapon W (0-4)\n"
    "  --hash-every F   print the state hash every F frames\n"
    "  --frames N       stop after N frames; the stage in progress ends there\n"
    "  --verify FILE    compare the hash series with FILE (a report with hash lines): prints\n"
    "                   \"verified\", or the first frame whose hash differs and exits 1\n"
    "Exit code: 0 the replay ran (and verified), 1 it differs, 2 bad arguments or an unreadable file.\n";

// The hash lines ("hash FRAME HEX") of a report.
HashSeries readHashSeries(const std::string& report);
// "" when the two series agree, else the first frame where they part, and how.
std::string firstDifference(const HashSeries& expected, const HashSeries& got);

}  // namespace zx
