/*
 * Tests of the rules the enemy manager applies to every enemy whatever its kind: the decaying
 * score multiplier and kill popups, kills that score nothing in the boss and over phases, death
 * bursts, contact damage to the ship, removal past the screen margins, and picking a behaviour by
 * stage. The `body` builder links a bare active object straight onto enemyList, so only these
 * common rules act on it. `delayedFighter` spawns a weaving fighter, runs its start update once
 * and then sets a 3-frame start delay. Each test drives passes with frames() and then reads score,
 * popupList, effectList or ship().hp.
 */
#include "enemies/enemies.h"
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_fixture.h"

namespace zx::test {
namespace {

class EnemyListTest : public EnemyTest {
protected:
    // A body with no behaviour (kind 0): only the common rules act on it.
    static GameObject& body(int32_t x, int32_t y, int32_t hp) {
        // Linked directly rather than spawned, with state and phase set by hand, so no behaviour
        // runs on it.
        GameObject& e = *newObject(enemyList);
        e.state = STATE_ACTIVE;
        e.phase = 1;
        // Full scale matters: OnlyFullyPresentBodiesTouchALiveShip shows that a body at scale 99
        // does not touch the ship.
        e.scale = 100;
        e.x = x * PX;
        e.y = y * PX;
        e.hitHalfW = e.hitHalfH = 14;
        // Points are scored on a kill and hp weighs the contact damage, so one value drives both.
        e.hp = e.points = hp;
        return e;
    }

    // A weaving fighter (20 points) already started, with a start delay of 3 frames.
    static GameObject& delayedFighter() {
        GameObject& e = spawn(WEAVING_FIGHTER, 300, 0, 512);
        weavingFighter(e);
        // With 3 frames of delay, the third manager pass after this is the last delay frame, and
        // the enemy's frame counter starts there at 0.
        e.timer = 3;
        return e;
    }
};

// The table fits a multiplier of 16 during the delay and 15 − frame/10 after it, where frame =
// passes − 3: pass 13 is frame 10, giving 14, and pass 143 is frame 140, giving 1. The kill scores
// 20 × multiplier. A popup appears only above 1, and it is big at 14 or more but not at 10.
TEST_F(EnemyListTest, MultiplierDecaysFromTheEndOfTheStartDelay) {
    struct Case {
        int32_t passes;  // manager passes before the kill
        int32_t multiplier;
        bool popup, big;
    } cases[] = {
        {1, 16, true, true},    // delay still running
        {3, 15, true, true},    // last delay frame: timer 0 at frame 0
        {12, 15, true, true},   // frame 9
        {13, 14, true, true},   // frame 10
        {53, 10, true, false},  // frame 50
        {142, 2, true, false},  // frame 139
        {143, 1, false, false}, // frame 140
    };
    // Each case starts from empty lists and a zero score, so one kill's popup and points cannot
    // leak into the next case.
    for (const Case& c : cases) {
        enemyList.clear();
        popupList.clear();
        score = 0;
        GameObject& e = delayedFighter();
        frames(c.passes);
        ASSERT_EQ(e.state, STATE_ACTIVE) << c.passes;
        destroyEnemy(e, popupList);
        EXPECT_EQ(score, 20 * c.multiplier) << c.passes;
        ASSERT_EQ(popupList.first != nullptr, c.popup) << c.passes;
        if (c.popup) {
            EXPECT_EQ(popupList.first->value, c.multiplier);
            EXPECT_EQ(popupList.first->big, c.big ? 1 : 0);
            EXPECT_EQ(popupList.first->x, e.x);
        }
    }
}

// With no delay set, the first pass is the start update: the frame stays 0, yet the multiplier has
// already dropped from 16 to 15.
TEST_F(EnemyListTest, FirstDecayComesOnTheStartUpdate) {
    GameObject& e = spawn(WEAVING_FIGHTER, 300, 0, 512);
    frames(1);
    EXPECT_EQ(e.frame, 0);
    EXPECT_EQ(e.scoreMultiplier, 15);
}

// A multiplier of 1 still scores 30 × 1 but shows no popup. Zero points add nothing and show no
// popup either, so the total stays at 30.
TEST_F(EnemyListTest, NoPopupWithoutPointsOrBonus) {
    GameObject& pinned = body(0, 100, 30);
    pinned.scoreMultiplier = 1;
    destroyEnemy(pinned, popupList);
    GameObject& worthless = body(0, 100, 30);
    worthless.points = 0;
    destroyEnemy(worthless, popupList);
    EXPECT_EQ(score, 30);
    EXPECT_EQ(popupList.first, nullptr);
}

// In both phases the kill still sets the destroyed cue wait and puts the enemy into dying at phase
// 0, but it adds no score and no popup.
TEST_F(EnemyListTest, KillsDuringAndAfterTheBossFightScoreNothing) {
    for (int32_t phase : {PHASE_BOSS, PHASE_OVER}) {
        stagePhase = phase;
        cueWait[CUE_DESTROYED] = 0;
        GameObject& e = body(100, 0, 20);
        destroyEnemy(e, popupList);
        EXPECT_EQ(cueWait[CUE_DESTROYED], 1);
        EXPECT_EQ(e.state, STATE_DYING);
        EXPECT_EQ(e.phase, 0);
    }
    EXPECT_EQ(score, 0);
    EXPECT_EQ(popupList.first, nullptr);
}

// The first dying pass adds a medium explosion piece and two emitters. The second pass adds three
// more effects and unlinks the enemy.
TEST_F(EnemyListTest, DyingFighterBurstsTwiceThenGoes) {
    stagePhase = PHASE_BOSS;
    GameObject& e = spawn(WEAVING_FIGHTER, 100, 0, 512);
    frames(2);
    destroyEnemy(e, popupList);
    frames(1);
    EXPECT_EQ(count(effectList), 3);  // one piece and two emitters
    EXPECT_EQ(effectList.first->kind, MEDIUM_EXPLOSION);
    frames(1);
    EXPECT_EQ(count(effectList), 6);
    EXPECT_EQ(count(enemyList), 0);
    EXPECT_EQ(score, 0);
}

// Round 0 ends the stage through PHASE_OVER and round 1 through bossTimeLeft reaching 0. Each
// round forces three enemies to die: one already started, one spawned but not yet updated, and one
// whose kind has no behaviour in stage 5.
TEST_F(EnemyListTest, StageEndForcesEveryLiveEnemyToDieWithoutScore) {
    for (int round = 0; round < 2; ++round) {
        enemyList.clear();
        stagePhase = PHASE_PLAY;
        // Set high so that, in round 0, only the phase change ends the stage.
        bossTimeLeft = 10000;
        GameObject& active = spawn(WEAVING_FIGHTER, 100, 0, 512);
        frames(2);
        GameObject& fresh = spawn(TURNING_FIGHTER, 100, 50, 512);
        stageNumber = 5;
        GameObject& inert = spawn(stage1::HOMING_CRAFT, 100, -50, 512);  // no such kind in stage 5
        if (round == 0) {
            stagePhase = PHASE_OVER;
        } else {
            bossTimeLeft = 0;
        }
        frames(1);
        EXPECT_EQ(active.state, STATE_DYING);
        EXPECT_EQ(fresh.state, STATE_DYING);
        EXPECT_EQ(inert.state, STATE_DYING);
        EXPECT_EQ(fresh.phase, 0);
        // Restored so the next round's fighters get their stage-1 behaviour.
        stageNumber = 1;
    }
    EXPECT_EQ(score, 0);
    EXPECT_EQ(popupList.first, nullptr);
}

// Every case fits hp/20 held between 5 and 10: 150 gives 7, while 99, 0 and −30 give 5 and 240 or
// 2800 give 10. auxY is added only when a limit applied, so 20 gives 5+3 and 240 gives 10+3, but
// 150 stays at 7.
TEST_F(EnemyListTest, ContactDamageByWeight) {
    struct Case {
        int32_t hp, bonus, damage;
    } cases[] = {{20, 0, 5}, {99, 0, 5}, {100, 0, 5}, {150, 0, 7}, {200, 0, 10}, {219, 0, 10},
                 {240, 0, 10}, {0, 0, 5}, {-30, 0, 5}, {2800, 0, 10}, {20, 3, 8}, {240, 3, 13}, {150, 3, 7}};
    for (const Case& c : cases) {
        GameObject e;
        e.hp = c.hp;
        e.auxY = c.bonus;
        EXPECT_EQ(contactDamage(e), c.damage) << c.hp << " " << c.bonus;
    }
}

// The ship starts with 90 hp. A 100-hp body does 5 damage, sets hurtTimer to 50 and dies, scoring
// 100 × 15. A 240-hp body does 10 damage, stays active and hits again once hurtTimer is cleared.
TEST_F(EnemyListTest, LightEnemiesDieOnTheShipHeavyOnesKeepHurtingIt) {
    GameObject& light = body(-240, 10, 100);
    frames(1);
    EXPECT_EQ(ship().hp, 85);
    EXPECT_EQ(hurtTimer, 50);
    EXPECT_EQ(light.state, STATE_DYING);
    EXPECT_EQ(score, 100 * 15);  // a body with no behaviour stays on frame 0: one decay per pass

    enemyList.clear();
    GameObject& heavy = body(-240, -10, 240);
    // The light hit left hurtTimer running, and it would otherwise shield the ship from the heavy
    // body.
    hurtTimer = 0;
    frames(1);
    EXPECT_EQ(ship().hp, 75);
    EXPECT_EQ(heavy.state, STATE_ACTIVE);
    frames(1);
    EXPECT_EQ(ship().hp, 75);  // protected by the hit
    hurtTimer = 0;
    frames(1);
    EXPECT_EQ(ship().hp, 65);
    EXPECT_EQ(score, 100 * 15);
}

// Three conditions each block contact: a scale below 100, a running deathTimer, and a body that is
// already dying. The ship stays at 90 hp through all three.
TEST_F(EnemyListTest, OnlyFullyPresentBodiesTouchALiveShip) {
    GameObject& e = body(-240, 0, 20);
    e.scale = 99;
    frames(1);
    EXPECT_EQ(ship().hp, 90);
    e.scale = 100;
    deathTimer = 5;
    frames(1);
    EXPECT_EQ(ship().hp, 90);
    deathTimer = 0;
    e.state = STATE_DYING;
    e.phase = 0;
    frames(1);
    EXPECT_EQ(ship().hp, 90);
}

// Contact acts during the start delay: 5 damage for 20 hp, and the kill scores the undecayed ×16.
TEST_F(EnemyListTest, EnemyInItsStartDelayAlreadyRamsTheShip) {
    GameObject& e = delayedFighter();
    e.x = ship().x;
    e.y = ship().y;
    frames(1);
    EXPECT_EQ(e.phase, 0);
    EXPECT_EQ(ship().hp, 85);
    EXPECT_EQ(e.state, STATE_DYING);
    EXPECT_EQ(score, 20 * 16);
}

// With the default margin of 120, x 440 is kept while x 441 and y 361 are marked finished. They
// are unlinked only on the following pass.
TEST_F(EnemyListTest, LeavingByMoreThanTheMarginRemovesOneFrameLate) {
    GameObject& inside = body(440, 0, 20);
    GameObject& below = body(0, 361, 20);
    GameObject& outside = body(441, 0, 20);
    frames(1);
    EXPECT_EQ(inside.state, STATE_ACTIVE);
    EXPECT_EQ(outside.state, STATE_FINISHED);
    EXPECT_EQ(below.state, STATE_FINISHED);
    EXPECT_EQ(count(enemyList), 3);  // still linked until the next pass
    frames(1);
    EXPECT_EQ(count(enemyList), 1);
    EXPECT_EQ(enemyList.first, &inside);
}

// The lower warship in stage 4 has a margin of 9000, so x 2000 is still in bounds.
TEST_F(EnemyListTest, WideMarginsLetEnemiesWanderAndReturn) {
    stageNumber = 4;
    GameObject& far = body(2000, 0, 20);
    far.kind = stage4::LOWER_WARSHIP;
    frames(2);
    EXPECT_EQ(count(enemyList), 1);
    EXPECT_EQ(far.state, STATE_ACTIVE);
}

// Most kinds use 120. Some use 240, 320 or 9000. Kinds 0, −1 and ENEMY_KIND_COUNT, and stages 0
// and 7, fall back to 120.
TEST_F(EnemyListTest, MarginsByKindAndStage) {
    struct Case {
        int32_t kind, stage, margin;
    } cases[] = {{WEAVING_FIGHTER, 1, 120},
                 {stage1::HOMING_CRAFT, 1, 240},
                 {stage2::LOOPING_FIGHTER, 2, 120},
                 {stage6::CHARGER, 6, 320},
                 {stage3::SWOOP_STREAM, 3, 120},
                 {stage6::MID_BOSS_CRAFT, 6, 320},
                 {stage3::LAUNCHED_MISSILE, 3, 120},
                 {stage6::MID_BOSS_CRAFT_SECOND_FORM, 2, 320},
                 {stage4::LOWER_WARSHIP, 4, 9000},
                 {stage3::DROPPING_BOMB, 3, 120},
                 {stage4::UPPER_WARSHIP, 4, 9000},
                 {ROTATING_FORTRESS, 5, 320},
                 {0, 1, 120},
                 {ENEMY_KIND_COUNT, 1, 120},
                 {-1, 1, 120},
                 {WEAVING_FIGHTER, 0, 120},
                 {WEAVING_FIGHTER, 7, 120}};
    for (const Case& c : cases) EXPECT_EQ(enemyMargin(c.kind, c.stage), c.margin) << c.kind << "/" << c.stage;
}

// In stage 5 this kind has no behaviour, so it stays in STATE_NEW, never moves and never rams the
// ship, even though it sits on it.
TEST_F(EnemyListTest, KindWithoutBehaviourInTheStageStaysInert) {
    stageNumber = 5;
    GameObject& e = spawn(stage1::HOMING_CRAFT, -240, 0, 512);  // no such kind in stage 5; on the ship
    frames(3);
    EXPECT_EQ(e.state, STATE_NEW);
    EXPECT_EQ(e.x, -240 * PX);
    EXPECT_EQ(ship().hp, 90);
    // Past the margin it still leaves: one pass marks it finished and the next unlinks it.
    e.x = -600 * PX;
    frames(2);
    EXPECT_EQ(count(enemyList), 0);
}

// The start values come from the behaviour for the stage current at that pass: the stage-2 looping
// fighter starts at scale 100 and speed 60, the stage-6 fading fighter at scale 90 and speed 20.
TEST_F(EnemyListTest, BehaviourFollowsTheStage) {
    stageNumber = 2;
    GameObject& looping = spawn(stage2::LOOPING_FIGHTER, 300, 0, 256);
    frames(1);
    EXPECT_EQ(looping.scale, 100);
    EXPECT_EQ(looping.speed, 60);
    stageNumber = 6;
    GameObject& fading = spawn(stage6::FADING_FIGHTER, 300, 0, 512);
    frames(1);
    EXPECT_EQ(fading.scale, 90);
    EXPECT_EQ(fading.speed, 20);
}

}  // namespace
}  // namespace zx::test
