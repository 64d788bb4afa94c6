#include "enemies/enemies.h"

#include "bosses/bosses.h"
#include "enemies/enemy_behaviours.h"
#include "enemies/enemy_kinds.h"
#include "player/ship.h"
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

// What runs for one kind in one stage. A kind with no behaviour there stays as it was spawned: in
// state 1 at scale 0 it never touches the ship and goes only when it leaves the play area.
struct EnemyHandler {
    EnemyBehaviour run = nullptr;
    int32_t margin = DEFAULT_MARGIN;
};
// A family adds its kinds here; kinds listed without a behaviour only carry their margins.
constexpr std::array<KindRow<EnemyHandler>, KINDS> ENEMY_KINDS = [] {
    std::array<KindRow<EnemyHandler>, KINDS> t{};
    everyStage(t[HEAVY_FIGHTER], heavyFighter);
    everyStage(t[WEAVING_FIGHTER], weavingFighter);
    everyStage(t[TURNING_FIGHTER], turningFighter);
    everyStage(t[SPAWNED_WEAVER], spawnedWeaver);
    t[stage2::LOOPING_FIGHTER][1] = {loopingFighter};
    t[stage6::FADING_FIGHTER][5] = {fadingFighter};
    everyStage(t[SWOOPING_FIGHTER], swoopingFighter);
    t[stage6::CHARGER][5] = {charger, 320};
    everyStage(t[CLIMBING_FIGHTER], climbingFighter);
    everyStage(t[DIVING_FIGHTER], divingFighter);
    everyStage(t[HUNTING_FIGHTER], huntingFighter);
    t[stage6::MID_BOSS_CRAFT][5] = {midBossFirstForm, 320};
    everyStage(t[stage6::MID_BOSS_CRAFT_SECOND_FORM], midBossSecondForm, 320);
    t[stage4::LOWER_WARSHIP][3] = {twinWarship, 9000};
    t[stage4::UPPER_WARSHIP][3] = {twinWarship, 9000};
    everyStage(t[ROTATING_FORTRESS], rotatingFortress, 320);
    everyStage(t[stage6::MID_BOSS_CRAFT_WRECK], midBossWreck);
    everyStage(t[LOST_PART], partWreck);
    everyStage(t[SPLITTING_CARRIER], splittingCarrier);
    everyStage(t[WAVE_RIDER], waveRider);
    everyStage(t[CARRIER_DROP], carrierDropPoint);
    everyStage(t[FORMATION_SPAWNER], formationSpawner);
    t[stage3::ROCK_RIDER][2] = {rockRider};
    t[stage2::LOOP_STREAM][1] = {loopStreamSpawner};
    t[stage3::ROCK][2] = {rock};
    t[stage5::DROP_IN_BOMBER][4] = {dropInBomber};
    t[stage6::CIRCLING_LAUNCHER][5] = {circlingLauncher};
    t[stage2::STACKED_RIDER][1] = {stackedRider};
    t[stage5::DROP_IN_GUNNER][4] = {dropInGunner};
    t[stage3::SWOOP_STREAM][2] = {swoopStreamSpawner};
    t[stage5::FALLING_BOMB][4] = {fallingBomb};
    everyStage(t[LAUNCHING_RIDER], launchingRider);
    t[stage1::HOMING_CRAFT][0] = {homingCraft, 240};
    t[stage4::MINE][3] = {mine};
    t[stage6::SPINNING_DASHER][5] = {spinningDasher};
    t[stage4::POD_MISSILE][3] = {podMissile};
    t[stage6::CIRCLING_SPINNER][5] = {circlingSpinner};
    everyStage(t[CREEPING_GUNSHIP], creepingGunship);
    everyStage(t[SEEKER], seeker);
    t[stage3::LAUNCHED_MISSILE][2] = {launchedMissile};
    t[stage5::SMALL_MISSILE][4] = {smallMissile};
    t[stage3::DROPPING_BOMB][2] = {droppingBomb};
    t[stage6::RECOILING_CRAFT][5] = {recoilingCraft};
    t[stage3::RISING_POD][2] = {risingPod};
    everyStage(t[FAN_AIMER], fanAimer);
    everyStage(t[TURRET_GUNSHIP], turretGunship);
    everyStage(t[SWEEPING_GUNSHIP], sweepingGunship);
    everyStage(t[RAIDER], raider);
    everyStage(t[BRAKING_RAIDER], brakingRaider);
    t[stage5::HEAVY_RAIDER][4] = {heavyRaider};
    everyStage(t[LIGHT_TURRET_SHIP], lightTurretShip);
    t[stage6::TWIN_HULL_CRUISER][5] = {twinHullCruiser};
    t[stage2::FAN_CRUISER][1] = {fanCruiser};
    t[stage3::CANNON_SHIP][2] = {cannonShip};
    return t;
}();

bool live(const GameObject& o) { return o.state == STATE_NEW || o.state == STATE_ACTIVE; }

// True when the enemy is finished and goes now; one marked finished by the later checks goes on the
// next pass.
bool updateEnemy(GameObject& e) {
    const EnemyHandler& h = handlerFor(ENEMY_KINDS, e.kind, stageNumber);
    if (h.run != nullptr) h.run(e);
    dieAtStageEnd(e);
    bool finished = e.state == STATE_FINISHED;
    decayMultiplier(e, 100);
    ramShip(e);
    if (h.margin < NEVER_LEAVES && outsidePlayArea(e, h.margin)) {
        e.state = STATE_FINISHED;
        e.phase = 0;
    }
    return finished;
}

}  // namespace

void enemyManager() { walkList(enemyList, updateEnemy); }

int32_t enemyMargin(int32_t kind, int32_t stage) { return handlerFor(ENEMY_KINDS, kind, stage).margin; }

bool enemyActs(int32_t kind, int32_t stage) { return handlerFor(ENEMY_KINDS, kind, stage).run != nullptr; }

void destroyEnemy(GameObject& target, MarkerList&) {
    playCue(CUE_DESTROYED);
    target.state = STATE_DYING;
    target.phase = 0;
    if (stagePhase != PHASE_PLAY) return;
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
    if (o.state == STATE_ACTIVE && o.scale >= fullScale && o.timer <= 0 && o.frame % 10 == 0 &&
        o.scoreMultiplier > 1) {
        --o.scoreMultiplier;
    }
}

int32_t contactDamage(const GameObject& body) {
    int32_t d = body.hp / 20;
    if (d < 5) return body.auxY + 5;
    if (d > 10) return body.auxY + 10;
    return d;
}

void ramShip(GameObject& body) {
    if (!live(body) || body.scale != 100 || deathTimer != 0 || hurtTimer != 0) return;
    const GameObject& s = ship();
    if (!bodyTouches(s.x + s.hitOffX * ONE_PIXEL, s.y + s.hitOffY * ONE_PIXEL, s.hitHalfW, body)) return;
    damagePlayer(contactDamage(body));
    if (body.hp <= 100) destroyEnemy(body, popupList);
}

bool outsidePlayArea(const GameObject& o, int32_t margin) {
    int32_t w = (halfWidth + margin) * ONE_PIXEL;
    int32_t h = (halfHeight + margin) * ONE_PIXEL;
    return o.x < -w || o.x > w || o.y < -h || o.y > h;
}

}  // namespace zx
