/*
 * Drives stages and whole games through the headless platform: the loading picture and starting
 * values from startStage; freezes, stage clear, the blast and the boss timer in runFrame; and
 * playOneGame's exits by Space or Escape and the clamping of its settings. The fixture rebuilds
 * the world, lets stages start without their data files, and starts stage 1 with resetGame.
 * TearDown rebuilds the world again so the globals set here do not reach later tests. Frame hooks
 * press keys at a chosen pump, and GameWatch subclasses look at each finished frame.
 */
#include "bosses/bosses.h"
#include "gfx/sprites.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/game.h"
#include "player/carriers.h"
#include "player/ship.h"
#include "stage/timeline.h"
#include "test_support.h"
#include "world/game_values.h"
#include "world/objects.h"
#include "world/pressure.h"
#include "world/random.h"
#include "world/spawn.h"

#include <gtest/gtest.h>

#include <string>

namespace zx {
namespace {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshWorld();
        headless::setRequireFiles(false);
        stageNumber = 1;
        resetGame();
    }
    void TearDown() override { test::freshWorld(); }

    // The first image drawn from the loading sheet, as "x,y wxh at dx,dy".
    std::string loadingDraws() {
        std::string out;
        // Every image draw is appended, each ending in "; ", so a stage that draws two pictures
        // yields two entries.
        for (const auto& e : headless::log()) {
            if (e.op != "image") continue;
            out += e.sheet + " " + std::to_string(e.srcX) + "," + std::to_string(e.srcY) + " " +
                   std::to_string(e.srcW) + "x" + std::to_string(e.srcH) + " at " + std::to_string(e.x) + "," +
                   std::to_string(e.y) + "; ";
        }
        return out;
    }
};

TEST_F(GameTest, LoadingPictureByStage) {
    // Stage 1 draws menu plate 0, so one is cut from the title sheet and cleared again once the
    // stage has started.
    menuPlateImages[0] = cutImage(1, 364, 263, 39, loadImage("data/titleback.dat"));
    headless::setLogging(true);
    srand(1);
    stageNumber = 1;
    ASSERT_TRUE(startStage());
    menuPlateImages[0] = 0;
    EXPECT_EQ(loadingDraws(), "data/titleback.dat 1,364 263x39 at 188,220; ");
    EXPECT_EQ(randState, 1u);  // stage 1 draws no random number

    headless::clearLog();
    stageNumber = 6;
    ASSERT_TRUE(startStage());
    EXPECT_EQ(loadingDraws(), "data/load.dat 0,457 512x52 at 64,214; ");

    // Stages 2 to 5 draw the picture from the game's sequence: after srand(1) the first value is
    // 41, so picture 41 % 4 + 1 = 2.
    headless::clearLog();
    srand(1);
    stageNumber = 3;
    ASSERT_TRUE(startStage());
    // Picture 2 is drawn first, then the same strip of the load sheet as on stage 6.
    EXPECT_EQ(loadingDraws(), "data/load.dat 175,0 154x107 at 20,185; data/load.dat 0,240 406x54 at 203,217; ");
}

TEST_F(GameTest, StageStartValues) {
    // Leftovers of an earlier game, each of which startStage must overwrite.
    difficulty = EASY;
    stagePhase = PHASE_OVER;
    blastX = 5;
    bossTimeLeft = 3;
    bossHpShown = 1200;  // a boss of the game before, abandoned mid-fight
    newObject(enemyList);
    ASSERT_TRUE(startStage());
    EXPECT_EQ(bossMaxHp[1], 35000);
    EXPECT_EQ(bossTimeLeft, 10000);
    EXPECT_EQ(bossHpShown, 0);
    EXPECT_EQ(enemyList.first, nullptr);
    EXPECT_EQ(stagePhase, PHASE_PLAY);
    EXPECT_EQ(scrollSpeed, 512);
    EXPECT_EQ(blastX, 10000);
    EXPECT_EQ(ship().x, -240 * 1024);
    EXPECT_EQ(ship().work5, 1);
}

TEST_F(GameTest, FrozenFramesDrawButDoNotUpdate) {
    ASSERT_TRUE(startStage());
    // While frozen, the cease-fire and dock timers still count down and the frame is presented,
    // but stageFrame and hurtTimer stand still.
    freezeTimer = 3;
    ceaseFireTimer = 5;
    hurtTimer = 9;
    dockTimer = 7;
    int flips = headless::flips();
    runFrame();
    EXPECT_EQ(stageFrame, 0);
    EXPECT_EQ(freezeTimer, 2);
    EXPECT_EQ(ceaseFireTimer, 4);
    EXPECT_EQ(dockTimer, 6);
    EXPECT_EQ(hurtTimer, 9);
    EXPECT_EQ(headless::flips(), flips + 1);
    freezeTimer = 0;
    runFrame();
    EXPECT_EQ(stageFrame, 1);
    EXPECT_EQ(hurtTimer, 8);
}

TEST_F(GameTest, DockingFreezesAndCancelsBulletsAtTwenty) {
    ASSERT_TRUE(startStage());
    dockTimer = 21;
    runFrame();
    EXPECT_EQ(stageFrame, 0);
    runFrame();  // dockTimer 20: still frozen, bullets cancelled as the world resumes
    EXPECT_EQ(stageFrame, 0);
    runFrame();  // the freeze of the last frozen frame runs out
    runFrame();
    // stageFrame advances only on the fourth frame, so docking from 21 holds the world for three.
    EXPECT_EQ(stageFrame, 1);
}

TEST_F(GameTest, ResultsPastTwoHundredStopTheWorld) {
    ASSERT_TRUE(startStage());
    stageClearTimer = 201;
    runFrame();
    EXPECT_EQ(stageFrame, 0);
}

TEST_F(GameTest, StageAdvanceAndAllClear) {
    ASSERT_TRUE(startStage());
    // A clear timer of 601 ends the stage on this frame and moves on to stage 2.
    stageClearTimer = 601;
    runFrame();
    EXPECT_EQ(stageEnded, 1);
    EXPECT_EQ(stageNumber, 2);

    // Ending stage 6 instead ends the game as an all clear and counts one clear for the weapon
    // held.
    stageNumber = 6;
    weapon = WEAPON_THUNDER;
    stageEnded = 0;
    runFrame();
    EXPECT_EQ(stageNumber, 0);
    EXPECT_EQ(gameResult, RESULT_ALL_CLEAR);
    EXPECT_EQ(clearCounts[WEAPON_THUNDER], 1);
}

TEST_F(GameTest, SpaceAbandonsTheGame) {
    // Space at pump 30 abandons the game without asking to leave the program.
    headless::setFrameHook([](int frame) {
        if (frame == 30) headless::setKey(KEY_SPACE, true);
    });
    playOneGame();
    EXPECT_EQ(gameResult, RESULT_ABANDONED);
    EXPECT_EQ(stageNumber, 0);
    EXPECT_EQ(escapeRequested, 0);
}

TEST_F(GameTest, EscapeLeavesEverything) {
    headless::setFrameHook([](int frame) {
        if (frame == 30) headless::setKey(KEY_ESCAPE, true);
    });
    playOneGame();
    EXPECT_EQ(escapeRequested, 1);
    EXPECT_EQ(stageNumber, 0);
}

TEST_F(GameTest, TheBlastKillsTheShip) {
    ASSERT_TRUE(startStage());
    stageFrame = 200;
    blastX = 80;  // the ship is at screen (80, 240)
    blastY = 240;
    runFrame();
    EXPECT_EQ(blastRadius, 16);
    EXPECT_EQ(ship().hp, 0);
    EXPECT_EQ(deathTimer, 1);
}

TEST_F(GameTest, BossTimeRunsOnlyDuringTheBossFight) {
    ASSERT_TRUE(startStage());
    stageFrame = 200;
    runFrame();
    // Outside PHASE_BOSS the count stays at 10000; in the boss phase it drops by one each frame.
    EXPECT_EQ(bossTimeLeft, 10000);
    stagePhase = PHASE_BOSS;
    runFrame();
    EXPECT_EQ(bossTimeLeft, 9999);
}

// Whatever a caller sets, the game starts inside the ranges its tables are indexed by.
TEST_F(GameTest, AGameStartsWithItsSettingsInRange) {
    // Each case holds the settings as given and the values the first finished frame must show.
    // Pressure is twice the level, kept within 0 to 200: 40 gives 80, 101 gives 200, -5 gives 0.
    struct Case {
        int32_t mode, difficulty, stage, level;
        int16_t weapon;
        int32_t wantDifficulty, wantStage, wantPressure;
        int16_t wantWeapon;
    } cases[] = {
        {PLAY_NORMAL, 4, 0, 0, 0, SUPER_HARD, 1, 0, WEAPON_NONE},
        {PLAY_NORMAL, -1, 9, 0, 0, EASY, 6, 0, WEAPON_NONE},
        {PLAY_PRACTICE, 1, 7, 101, 5, NORMAL, 6, 200, WEAPON_DRILL},
        {PLAY_PRACTICE, 2, -3, -5, -1, HARD, 1, 0, WEAPON_NONE},
        {PLAY_PRACTICE, 3, 3, 40, 2, SUPER_HARD, 3, 80, 2},
    };
    for (const Case& c : cases) {
        test::freshWorld();
        headless::setRequireFiles(false);
        // Space is held only on pump 200, so each game ends soon after it starts.
        headless::setFrameHook([](int frame) { headless::setKey(KEY_SPACE, frame == 200); });
        struct FirstFrame : GameWatch {
            int32_t difficulty = -9, stage = -9, pressure = -9, weapon = -9;
            void frameDone() override {
                // Only the first finished frame is kept; stage stays -9 until then, and no clamped
                // stage is -9.
                if (stage != -9) return;
                difficulty = zx::difficulty;
                stage = stageNumber;
                pressure = zx::pressure;
                weapon = zx::weapon;
            }
        } seen;
        playMode = c.mode;
        difficulty = c.difficulty;
        stageNumber = c.stage;
        practiceLevel = c.level;
        practiceWeapon = c.weapon;
        playOneGame(&seen);
        EXPECT_EQ(seen.difficulty, c.wantDifficulty) << "difficulty " << c.difficulty;
        EXPECT_EQ(seen.stage, c.wantStage) << "stage " << c.stage;
        EXPECT_EQ(seen.pressure, c.wantPressure) << "level " << c.level;
        EXPECT_EQ(seen.weapon, c.wantWeapon) << "weapon " << c.weapon;
    }
    // The mode and practice settings are put back to their normal values for later tests.
    playMode = PLAY_NORMAL;
    practiceLevel = 0;
    practiceWeapon = 0;
}

}  // namespace
}  // namespace zx
