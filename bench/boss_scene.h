// The busiest moment of a stage's boss fight, reached by playing the golden replay that clears the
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
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zx::bench {

inline int onScreen() {
    int n = 0;
    for (const ObjectList* l : {&bossList, &bossPartList, &enemyList, &enemyBulletList, &effectList, &debrisList}) {
        n += count(*l);
    }
    return n;
}

// A golden replay that clears a stage: tests/data/stageN_clear_*.dat with the zx_replay arguments
// of its .args file.
struct StageGolden {
    std::string file;
    int32_t stage = 1;
    int32_t difficulty = NORMAL;
    bool practice = false;
    int32_t level = 0, weapon = 0;
};

// Every stageN_clear_* golden, by name.
inline std::vector<StageGolden> stageGoldens() {
    std::vector<StageGolden> out;
    for (const auto& entry : std::filesystem::directory_iterator(ZX_BENCH_DATA)) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() != ".args" || name.rfind("stage", 0) != 0 ||
            name.find("_clear_") == std::string::npos) {
            continue;
        }
        StageGolden g;
        g.file = entry.path().parent_path().string() + "/" + name + ".dat";
        g.stage = std::atoi(name.c_str() + 5);
        std::ifstream args(entry.path());
        for (std::string word; args >> word;) {
            if (word == "--difficulty") args >> g.difficulty;
            if (word == "--practice") {
                g.practice = true;
                args >> g.stage >> g.level >> g.weapon;
            }
        }
        out.push_back(g);
    }
    std::sort(out.begin(), out.end(), [](const StageGolden& a, const StageGolden& b) { return a.file < b.file; });
    return out;
}

// The golden's stage as the replay plays it, `frames` frames in.
inline void replayStageTo(const StageGolden& g, int32_t frames) {
    buildTrigTables();
    soundEnabled = 0;
    srand(1);
    if (!readReplayFile(g.file.c_str()).empty()) {
        std::fprintf(stderr, "cannot read %s\n", g.file.c_str());
        std::exit(1);
    }
    playMode = PLAY_REPLAY;
    replayingPractice = g.practice;
    practiceLevel = g.level;
    practiceWeapon = static_cast<int16_t>(g.weapon);
    difficulty = g.difficulty;
    stageNumber = g.stage;
    resetGame();
    startStage();
    for (int32_t i = 0; i < frames && stageEnded == 0; ++i) runFrame();
}

// Frames from the stage's start to the busiest frame of the fight while the boss lives, and how
// many objects it holds.
inline int32_t busiestBossFrame(const StageGolden& g, int* objects) {
    replayStageTo(g, 0);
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
