/*
 * Runs every enemy each frame and holds the rules all kinds share. ENEMY_KINDS gives each kind a
 * behaviour and an off-screen margin for every stage, and handlerFor combines it with the current
 * stage's own table to pick a handler. enemyManager walks enemyList through updateEnemy, which
 * runs the behaviour and then the end-of-stage, multiplier, ramming and off-screen checks in that
 * order. destroyEnemy is the shared kill that scores.
 */
#include "enemies/enemies.h"

#include "bosses/bosses.h"
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_kinds.h"
#include "player/ship.h"
#include "stage/stage_content.h"
#include "stage/timeline.h"
#include "world/cues.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/kind_table.h"
#include "world/spawn.h"

#include <array>

namespace zx {

namespace {

constexpr int32_t KINDS = ENEMY_KIND_COUNT;

// A family adds its kinds here; kinds listed without a behaviour only carry their margins.
constexpr std::array<KindRow<EnemyHandler>, KINDS> ENEMY_KINDS = [] {
    std::array<KindRow<EnemyHandler>, KINDS> t{};
    everyStage(t[HEAVY_FIGHTER], heavyFighter);
    everyStage(t[WEAVING_FIGHTER], weavingFighter);
    everyStage(t[TURNING_FIGHTER], turningFighter);
    everyStage(t[SPAWNED_WEAVER], spawnedWeaver);
    everyStage(t[SWOOPING_FIGHTER], swoopingFighter);
    everyStage(t[CLIMBING_FIGHTER], climbingFighter);
    everyStage(t[DIVING_FIGHTER], divingFighter);
    everyStage(t[HUNTING_FIGHTER], huntingFighter);
    // Margins the design gives these kinds in every stage, though only stage 6 makes them.
    everyStage(t[stage6::MID_BOSS_CRAFT_SECOND_FORM], nullptr, 320);
    everyStage(t[ROTATING_FORTRESS], nullptr, 320);
    everyStage(t[stage6::MID_BOSS_CRAFT_WRECK], midBossWreck);
    everyStage(t[LOST_PART], partWreck);
    everyStage(t[SPLITTING_CARRIER], splittingCarrier);
    everyStage(t[WAVE_RIDER], waveRider);
    everyStage(t[CARRIER_DROP], carrierDropPoint);
    everyStage(t[FORMATION_SPAWNER], formationSpawner);
    everyStage(t[LAUNCHING_RIDER], launchingRider);
    everyStage(t[CREEPING_GUNSHIP], creepingGunship);
    everyStage(t[SEEKER], seeker);
    everyStage(t[FAN_AIMER], fanAimer);
    everyStage(t[TURRET_GUNSHIP], turretGunship);
    everyStage(t[SWEEPING_GUNSHIP], sweepingGunship);
    everyStage(t[RAIDER], raider);
    everyStage(t[BRAKING_RAIDER], brakingRaider);
    everyStage(t[LIGHT_TURRET_SHIP], lightTurretShip);
    return t;
}();

// Only NEW and ACTIVE count as live, so dying or finished objects neither ram nor get killed again
// at stage end.
bool live(const GameObject& o) { return o.state == STATE_NEW || o.state == STATE_ACTIVE; }

// True when the enemy is finished and goes now; one marked finished by the later checks goes on the
// next pass.
bool updateEnemy(GameObject& e) {
    // The lookup uses the current stageNumber on every frame, so one kind number can run a
    // different behaviour in each stage.
    const EnemyHandler& h = handlerFor(ENEMY_KINDS, stageContent(stageNumber).enemies, e.kind, stageNumber);
    if (h.run != nullptr) h.run(e);
    dieAtStageEnd(e);
    bool finished = e.state == STATE_FINISHED;
    decayMultiplier(e, 100);
    ramShip(e);
    // A margin at or above NEVER_LEAVES keeps the enemy however far it flies; any other margin is
    // in pixels past the half-screen.
    if (h.margin < NEVER_LEAVES && outsidePlayArea(e, h.margin)) {
        e.state = STATE_FINISHED;
        e.phase = 0;
    }
    return finished;
}

}  // namespace

void enemyManager() { walkList(enemyList, updateEnemy); }

int32_t enemyMargin(int32_t kind, int32_t stage) {
    return handlerFor(ENEMY_KINDS, stageContent(stage).enemies, kind, stage).margin;
}

bool enemyActs(int32_t kind, int32_t stage) { return handlerFor(ENEMY_KINDS, stageContent(stage).enemies, kind, stage).run != nullptr; }

void destroyEnemy(GameObject& target, MarkerList&) {
    playCue(CUE_DESTROYED);
    target.state = STATE_DYING;
    target.phase = 0;
    if (stagePhase != PHASE_PLAY) return;
    // Score only counts during play: 100 points at multiplier 3 adds 300 and shows a popup of 3,
    // which passes style 1 once the multiplier reaches 12.
    score += target.points * target.scoreMultiplier;
    if (target.scoreMultiplier >= 2 && target.points > 0) {
        spawnPopup(target.x, target.y, target.scoreMultiplier, target.scoreMultiplier >= 12 ? 1 : 0);
    }
}

void dieAtStageEnd(GameObject& o) {
    if (live(o) && (stagePhase == PHASE_OVER || bossTimeLeft == 0)) {
        o.state = STATE_DYING;
        o.phase = 0;
    }
}

void decayMultiplier(GameObject& o, int32_t fullScale) {
    // The multiplier falls by one every tenth frame once the enemy is active, full size and its
    // timer has run out, and it never drops below 1.
    if (o.state == STATE_ACTIVE && o.scale >= fullScale && o.timer <= 0 && o.frame % 10 == 0 &&
        o.scoreMultiplier > 1) {
        --o.scoreMultiplier;
    }
}

int32_t contactDamage(const GameObject& body) {
    // Damage follows hp: hp 150 gives 7; hp 60 gives 3, so auxY + 5 is returned; hp 240 gives 12,
    // so auxY + 10.
    int32_t d = body.hp / 20;
    if (d < 5) return body.auxY + 5;
    if (d > 10) return body.auxY + 10;
    return d;
}

void ramShip(GameObject& body) {
    // Only full-size live bodies ram, and never while deathTimer or hurtTimer runs.
    if (!live(body) || body.scale != 100 || deathTimer != 0 || hurtTimer != 0) return;
    const GameObject& s = ship();
    if (!bodyTouches(s.x + s.hitOffX * ONE_PIXEL, s.y + s.hitOffY * ONE_PIXEL, s.hitHalfW, body)) return;
    damagePlayer(contactDamage(body));
    // A body with 100 hp or less dies on contact; tougher bodies survive it.
    if (body.hp <= 100) destroyEnemy(body, popupList);
}

bool outsidePlayArea(const GameObject& o, int32_t margin) {
    // The play area is centred on the origin; a margin of 320 lets the enemy go 320 pixels past
    // each edge before it is removed.
    int32_t w = (halfWidth + margin) * ONE_PIXEL;
    int32_t h = (halfHeight + margin) * ONE_PIXEL;
    return o.x < -w || o.x > w || o.y < -h || o.y > h;
}

}  // namespace zx
