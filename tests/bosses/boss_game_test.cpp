// Stage 1's mid-boss and boss fought in a real practice game with the rocket part: both spawned
// early and shot down with the ship's own guns, the ship steered to their height and kept out of
// harm's way.
#include "bosses/bosses.h"
#include "platform/headless.h"
#include "play/game.h"
#include "player/ship.h"
#include "stage/timeline.h"
#include "test_support.h"
#include "world/game_values.h"
#include "world/input.h"
#include "world/objects.h"
#include "world/spawn.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

// One pixel in the position units that the objects and ship use.
constexpr int32_t PX = 1024;

// Returns the first boss-list object of the kind that has not yet finished, or nullptr when there
// is none.
const GameObject* findBoss(int32_t kind) {
    for (const GameObject* p = bossList.first; p != nullptr; p = p->next) {
        if (p->kind == kind && p->state != STATE_FINISHED) return p;
    }
    return nullptr;
}

// Fire held, and up or down toward the height at which the target's hit box lies.
int32_t steerToward(int32_t y) {
    // Within 4 pixels either way the ship only fires; beyond that it moves toward the target. A
    // larger y lies below, so it steers down.
    int32_t dy = y - ship().y;
    if (dy > 4 * PX) return INPUT_FIRE | INPUT_DOWN;
    if (dy < -4 * PX) return INPUT_FIRE | INPUT_UP;
    return INPUT_FIRE;
}

// Records the stage frame at which each event is first seen, with 0 meaning not yet, along with
// the score at the start and end of the boss fight.
struct Fight : GameWatch {
    void stageDone(int32_t stage) override {
        // Reads the stage number once stage 1 is done, so the test can check the game went on to
        // stage 2.
        if (stage == 1) stageAfter = stageNumber;
    }
    int32_t stageAfter = 0;
    int32_t secondFormAt = 0, wreckAt = 0, bodyAt = 0, bossPhaseAt = 0, brokenAt = 0, overAt = 0, clearedAt = 0;
    int32_t firstHpShown = 0;
    bool podSeen = false;
    int32_t scoreAtBody = -1, scoreAtOver = -1;
};

TEST(BossGameTest, Stage1MidBossAndBossFallToTheShipsGuns) {
    test::freshWorld();
    playMode = PLAY_PRACTICE;
    practiceWeapon = WEAPON_ROCKET;
    practiceLevel = 0;
    stageNumber = 1;
    difficulty = NORMAL;
    lastStage = 5;
    Fight f;
    headless::setFrameHook([&](int) {
        if (stageNumber != 1 || stageEnded != 0) return;
        // Held above zero on every frame, so the ship takes no contact damage and the fight runs
        // to its end.
        hurtTimer = 5;
        const int32_t now = stageFrame;
        if (now == 200) spawnObject(MID_BOSS, bossList, 380 * PX, 0, 512);
        const GameObject* mid = findBoss(MID_BOSS);
        const GameObject* second = findBoss(MID_BOSS_SECOND_FORM);
        const GameObject* body = findBoss(BOSS_BODY);
        if (second != nullptr && f.secondFormAt == 0) f.secondFormAt = now;
        // The body is spawned in the same frame the wreck appears, so the boss phase should begin
        // exactly one frame later.
        if (findBoss(RECEDING_WRECK) != nullptr && f.wreckAt == 0) {
            f.wreckAt = now;
            spawnObject(BOSS_BODY, bossList, -158 * PX, 496 * PX, 512);
            f.bodyAt = now;
            f.scoreAtBody = score;
        }
        if (stagePhase == PHASE_BOSS && f.bossPhaseAt == 0) {
            f.bossPhaseAt = now;
            f.firstHpShown = bossHpShown;
        }
        if (body != nullptr && body->partImage[2] == 1 && f.brokenAt == 0) f.brokenAt = now;
        f.podSeen = f.podSeen || findBoss(stage1::POD) != nullptr;
        if (stagePhase == PHASE_OVER && f.overAt == 0) {
            f.overAt = now;
            f.scoreAtOver = score;
        }
        // About 600 frames into the clear, the window is closed on the next pumped frame, which
        // ends runGame.
        if (stageClearTimer > 600 && f.clearedAt == 0) {
            f.clearedAt = now;
            headless::closeWindowAtFrame(headless::framesPumped() + 1);
        }
        int32_t pad = INPUT_FIRE;
        // Later targets override earlier ones, so an active body takes priority over either
        // mid-boss form.
        if (mid != nullptr) pad = steerToward(mid->y + 15 * PX);
        if (second != nullptr) pad = steerToward(second->y);
        if (body != nullptr && body->state == STATE_ACTIVE) pad = steerToward(body->y + 36 * PX);
        headless::setPad(pad);
    });
    // A cap in case the fight never ends.
    headless::closeWindowAtFrame(30000);
    runGame(&f);
    // Clears the hook so it cannot run in any later game.
    headless::setFrameHook(nullptr);

    EXPECT_GT(f.secondFormAt, 200);
    EXPECT_GT(f.wreckAt, f.secondFormAt);
    EXPECT_EQ(f.bossPhaseAt, f.bodyAt + 1);
    EXPECT_EQ(f.firstHpShown, 50000);
    EXPECT_GT(f.brokenAt, f.bossPhaseAt);
    EXPECT_TRUE(f.podSeen);
    EXPECT_GT(f.overAt, f.brokenAt);
    EXPECT_GT(f.clearedAt, f.overAt);
    // Nothing scores during the fight or after it.
    EXPECT_EQ(f.scoreAtOver, f.scoreAtBody);
    EXPECT_EQ(f.stageAfter, 2);
}

}  // namespace
}  // namespace zx
