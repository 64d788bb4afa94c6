// The busiest moment of stage 1's boss fight, reached by playing the golden replay that clears the
// stage: the frame of the fight, while the boss lives, with the most objects on screen.
#pragma once

#include "busy_scene.h"

#include "app/records.h"
#include "bosses/bosses.h"
#include "play/game.h"
#include "stage/timeline.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/objects.h"
#include "world/random.h"

#include <cstdio>
#include <cstdlib>

namespace zx::bench {

inline int onScreen() {
    int n = 0;
    for (const ObjectList* l : {&bossList, &bossPartList, &enemyList, &enemyBulletList, &effectList, &debrisList}) {
        n += count(*l);
    }
    return n;
}

// Stage 1 on NORMAL as the replay plays it, `frames` frames in.
inline void replayStage1To(int32_t frames) {
    buildTrigTables();
    soundEnabled = 0;
    srand(1);
    if (!readReplayFile(ZX_BENCH_DATA "/stage1_clear_normal.dat").empty()) {
        std::fprintf(stderr, "cannot read the stage-1 replay\n");
        std::exit(1);
    }
    playMode = PLAY_REPLAY;
    difficulty = NORMAL;
    stageNumber = 1;
    resetGame();
    startStage();
    for (int32_t i = 0; i < frames && stageEnded == 0; ++i) runFrame();
}

// Frames from the stage's start to the busiest frame of the fight while the boss lives, and how
// many objects it holds.
inline int32_t busiestBossFrame(int* objects) {
    replayStage1To(0);
    int32_t best = 0, frame = 0;
    *objects = 0;
    while (stageEnded == 0 && stageClearTimer == 0) {
        runFrame();
        ++frame;
        if (stagePhase >= PHASE_PLAY || bossHpShown <= 0) continue;
        int n = onScreen();
        if (n > *objects) {
            *objects = n;
            best = frame;
        }
    }
    return best;
}

}  // namespace zx::bench
