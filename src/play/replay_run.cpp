#include "play/replay_run.h"

#include "bosses/bosses.h"
#include "play/game.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/objects.h"
#include "world/state.h"

#include <cinttypes>

namespace zx {

namespace {

// A game that never ends (a ship that survives with no input) is cut off here.
constexpr int32_t FRAME_LIMIT = 3000000;

struct ReportingWatch : GameWatch {
    const ReplayRun& run;
    ReplayOutcome& outcome;
    int32_t frame = 0;
    int32_t stageFrames = 0;

    ReportingWatch(const ReplayRun& r, ReplayOutcome& o) : run(r), outcome(o) {}

    void frameDone() override {
        ++frame;
        ++stageFrames;
        if (run.hashEvery > 0 && frame % run.hashEvery == 0) {
            uint64_t h = stateHash();
            outcome.hashes.emplace_back(frame, h);
            if (run.out) std::fprintf(run.out, "hash %d %016" PRIx64 "\n", frame, h);
        }
        if (frame >= (run.frameLimit > 0 ? run.frameLimit : FRAME_LIMIT)) {
            stageEnded = 1;
            stageNumber = 0;
            escapeRequested = 1;
        }
    }

    void stageDone(int32_t stage) override {
        const char* how = stageCleared() ? "cleared" : gameResult == RESULT_GAME_OVER ? "lost" : "abandoned";
        StageOutcome s{stage, how, stageFrames, score, ship().hp};
        outcome.stages.push_back(s);
        if (run.out) {
            std::fprintf(run.out, "stage %d %s frames=%d score=%d energy=%d\n", s.stage, s.how, s.frames, s.score,
                         s.energy);
        }
        stageFrames = 0;
    }
};

}  // namespace

ReplayOutcome playReplay(const ReplayRun& run) {
    ReplayOutcome outcome;
    buildTrigTables();
    windowClosed = 0;
    escapeRequested = 0;
    quitAll = 0;
    difficulty = run.difficulty;
    playMode = PLAY_REPLAY;
    replayingPractice = run.practice;
    practiceLevel = run.practiceLevel;
    practiceWeapon = static_cast<int16_t>(run.practiceWeapon);
    stageNumber = run.practice ? run.practiceStage : 1;

    ReportingWatch watch(run, outcome);
    playOneGame(&watch);
    replayingPractice = false;

    outcome.result = gameResult == RESULT_ALL_CLEAR ? "all-clear" : gameResult == RESULT_GAME_OVER ? "game-over" : "abandoned";
    outcome.score = score;
    if (run.out) std::fprintf(run.out, "result %s score=%d\n", outcome.result, outcome.score);
    return outcome;
}

}  // namespace zx
