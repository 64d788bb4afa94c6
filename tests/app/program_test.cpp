/*
 * Drives runProgram from start to end against the headless platform, and checks how each way of
 * starting and stopping shows up in the platform's counters and the world's flags. Each fixture
 * test starts from a fresh world with file checks turned off. Frame hooks and a window close at a
 * set frame stand in for a player, so runProgram returns on its own. The last test does not use
 * the fixture, so its run meets the data folder check.
 */
#include "app/program.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "scratch_folder.h"
#include "test_support.h"
#include "world/game_values.h"
#include "world/input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zx {
namespace {

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshWorld();
        // Turned off so the fixture tests run in any folder; the data folder test below skips this
        // fixture and so gets the check.
        headless::setRequireFiles(false);
    }
};

TEST_F(ProgramTest, KitFailureEndsBeforeLoadingAnything) {
    headless::setStartFails(true);
    // A kit that fails to start returns -1 before anything loads, and the kit is never ended
    // because it never started.
    EXPECT_EQ(runProgram(), -1);
    EXPECT_EQ(headless::loadCalls(), 0);
    EXPECT_EQ(headless::endKitCalls(), 0);
}

TEST_F(ProgramTest, EscapeEndsTheProgramCleanly) {
    headless::setFrameHook([](int frame) {
        // Escape on frame 5 must end the loop and still run the full teardown: the kit ended once,
        // images freed once, none left live.
        if (frame == 5) headless::setKey(KEY_ESCAPE, true);
    });
    EXPECT_EQ(runProgram(), 0);
    EXPECT_EQ(escapeRequested, 1);
    EXPECT_EQ(headless::endKitCalls(), 1);
    EXPECT_EQ(headless::freeAllImagesCalls(), 1);
    EXPECT_EQ(headless::liveImages(), 0);
}

TEST_F(ProgramTest, ClosingTheWindowEndsTheProgramCleanly) {
    headless::closeWindowAtFrame(4);
    EXPECT_EQ(runProgram(), 0);
    EXPECT_EQ(windowClosed, 1);
    // Exactly 4 frames pumped shows the loop stops on the frame the window closes, with no extra
    // frame after it.
    EXPECT_EQ(headless::framesPumped(), 4);
    EXPECT_EQ(headless::endKitCalls(), 1);
}

TEST_F(ProgramTest, SoundOffSkipsFreeingSounds) {
    soundEnabled = 0;
    headless::closeWindowAtFrame(2);
    runProgram();
    EXPECT_EQ(headless::freeAllSoundsCalls(), 0);
}

TEST_F(ProgramTest, ButtonsHeldAtStartUpSetTheLatches) {
    // Fire and left are held before the first frame; only their two latches are set, and the other
    // three stay 0.
    headless::setPad(INPUT_FIRE | INPUT_LEFT);
    headless::closeWindowAtFrame(1);
    runProgram();
    EXPECT_EQ(confirmLatch, 1);
    EXPECT_EQ(leftLatch, 1);
    EXPECT_EQ(rightLatch, 0);
    EXPECT_EQ(upLatch, 0);
    EXPECT_EQ(downLatch, 0);
}

// Without its data folder the game would be a black, silent window: it says so and ends instead.
TEST(ProgramStartTest, AMissingDataFolderIsToldAndEndsTheProgram) {
    test::freshWorld();
    test::ScratchFolder empty;
    testing::internal::CaptureStderr();
    EXPECT_EQ(runProgram(), EXIT_NO_DATA);
    std::string told = testing::internal::GetCapturedStderr();
    ASSERT_EQ(headless::errorsShown().size(), 1u);
    // The message must quote the full path of data under the current folder and point to make run,
    // both on standard error and in the shown error.
    std::string where = (std::filesystem::current_path() / "data").string();
    for (const std::string& text : {told, headless::errorsShown()[0]}) {
        EXPECT_NE(text.find("\"" + where + "\""), std::string::npos) << text;
        EXPECT_NE(text.find("make run"), std::string::npos) << text;
    }
    EXPECT_EQ(headless::loadCalls(), 0);
    EXPECT_EQ(headless::endKitCalls(), 0);

    // A data folder, even one missing files, lets the game start: those files are named as they fail.
    std::filesystem::create_directory("data");
    // Clears the first run's counters and shown errors, so the second run's empty error list is
    // its own.
    headless::reset();
    headless::closeWindowAtFrame(2);
    EXPECT_EQ(runProgram(), 0);
    EXPECT_TRUE(headless::errorsShown().empty());
}

}  // namespace
}  // namespace zx
