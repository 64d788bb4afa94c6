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
#include <fstream>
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

// The zx_replay arguments a golden's .args holds.
inline bool readArgs(const std::string& file, ReplayRun& run) {
    std::ifstream in(file);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        size_t left = words.size() - i - 1;
        if (w == "--difficulty" && left >= 1) {
            run.difficulty = std::stoi(words[++i]);
        } else if (w == "--practice" && left >= 3) {
            run.practice = true;
            run.practiceStage = std::stoi(words[++i]);
            run.practiceLevel = std::stoi(words[++i]);
            run.practiceWeapon = std::stoi(words[++i]);
        } else if (w == "--frames" && left >= 1) {
            run.frameLimit = std::stoi(words[++i]);
        } else if (w == "--hash-every" && left >= 1) {
            ++i;
        } else {
            return false;
        }
    }
    return true;
}

inline std::vector<Golden> stageClearGoldens() {
    std::vector<Golden> goldens;
    for (const auto& e : std::filesystem::directory_iterator(ZX_BENCH_DATA)) {
        std::string name = e.path().stem().string();
        int stage = 0;
        char rest = 0;
        if (e.path().extension() != ".args" || std::sscanf(name.c_str(), "stage%d_clear_%c", &stage, &rest) != 2) continue;
        Golden g{name, stage, {}};
        if (!readArgs(e.path().string(), g.run)) {
            std::fprintf(stderr, "%s: arguments not understood\n", e.path().c_str());
            continue;
        }
        goldens.push_back(g);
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
    if (!readReplayFile((std::string(ZX_BENCH_DATA) + "/" + g.name + ".dat").c_str())) {
        std::fprintf(stderr, "cannot read the replay of %s\n", g.name.c_str());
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

}  // namespace zx::bench
