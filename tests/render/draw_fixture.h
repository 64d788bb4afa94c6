// Stage 1 under way past its start sign, with a test sheet whose cuts can be told apart in the draw
// log. Fixtures add their own set-up, then turn logging on.
#pragma once

#include "platform/headless.h"
#include "platform/platform.h"
#include "play/game.h"
#include "player/ship.h"
#include "stage/timeline.h"
#include "test_support.h"
#include "world/game_values.h"

#include <gtest/gtest.h>

#include <vector>

namespace zx::test {

class DrawTest : public ::testing::Test {
protected:
    ImageHandle sheet = 0;

    void SetUp() override {
        freshWorld();
        headless::setRequireFiles(false);
        sheet = loadImage("data/test.dat");
        stageNumber = 1;
        difficulty = NORMAL;
        resetGame();
    }

    // The stage start that follows resetGame; a fixture may put steps of its own between the two.
    static void stageUnderWay() {
        startStageState();
        stageFrame = 400;  // past the stage-start sign
    }

    // A cut whose source x marks it in the log.
    ImageHandle marked(int id) { return cutImage(id, 0, 10, 10, sheet); }

    static std::vector<headless::LogEntry> drawsOf(int id) {
        std::vector<headless::LogEntry> out;
        for (const auto& e : headless::log())
            if (e.sheet == "data/test.dat" && e.srcX == id) out.push_back(e);
        return out;
    }
};

}  // namespace zx::test
