// The boss peaks of the golden replays: every golden in tests/data named stageN_clear_* (NAME.dat
// with its zx_replay arguments in NAME.args) is played to the frame of stage N's boss fight, while
// the boss lives, with the most objects on screen. A new stage's golden is measured by being there.
#pragma once

#include "busy_scene.h"

#include "app/records.h"
#include "gfx/sprites.h"
#include "platform/platform.h"
#include "play/game.h"
#include "play/replay_run.h"
#include "world/game_values.h"
#include "world/objects.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zx::bench {

struct Golden {
    std::string name;
    int32_t stage = 0;  // the stage it clears
    ReplayRun run;
};

inline int onScreen() {
    int n = 0;
    for (const ObjectList* l : {&bossList, &bossPartList, &enemyList, &enemyBulletList, &effectList, &debrisList}) {
        n += count(*l);
    }
    return n;
}

inline std::vector<Golden> stageClearGoldens() {
    std::vector<Golden> goldens;
    for (const auto& e : std::filesystem::directory_iterator(ZX_BENCH_DATA)) {
        std::string name = e.path().stem().string();
        int stage = 0;
        char rest = 0;
        if (e.path().extension() != ".args" || std::sscanf(name.c_str(), "stage%d_clear_%c", &stage, &rest) != 2) continue;
        std::string text;
        readWholeFile(e.path().c_str(), text);
        // Read as zx_replay reads them; the benchmarks need no hash series.
        std::vector<std::string> words{name + ".dat"};
        for (std::string& w : splitArgs(text)) words.push_back(w);
        ReplayArgs args = parseReplayArgs(words);
        if (!args.error.empty()) {
            std::fprintf(stderr, "%s: %s\n", e.path().c_str(), args.error.c_str());
            continue;
        }
        args.run.hashEvery = 0;
        goldens.push_back(Golden{name, stage, args.run});
    }
    std::sort(goldens.begin(), goldens.end(), [](const Golden& a, const Golden& b) { return a.name < b.name; });
    return goldens;
}

// Plays the golden from its start; `frameDone` hears of every frame played (counted from 1) and
// returns false to stop the game there.
inline void playGolden(const Golden& g, const std::function<bool(int32_t)>& frameDone) {
    struct Watch : GameWatch {
        const std::function<bool(int32_t)>& done;
        int32_t frames = 0;
        explicit Watch(const std::function<bool(int32_t)>& d) : done(d) {}
        void frameDone() override {
            if (stageEnded != 0 || done(++frames)) return;
            stageEnded = 1;
            stageNumber = 0;
            escapeRequested = 1;
        }
    } watch(frameDone);
    std::string why = readReplayFile((std::string(ZX_BENCH_DATA) + "/" + g.name + ".dat").c_str());
    if (!why.empty()) {
        std::fprintf(stderr, "cannot read the replay of %s: %s\n", g.name.c_str(), why.c_str());
        return;
    }
    soundEnabled = 0;
    ReplayRun run = g.run;
    run.watch = &watch;
    playReplay(run);
}

// Starts the kit in the middle of a game played without it, with the pictures the game has asked
// for: from here on its frames are drawn. False when the kit cannot start.
inline bool startDrawing() {
    useWindowedMode();
    if (startKit() == -1) return false;
    setScreenMode(SCREEN_W, SCREEN_H, 32, 60);
    setDrawTargetBack();
    loadSharedImages();
    loadedStage = 0;  // the stage's pictures were asked for while there was nothing to load them into
    loadStageImages(stageNumber);
    return true;
}

struct Peak {
    int32_t frame = 0;  // counted from the game's start
    int objects = 0;
};

// The busiest frame of the golden's boss fight in the stage it clears, while the boss lives.
inline Peak findPeak(const Golden& g) {
    Peak peak;
    playGolden(g, [&](int32_t frame) {
        if (stageNumber == g.stage && stagePhase < PHASE_PLAY && bossHpShown > 0) {
            int n = onScreen();
            if (n > peak.objects) peak = Peak{frame, n};
        }
        return stageNumber <= g.stage;
    });
    return peak;
}

// Each golden with a boss fight in the stage it clears, and its peak.
inline void forEachPeak(const std::function<void(const Golden&, Peak)>& each) {
    for (const Golden& g : stageClearGoldens()) {
        Peak peak = findPeak(g);
        if (peak.objects == 0) {
            std::fprintf(stderr, "%s: no boss fight in stage %d\n", g.name.c_str(), g.stage);
            continue;
        }
        each(g, peak);
    }
}

}  // namespace zx::bench
