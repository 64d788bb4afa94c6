// The rules every object of the boss list and every attachment share.
#include "boss_fixture.h"

namespace zx::test {
namespace {

using BossListTest = BossTest;

// A boss-list object with no behaviour in stage 1 (stage 2's free front pod), made live by hand.
GameObject& liveDummy(int32_t x, int32_t y, int32_t hp) {
    GameObject* o = spawnObject(stage2::FREE_FRONT_POD, bossList, x * PX, y * PX, 512);
    o->state = STATE_ACTIVE;
    o->scale = 100;
    o->hp = hp;
    o->hitHalfW = o->hitHalfH = 20;
    o->points = 100;
    return *o;
}

TEST_F(BossListTest, TimeOutPutsEveryObjectIntoItsDyingState) {
    GameObject& body = spawn(BOSS_BODY, -158, 496, 512);
    GameObject& midBoss = spawn(MID_BOSS, 380, 0, 512);
    GameObject& other = liveDummy(0, 0, 500);
    frame();
    ASSERT_EQ(body.state, STATE_ACTIVE);
    bossTimeLeft = 0;
    // Spawned during the pass: it initialises, then dies before it was ever active.
    GameObject& late = spawn(stage1::POD, 0, 0, 512);
    frame();
    for (const GameObject* o : {&body, &midBoss, &other, &late}) {
        EXPECT_EQ(o->state, STATE_DYING) << "kind " << o->kind;
    }
    EXPECT_EQ(late.hp, 150);
    EXPECT_EQ(stagePhase, PHASE_BOSS);
    // The body's death sequence ends the stage on its first frame.
    frame();
    EXPECT_EQ(stagePhase, PHASE_OVER);
    EXPECT_EQ(bulletCancelTimer, 20);
}

TEST_F(BossListTest, StagePhaseFollowsTheBodyAndNotTheMidBoss) {
    spawn(MID_BOSS, 380, 0, 512);
    frames(2);
    EXPECT_EQ(stagePhase, PHASE_PLAY);
    GameObject& body = spawn(BOSS_BODY, -158, 496, 512);
    frame();
    EXPECT_EQ(stagePhase, PHASE_BOSS);
    // Kills during the fight score nothing.
    GameObject& pod = spawn(stage1::POD, 100, 0, 512);
    frame();
    destroyEnemy(pod, popupList);
    EXPECT_EQ(score, 0);
    destroyEnemy(body, popupList);
    EXPECT_EQ(stagePhase, PHASE_BOSS);
    frame();
    EXPECT_EQ(stagePhase, PHASE_OVER);
    // Nothing new appears once the stage is over; bullets still can.
    EXPECT_EQ(spawnObject(stage1::POD, bossList, 0, 0, 512), nullptr);
}

TEST_F(BossListTest, ChildOfADyingParentGoesOnTheNextPass) {
    GameObject& parent = liveDummy(100, 0, 500);
    GameObject* child = spawnObject(stage2::FREE_FRONT_POD, bossList, 0, 0, 512);
    child->parent = &parent;
    frame();
    ASSERT_EQ(child->state, STATE_NEW);
    parent.state = STATE_DYING;
    frame();
    EXPECT_EQ(child->state, STATE_FINISHED);
    EXPECT_TRUE(contains(bossList, child));
    frame();
    EXPECT_FALSE(contains(bossList, child));
}

TEST_F(BossListTest, ChildOfARemovedParentGoesToo) {
    GameObject& parent = liveDummy(100, 0, 500);
    GameObject* child = spawnObject(stage2::FREE_FRONT_POD, bossList, 0, 0, 512);
    child->parent = &parent;
    parent.state = STATE_FINISHED;
    frame();  // the parent is removed; its child now points at the removed record
    EXPECT_EQ(child->parent, &removedParent);
    EXPECT_EQ(child->state, STATE_FINISHED);
    frame();
    EXPECT_EQ(bossList.first, nullptr);
}

TEST_F(BossListTest, ContactDamageOfBossObjects) {
    struct Case {
        int32_t hp, auxY, damage;
        bool destroyed;
    };
    for (const Case& c : {Case{150, 0, 7, false}, Case{80, 3, 8, true}, Case{50000, 2, 12, false}}) {
        SetUp();
        GameObject& o = liveDummy(-240, 0, c.hp);
        o.auxY = c.auxY;
        frame();
        EXPECT_EQ(ship().hp, 90 - c.damage) << "hp " << c.hp;
        EXPECT_EQ(o.state == STATE_DYING, c.destroyed) << "hp " << c.hp;
        EXPECT_EQ(score, c.destroyed ? 100 * o.scoreMultiplier : 0) << "hp " << c.hp;
    }
}

TEST_F(BossListTest, NoContactBelowFullScaleOrWhileTheShipIsProtected) {
    GameObject& o = liveDummy(-240, 0, 500);
    o.scale = 99;
    frame();
    EXPECT_EQ(ship().hp, 90);
    o.scale = 100;
    hurtTimer = 1;
    frame();
    EXPECT_EQ(ship().hp, 90);
}

TEST_F(BossListTest, MultiplierDecaysFromScale99) {
    GameObject& o = liveDummy(100, 0, 500);
    o.scale = 99;
    frame();
    EXPECT_EQ(o.scoreMultiplier, 15);
    o.scale = 98;
    frame();
    EXPECT_EQ(o.scoreMultiplier, 15);
}

TEST_F(BossListTest, LeavingThePlayAreaByTheKindsMargin) {
    struct Case {
        int32_t kind, stage, x, y;
        bool removed;
    };
    const Case cases[] = {
        {2, 1, 441, 0, false},    // kind 2 keeps 320 pixels in every stage
        {2, 1, 641, 0, true},
        {12, 1, 0, 361, true},    // 240 + 120
        {12, 1, 0, 360, false},
        {5, 5, -920, 0, false},   // the stage-5 train runs 600 pixels out
        {17, 5, 5000, 0, false},  // never
        {99, 1, -441, 0, true},   // a kind outside 1..30 still goes
        {1, 1, 0, 5000, false},   // a boss body never goes by the margin
    };
    for (const Case& c : cases) {
        SetUp();
        stageNumber = c.stage;
        GameObject* o = spawnObject(c.kind, bossList, c.x * PX, c.y * PX, 512);
        frame();
        frame();
        EXPECT_EQ(!contains(bossList, o), c.removed) << "kind " << c.kind << " at " << c.x << "," << c.y;
    }
}

TEST_F(BossListTest, Stage1BossXIsPublishedOnlyForTheStage1Body) {
    frame();
    EXPECT_EQ(stage1BossX, NO_STAGE1_BOSS);
    GameObject& body = spawn(BOSS_BODY, -158, 496, 512);
    frames(10);
    EXPECT_EQ(stage1BossX, body.x);
    EXPECT_EQ(bossHpShown, 50000);
    // Published once more in the pass that removes it.
    body.state = STATE_FINISHED;
    frame();
    EXPECT_FALSE(contains(bossList, &body));
    frame();
    EXPECT_EQ(stage1BossX, NO_STAGE1_BOSS);

    stageNumber = 2;
    spawn(BOSS_BODY, 0, 0, 512);
    frame();
    EXPECT_EQ(stage1BossX, NO_STAGE1_BOSS);
}

TEST_F(BossListTest, MidBossHoldsTheTimelineAndLiftsTheEasyFireBan) {
    difficulty = EASY;
    easyFireBan = 1;
    EXPECT_EQ(fireBullet(enemyBulletList, 0, 0, 10, 512, NEEDLE, 0), nullptr);
    GameObject& m = spawn(MID_BOSS, 380, 0, 512);
    frame();
    EXPECT_EQ(easyFireBan, 0);
    EXPECT_EQ(timelineHold, 20);
    // The second form holds it too.
    m.hp = 6000;
    timelineHold = 0;
    frame();
    EXPECT_EQ(m.kind, MID_BOSS_SECOND_FORM);
    timelineHold = 0;
    frame();
    EXPECT_EQ(timelineHold, 20);
}

TEST_F(BossListTest, BodyLiftsTheEasyFireBan) {
    easyFireBan = 1;
    spawn(BOSS_BODY, -158, 496, 512);
    frame();
    EXPECT_EQ(easyFireBan, 0);
}

// Attachments.
using BossPartTest = BossTest;

TEST_F(BossPartTest, AttachmentsFollowTheirParentAndGoWhenItStartsDying) {
    stageNumber = 4;  // its lower battleship mount is a plain mount
    GameObject& body = liveDummy(100, 50, 500);
    body.angle = 512;
    GameObject* mount = spawnAttachedAny(stage4::BATTLESHIP_LOWER_MOUNT, bossPartList, 10, 0, 512, &body);
    frames(2);
    EXPECT_EQ(mount->state, STATE_ACTIVE);
    EXPECT_EQ(mount->x, rotateOffsetX(body.x, 10, 0, 512));
    EXPECT_EQ(mount->y, body.y);
    body.state = STATE_DYING;
    bossPartManager();
    EXPECT_FALSE(contains(bossPartList, mount));
}

TEST_F(BossPartTest, AttachmentCreatedUnderADyingParentGoesInThatPass) {
    GameObject& body = liveDummy(100, 50, 500);
    body.state = STATE_DYING;
    spawnAttachedAny(1, bossPartList, 0, 0, 512, &body);
    spawnAttachedAny(9, bossPartList, 0, 0, 512, nullptr);
    bossPartManager();
    EXPECT_EQ(bossPartList.first, nullptr);
}

TEST_F(BossPartTest, Stage1TurretsOutliveTheBodysDeathAndBurstWhenItGoes) {
    GameObject& body = spawn(BOSS_BODY, -158, 496, 512);
    frames(3);
    ASSERT_EQ(count(bossPartList), 3);
    destroyEnemy(body, popupList);
    frame();
    // The front mount went with the dying body; the turrets stay.
    EXPECT_EQ(count(bossPartList, stage1::FRONT_MOUNT), 0);
    EXPECT_EQ(count(bossPartList, stage1::LEFT_TURRET), 1);
    EXPECT_EQ(count(bossPartList, stage1::RIGHT_TURRET), 1);
    int32_t dyingFrames = 1;
    while (contains(bossList, &body)) {
        frame();
        ++dyingFrames;
        if (contains(bossList, &body)) {
            EXPECT_EQ(count(bossPartList), 2);
        }
    }
    // 81 frames of the death sequence, two in state 4; the pass that removes the body is the last.
    EXPECT_EQ(dyingFrames, 83);
    EXPECT_EQ(bossPartList.first, nullptr);
}

}  // namespace
}  // namespace zx::test
