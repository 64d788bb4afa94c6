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

#include <gtest/gtest.h>

#include <functional>
#include <string>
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

// Fire held while the clock lies in [from, to].
inline std::function<int(int32_t)> fireBetween(int32_t from, int32_t to) {
    return [from, to](int32_t clock) { return clock >= from && clock <= to ? INPUT_FIRE : 0; };
}

}  // namespace zx::test
