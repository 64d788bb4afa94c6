/*
 * Tests the list-wide duties of bulletManager rather than single kinds. These are: cancelling on a
 * clearing event, on a thunder bomb or under planted player shots; the fade of a cancelled bullet;
 * hits on the ship and the protection that follows; removal beyond the screen margin; and removal
 * when a parent goes. Each test sets the global timers or shot-table rows that trigger a duty,
 * runs passes, and checks animFrame against BULLET_CANCELLED, ship().hp or list membership. SetUp
 * runs once per test, so tests that loop over cases reset the timers and lists themselves.
 */
#include "bullet_fixture.h"

#include "world/objects.h"

#include <utility>
#include <vector>

namespace zx::test {
namespace {

using BulletListTest = BulletTest;

// The ship's x in pixels after the fixture places it at its start. Bullets fired at or a few
// pixels off this x overlap the ship.
constexpr int32_t SHIP_X = -240;

// An animFrame at or above BULLET_CANCELLED marks a cancelled bullet. Both events, a running
// bulletCancelTimer and an active thunder bomb, spare the laser emitter, the laser guide and the
// beam block, and cancel every other kind in the table, the laser segments included.
TEST_F(BulletListTest, ClearingEventsCancelAllButTheLaserKindsAndTheBeamBlock) {
    struct Case {
        int32_t kind;
        bool cancelled;
    };
    const Case cases[] = {{NEEDLE, true},      {LASER_EMITTER, false}, {LASER_GUIDE, false}, {LASER, true},
                          {BEAM_BLOCK, false}, {BEAM_GUIDE, true},     {ANCHORED_ORB, true}};
    GameObject holder;  // the laser emitter rides on a parent
    holder.state = STATE_ACTIVE;
    for (int event = 0; event < 2; ++event) {
        std::vector<std::pair<GameObject*, bool>> bullets;
        for (const Case& c : cases) {
            GameObject* b = fire(c.kind, 100, 0);
            if (c.kind == LASER_EMITTER) b->parent = &holder;
            bullets.emplace_back(b, c.cancelled);
        }
        if (event == 0) {
            bulletCancelTimer = 1;
        } else {
            bombKind = WEAPON_THUNDER;
            bombEffectTimer = 1;
        }
        bulletManager();
        for (auto [b, cancelled] : bullets) {
            EXPECT_EQ(b->animFrame >= BULLET_CANCELLED, cancelled) << "kind " << b->kind << " event " << event;
        }
        enemyBulletList.clear();
        bulletCancelTimer = bombEffectTimer = bombKind = 0;
    }
}

// A bomb effect of another kind, here the rocket, leaves bullets uncancelled even with a long
// effect timer.
TEST_F(BulletListTest, OnlyTheThunderBombClears) {
    GameObject* b = fire(NEEDLE, 100, 0);
    bombKind = WEAPON_ROCKET;
    bombEffectTimer = 50;
    bulletManager();
    EXPECT_LT(b->animFrame, BULLET_CANCELLED);
}

// Fade steps fall on every fourth value of the bullet's own frame counter, so where frame stands
// at the cancel moves the last step. From 3 the bullet is gone on pass 29; from 0, on pass 32.
TEST_F(BulletListTest, CancelledTurnsHarmlessAndFadesForTwentyNineToThirtyTwoFrames) {
    // The frame count at the cancel decides when the fourth-frame steps fall.
    for (auto [frameAtCancel, passes] : {std::pair{3, 29}, {0, 32}}) {
        GameObject* b = fire(NEEDLE, 0, 0, 8, 512);
        bulletManager();
        b->frame = frameAtCancel;
        bulletCancelTimer = 1;
        EXPECT_EQ(passesUntilGone(b), passes) << frameAtCancel;
        bulletCancelTimer = 0;
    }

    // The cancelling pass zeroes hp, so the bullet can no longer hurt the ship. It also sets
    // hitHalfW to 5 and scale and animSteps to 15, and leaves the bullet ACTIVE.
    GameObject* b = fire(NEEDLE, 0, 0, 8, 512);
    bulletCancelTimer = 1;
    bulletManager();
    EXPECT_EQ(b->hp, 0);
    EXPECT_EQ(b->hitHalfW, 5);
    EXPECT_EQ(b->scale, 15);
    EXPECT_EQ(b->animSteps, 15);
    EXPECT_EQ(b->state, STATE_ACTIVE);
}

// Speed 80 at angle 0 moves 10 px per pass. frame is reset to 0 after the cancelling pass so the
// remaining fade lasts exactly 32 passes, and the bullet moves by vx on each of them.
TEST_F(BulletListTest, CancelledBulletDriftsOnAndIsNotDroppedOffScreen) {
    GameObject* b = fire(NEEDLE, 300, 0, 80, 0);  // 10 px a frame to the right
    bulletManager();
    int32_t vx = b->vx;
    ASSERT_GT(vx, 0);
    bulletCancelTimer = 1;
    bulletManager();
    int32_t x = b->x;
    b->frame = 0;
    // Past 768 px on the screen well before the fade ends; it still lives to its last step.
    for (int i = 0; i < 31; ++i) bulletManager();
    ASSERT_TRUE(alive(b));
    EXPECT_EQ(b->x, x + 31 * vx);
    // Past 768 px a live bullet is dropped (see DroppedMoreThan128PixelsBeyondTheScreen), yet the
    // fading bullet survives until its final step.
    EXPECT_GT(screenX(b->x), 768 * ONE_PIXEL);
    bulletManager();
    EXPECT_FALSE(alive(b));
}

// A fading bullet normally gets scale and animSteps 15. The first three kinds here keep 0 instead;
// the stage-3 orb and NEEDLE show the usual 15.
TEST_F(BulletListTest, SomeKindsFadeWithTheirRotatedSprite) {
    struct Case {
        int32_t stage, kind, drawOffset;
    };
    // Stage 1's long-beam bolt is drawn unrotated while it flies, rotated while it fades.
    for (const Case& c : {Case{1, stage1::LONG_BEAM_BOLT, 0}, Case{6, stage6::SWINGING_CHARGE, 0},
                          Case{2, stage2::GROWING_WAVE_BAR, 0}, Case{3, stage3::DOUBLE_RAMP_ORB, 15},
                          Case{1, NEEDLE, 15}}) {
        stageNumber = c.stage;
        GameObject* b = fire(c.kind, 0, 0);
        bulletCancelTimer = 1;
        bulletManager();
        EXPECT_EQ(b->scale, c.drawOffset) << "kind " << c.kind << " stage " << c.stage;
        EXPECT_EQ(b->animSteps, c.drawOffset);
        bulletCancelTimer = 0;
        enemyBulletList.clear();
    }
}

// A player shot to plant in the shot table: its row, type and status, and whether a needle 10 px
// away should be cancelled by it.
struct ShotCase {
    int row, type, status;
    bool cancels;
};

// The table fixes, case by case, which rows, types and statuses cancel. For example, row 44 type
// 11 cancels at status 6 but not at 2, and type 16 cancels in rows 100 and 115 but not in 43 or
// 60. Each shot sits 10 px right of the needle with half-width 8.
TEST_F(BulletListTest, BombsAndChargedShotsCancelWhatTheyTouch) {
    const ShotCase cases[] = {
        {44, 18, 6, true},   {44, 7, 6, false},  {44, 11, 6, true},  {44, 11, 2, false}, {76, 14, 3, true},
        {76, 14, 2, false},  {100, 16, 2, true}, {115, 16, 6, true}, {80, 13, 4, true},  {80, 15, 4, true},
        {80, 13, 6, false},  {43, 16, 2, false}, {60, 16, 2, false}, {75, 18, 6, false},
    };
    for (const ShotCase& c : cases) {
        GameObject* b = fire(NEEDLE, 100, 0);
        shotType[c.row] = c.type;
        shotStatus[c.row] = c.status;
        shotX[c.row] = 110 * ONE_PIXEL;
        shotY[c.row] = 0;
        shotHalfW[c.row] = 8;
        bulletManager();
        EXPECT_EQ(b->animFrame >= BULLET_CANCELLED, c.cancels)
            << "row " << c.row << " type " << c.type << " status " << c.status;
        // Clearing the table keeps a planted row from cancelling in the next case.
        clearShotTable();
        enemyBulletList.clear();
    }
}

// The reach is the shot's half-width plus the bullet's radius, 8 + 3 = 11. A bullet 10 px away is
// cancelled and one 11 px away is not, so contact needs a distance strictly below that sum.
TEST_F(BulletListTest, BombCancelsOnlyWithinItsReachAndNeverTheBeamBlock) {
    // Kind 1 has radius 3: a bomb of radius 8 reaches 10 px, not 11.
    for (auto [distance, cancels] : {std::pair{10, true}, {11, false}}) {
        GameObject* b = fire(NEEDLE, 100, 0);
        shotType[44] = 18;
        shotStatus[44] = 6;
        shotX[44] = (100 + distance) * ONE_PIXEL;
        shotHalfW[44] = 8;
        bulletManager();
        EXPECT_EQ(b->animFrame >= BULLET_CANCELLED, cancels) << distance;
        enemyBulletList.clear();
    }
    // Row 44 still holds type 18 and status 6 from the loop, so only shotX is moved onto the
    // block, which takes its x from spawnBlock[0].
    spawnBlock[0] = 100 * ONE_PIXEL;  // the boss point holds the block under the punch
    GameObject* block = fire(BEAM_BLOCK, 100, 0);
    shotX[44] = 100 * ONE_PIXEL;
    bulletManager();
    EXPECT_LT(block->animFrame, BULLET_CANCELLED);
}

// A NEEDLE takes 8 from the ship's 90 and starts hurtTimer, which protects the ship, and the
// bullet is removed on impact.
TEST_F(BulletListTest, HitOnTheShipDamagesAndRemovesTheBullet) {
    GameObject* b = fire(NEEDLE, SHIP_X + 4, 0);
    bulletManager();
    EXPECT_EQ(ship().hp, 90 - 8);
    EXPECT_GT(hurtTimer, 0);
    EXPECT_FALSE(alive(b));
}

// Both bullets overlap the ship in the same pass. The first hit starts the protection, so the
// BIG_ORB deals nothing and stays on the list.
TEST_F(BulletListTest, OnlyOneHitWhileTheShipIsProtected) {
    fire(NEEDLE, SHIP_X + 4, 0);
    fire(BIG_ORB, SHIP_X - 4, 0);
    bulletManager();
    EXPECT_EQ(ship().hp, 90 - 8);
    EXPECT_EQ(count(), 1);  // the second one found the ship protected and flies on
}

// While either hurtTimer or deathTimer runs, a bullet on the ship deals no damage and is not
// removed.
TEST_F(BulletListTest, NoHitWhileHurtOrDown) {
    for (int32_t* timer : {&hurtTimer, &deathTimer}) {
        *timer = 1;
        GameObject* b = fire(NEEDLE, SHIP_X, 0);
        bulletManager();
        EXPECT_EQ(ship().hp, 90);
        EXPECT_TRUE(alive(b));
        *timer = 0;
        enemyBulletList.clear();
    }
}

// A piercing bullet is not removed by its hit and keeps overlapping the ship. It deals its 8 again
// only once hurtTimer is cleared: 82 - 8 = 74.
TEST_F(BulletListTest, PiercingBulletHurtsOnEveryFrameOfContactOnceUnprotected) {
    GameObject* puff = fire(TRAIL_PUFF, SHIP_X, 0);  // a trail puff: piercing, standing still
    bulletManager();
    EXPECT_EQ(ship().hp, 82);
    EXPECT_TRUE(alive(puff));
    bulletManager();
    EXPECT_EQ(ship().hp, 82);  // protected by the hit
    hurtTimer = 0;
    bulletManager();
    EXPECT_EQ(ship().hp, 74);
}

// Within a pass, cancelling comes before the ship test, so a bullet already on the ship when a
// clearing event begins deals no damage.
TEST_F(BulletListTest, ClearingEventOnTheFrameOfContactComesFirst) {
    fire(NEEDLE, SHIP_X, 0);
    bulletCancelTimer = 1;
    bulletManager();
    EXPECT_EQ(ship().hp, 90);
}

// Both guide kinds overlap the ship without damaging it and without being removed; BEAM_GUIDE's
// row gives it hp 0.
TEST_F(BulletListTest, HarmlessKindsNeverHitTheShip) {
    GameObject* guide = fire(LASER_GUIDE, SHIP_X, 0);
    GameObject* row = fire(BEAM_GUIDE, SHIP_X, 0);
    bulletManager();
    EXPECT_EQ(ship().hp, 90);
    EXPECT_TRUE(alive(guide));
    EXPECT_TRUE(alive(row));
}

// Screen position is world position plus (320, 240) px. A bullet is kept from -128 to 768 across
// and from -128 to 608 down, and one exactly on a limit stays.
TEST_F(BulletListTest, DroppedMoreThan128PixelsBeyondTheScreen) {
    struct Case {
        int32_t screenXPx, screenYPx;
        bool stays;
    };
    const Case cases[] = {
        {768, 240, true}, {769, 240, false}, {-128, 240, true}, {-129, 240, false},
        {320, 608, true}, {320, 609, false}, {320, -128, true}, {320, -129, false},
    };
    for (const Case& c : cases) {
        GameObject* b = fire(ANCHORED_ORB, 0, 0);  // no behaviour: nothing moves it
        // The bullet is made ACTIVE by hand because the manager never promotes an ANCHORED_ORB.
        b->state = STATE_ACTIVE;
        b->x = (c.screenXPx - 320) * ONE_PIXEL;
        b->y = (c.screenYPx - 240) * ONE_PIXEL;
        bulletManager();
        EXPECT_EQ(alive(b), c.stays) << c.screenXPx << ", " << c.screenYPx;
        enemyBulletList.clear();
    }
}

// A parent that is FINISHED, DYING or HIDDEN takes the bullet with it in the same pass, with no
// fade. ACTIVE and STATE_BOSS_4 parents keep it.
TEST_F(BulletListTest, VanishesWithoutAFadeWhenItsParentGoes) {
    struct Case {
        int32_t parentState;
        bool stays;
    };
    for (const Case& c : {Case{STATE_FINISHED, false}, Case{STATE_DYING, false}, Case{STATE_HIDDEN, false},
                          Case{STATE_ACTIVE, true}, Case{STATE_BOSS_4, true}}) {
        GameObject* parent = newObject(bossList);
        parent->state = c.parentState;
        GameObject* b = fire(NEEDLE, 100, 0);
        b->parent = parent;
        bulletManager();
        EXPECT_EQ(alive(b), c.stays) << c.parentState;
        clearAllLists();
    }
}

// Removing the finished enemy through walkList repoints the parent of its bullet to removedParent
// and leaves other bullets' parent fields alone. The bullet then goes on the next manager pass,
// although its parent object is off the list.
TEST_F(BulletListTest, ParentRemovedFromItsListCountsAsFinished) {
    GameObject* parent = newObject(enemyList);
    GameObject* b = fire(NEEDLE, 100, 0);
    b->parent = parent;
    GameObject* unrelated = fire(NEEDLE, 100, 0);
    parent->state = STATE_FINISHED;
    walkList(enemyList, [](GameObject& e) { return e.state == STATE_FINISHED; });
    EXPECT_EQ(b->parent, &removedParent);
    EXPECT_EQ(unrelated->parent, nullptr);
    bulletManager();
    EXPECT_FALSE(alive(b));
    EXPECT_TRUE(alive(unrelated));
}

// nearestBulletDist drops to the smallest distance among the bullets tested this pass: bullets at
// 50, 30 and 200 px leave 30.
TEST_F(BulletListTest, ShipTestLowersNearestBulletDist) {
    fire(NEEDLE, SHIP_X + 50, 0);
    fire(NEEDLE, SHIP_X, 30);
    fire(NEEDLE, SHIP_X + 200, 0);
    bulletManager();
    EXPECT_EQ(nearestBulletDist, 30);

    // A protected ship is not tested, so nothing is measured.
    nearestBulletDist = 640;
    hurtTimer = 10;
    bulletManager();
    EXPECT_EQ(nearestBulletDist, 640);
}

// Passing 0 as the last argument, where the fixture passes 1, gives the shell a muzzle flash of 6,
// which has counted down to 0 after seven passes.
TEST_F(BulletListTest, MuzzleFlashCountsDown) {
    difficulty = NORMAL;  // on EASY the shell breaks up at once
    GameObject* b = fireBulletFlatWide(enemyBulletList, 0, 0, 0, 512, HEAVY_SHELL, 0);
    ASSERT_EQ(b->flashTimer, 6);
    for (int i = 0; i < 7; ++i) bulletManager();
    EXPECT_EQ(b->flashTimer, 0);
}

}  // namespace
}  // namespace zx::test
