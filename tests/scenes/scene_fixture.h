// Runs one scene under the headless platform with its input scripted by the scene's own clock,
// and keeps what every frame drew and played.
#pragma once

#include "app/program.h"
#include "audio/music.h"
#include "gfx/layout.h"
#include "gfx/sprites.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "stage/timeline.h"
#include "world/game_values.h"
#include "world/input.h"
#include "player/ship.h"
#include "test_support.h"
#include "world/random.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zx::test {

struct SceneFrame {
    int32_t clock;  // stageFrame at the frame's end
    std::vector<headless::LogEntry> log;

    bool drew(Sheet sheet) const { return find("image", sheet) != nullptr || find("rotated", sheet) != nullptr; }
    const headless::LogEntry* find(const char* op, Sheet sheet) const {
        for (const headless::LogEntry& e : log) {
            if (e.op == op && e.sheet == sheetPath(sheet)) return &e;
        }
        return nullptr;
    }
    bool sounded(const char* op, const std::string& path) const {
        for (const headless::LogEntry& e : log) {
            if (e.op == op && e.sheet == path) return true;
        }
        return false;
    }
    // A black box over the whole screen.
    bool black() const {
        for (const headless::LogEntry& e : log) {
            if (e.op == "box" && e.filled && e.colour == 0 && e.x == 0 && e.y == 0 && e.x2 == SCREEN_W && e.y2 == SCREEN_H)
                return true;
        }
        return false;
    }
    // Black all over: a black box, or the 40 stripes of the wipe at their full width.
    bool blackedOut() const {
        int stripes = 0;
        for (const headless::LogEntry& e : log) {
            if (e.op == "box" && e.filled && e.colour == 0 && e.x2 - e.x == 16 && e.y2 - e.y == SCREEN_H) ++stripes;
        }
        return black() || stripes == 40;
    }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        freshWorld();
        headless::setRequireFiles(false);
        loadSharedImages();
        loadSoundBank();
        headless::setLogging(true);
    }
    void TearDown() override { loadedStage = 0; }

    // Runs the scene. input(clock) is the pad the scene reads after a frame that ended with
    // stageFrame at clock; the scene is stopped with Escape after `limit` frames.
    std::vector<SceneFrame> run(void (*scene)(), const std::function<int(int32_t)>& input = nullptr,
                                int limit = 5000) {
        static std::vector<SceneFrame>* seen = nullptr;
        static const std::function<int(int32_t)>* pad = nullptr;
        static int stopAt = 0;
        std::vector<SceneFrame> frames;
        seen = &frames;
        pad = &input;
        stopAt = limit;
        headless::clearLog();
        headless::setFrameHook([](int n) {
            seen->push_back({stageFrame, headless::log()});
            headless::clearLog();
            headless::setPad(*pad ? (*pad)(stageFrame) : 0);
            headless::setKey(KEY_ESCAPE, n >= stopAt);
        });
        int imagesBefore = headless::liveImages();
        scene();
        headless::setFrameHook(nullptr);
        EXPECT_EQ(headless::liveImages(), imagesBefore) << "the scene frees what it loaded";
        return frames;
    }
};

// The places where the ending's storm restarted an explosion, in the order of its draws: a restart
// on an even frame of the first half up to the fortress's fall shows its first cell for the first
// time on the next frame. Frames are taken by their clock, so a run may hold frames of other scenes.
inline std::vector<std::pair<int, int>> stormRestarts(const std::vector<SceneFrame>& endingFrames) {
    std::vector<std::pair<int, int>> places;
    for (const SceneFrame& f : endingFrames) {
        const int32_t a = f.clock - 1;  // the first half's clock while the frame was drawn
        if (a < 51 || a > 201 || a % 2 == 0) continue;
        for (const headless::LogEntry& e : f.log) {
            bool storm = e.sheet == sheetPath(Sheet::baku8) || e.sheet == sheetPath(Sheet::baku9);
            if (e.op == "rotated" && storm && e.srcX == 0 && e.srcY == 0) places.emplace_back(e.x, e.y);
        }
    }
    return places;
}

// The storm's places must be the generator's draws from `from`, x then y for each restart; returns
// the generator's state after them (and leaves the generator there).
inline uint32_t expectStormDrawnFrom(uint32_t from, const std::vector<std::pair<int, int>>& places) {
    randState = from;
    for (size_t i = 0; i < places.size(); ++i) {
        int32_t x = rand() % 220 + 216;
        int32_t y = rand() % 150 + 142;
        if (places[i] != std::pair{x, y}) {
            ADD_FAILURE() << "restart " << i << " of the storm at (" << places[i].first << ", " << places[i].second
                          << "), drawn (" << x << ", " << y << ")";
            break;
        }
    }
    return randState;
}

// Fire held while the clock lies in [from, to].
inline std::function<int(int32_t)> fireBetween(int32_t from, int32_t to) {
    return [from, to](int32_t clock) { return clock >= from && clock <= to ? INPUT_FIRE : 0; };
}

}  // namespace zx::test
