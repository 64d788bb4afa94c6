#include "enemies/enemies.h"

#include "bosses/bosses.h"
#include "enemies/enemy_behaviours.h"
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

constexpr int32_t KINDS = 34;

// What runs for one kind in one stage. A kind with no behaviour there stays as it was spawned: in
// state 1 at scale 0 it never touches the ship and goes only when it leaves the play area.
struct EnemyHandler {
    EnemyBehaviour run = nullptr;
    int32_t margin = DEFAULT_MARGIN;
};
// A family adds its kinds here; kinds listed without a behaviour only carry their margins.
constexpr std::array<KindRow<EnemyHandler>, KINDS> ENEMY_KINDS = [] {
    std::array<KindRow<EnemyHandler>, KINDS> t{};
    everyStage(t[2], heavyFighter);
    everyStage(t[5], weavingFighter);
    everyStage(t[6], turningFighter);
    everyStage(t[10], spawnedWeaver);
    t[13] = {{{nullptr, 240}, {loopingFighter}, {}, {}, {}, {fadingFighter}}};
    everyStage(t[18], swoopingFighter);
    everyStage(t[20], climbingFighter);
    everyStage(t[21], divingFighter);
    everyStage(t[22], huntingFighter);
    t[27] = {{{}, {}, {}, {twinWarship, 9000}, {}, {}}};
    t[28] = {{{}, {}, {}, {twinWarship, 9000}, {}, {}}};
    everyStage(t[3], splittingCarrier);
    everyStage(t[7], waveRider);
    everyStage(t[9], carrierDropPoint);
    everyStage(t[12], formationSpawner);
    t[13][2] = {rockRider};
    t[14][1] = {loopStreamSpawner};
    t[14][2] = {rock};
    t[16][4] = {dropInBomber};
    t[16][5] = {circlingLauncher};
    t[17][1] = {stackedRider};
    t[17][4] = {dropInGunner};
    t[19][2] = {swoopStreamSpawner};
    t[19][4] = {fallingBomb};
    everyStage(t[29], launchingRider);
    t[13][0] = {homingCraft, 240};
    t[13][3] = {mine};
    t[14][5] = {spinningDasher};
    t[16][3] = {podMissile};
    t[17][5] = {circlingSpinner};
    everyStage(t[23], creepingGunship);
    everyStage(t[24], seeker);
    t[25][2] = {launchedMissile};
    t[25][4] = {smallMissile};
    t[27][2] = {droppingBomb};
    t[27][5] = {recoilingCraft};
    t[28][2] = {risingPod};
    everyStage(t[30], fanAimer);
    everyStage(t[1], turretGunship);
    everyStage(t[4], sweepingGunship);
    everyStage(t[8], raider);
    everyStage(t[11], brakingRaider);
    t[14][4] = {heavyRaider};
    everyStage(t[15], lightTurretShip);
    t[28][5] = {twinHullCruiser};
    t[16][1] = {fanCruiser};
    t[16][2] = {cannonShip};
    t[19][5] = {charger, 320};
    t[25][5] = {midBossFirstForm, 320};
    everyStage(t[26], midBossSecondForm, 320);
    everyStage(t[31], rotatingFortress, 320);
    everyStage(t[32], midBossWreck);
    everyStage(t[33], partWreck);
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
    playCue(5);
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
