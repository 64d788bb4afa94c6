// Playing a replay buffer back headless from start to end, as the replay tool and the golden
// replay tests do: the game's own code and render pass, with per-stage results and state hashes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

namespace zx {

struct ReplayRun {
    int difficulty = 1;
    bool practice = false;
    int practiceStage = 1, practiceLevel = 0, practiceWeapon = 0;
    int hashEvery = 0;          // 0: no hash series
    int32_t frameLimit = 0;     // 0: play to the end (or a safety limit far beyond any real game)
    std::FILE* out = nullptr;   // where the report lines go, or nullptr
};

struct StageOutcome {
    int32_t stage;
    const char* how;  // "cleared", "lost" or "abandoned"
    int32_t frames, score, energy;
};

struct ReplayOutcome {
    std::vector<StageOutcome> stages;
    const char* result;  // "game-over", "all-clear" or "abandoned"
    int32_t score;
    std::vector<std::pair<int32_t, uint64_t>> hashes;  // (frame, hash)
};

// Plays the replay buffer as it stands (see readReplayFile) and reports on it.
ReplayOutcome playReplay(const ReplayRun& run);

}  // namespace zx
