#include "enemies/enemies.h"

#include "app/program.h"
#include "bosses/bosses.h"
#include "enemies/families.h"
#include "play/game.h"
#include "player/ship.h"
#include "stage/timeline.h"
#include "world/cues.h"
#include "world/fixed.h"
#include "world/spawn.h"

#include <array>

namespace zx {

namespace {

constexpr int32_t STAGES = 6;
constexpr int32_t KINDS = 34;

// What runs for one kind in one stage. A kind with no behaviour there stays as it was spawned: in
// state 1 at scale 0 it never touches the ship and goes only when it leaves the play area.
struct EnemyHandler {
    EnemyBehaviour run = nullptr;
    int32_t margin = DEFAULT_MARGIN;
};
using KindRow = std::array<EnemyHandler, STAGES>;

constexpr KindRow everyStage(EnemyBehaviour run, int32_t margin = DEFAULT_MARGIN) {
    KindRow row{};
    for (EnemyHandler& h : row) h = {run, margin};
    return row;
}

// A family adds its kinds here; kinds listed without a behaviour only carry their margins.
constexpr std::array<KindRow, KINDS> ENEMY_KINDS = [] {
    std::array<KindRow, KINDS> t{};
    t[2] = everyStage(heavyFighter);
    t[5] = everyStage(weavingFighter);
    t[6] = everyStage(turningFighter);
    t[10] = everyStage(spawnedWeaver);
    t[13] = {{{nullptr, 240}, {loopingFighter}, {}, {}, {}, {fadingFighter}}};
    t[18] = everyStage(swoopingFighter);
    t[19] = {{{}, {}, {}, {}, {}, {nullptr, 320}}};
    t[20] = everyStage(climbingFighter);
    t[21] = everyStage(divingFighter);
    t[22] = everyStage(huntingFighter);
    t[25] = {{{}, {}, {}, {}, {}, {nullptr, 320}}};
    t[26] = everyStage(nullptr, 320);
    t[27] = {{{}, {}, {}, {nullptr, 9000}, {}, {}}};
    t[28] = {{{}, {}, {}, {nullptr, 9000}, {}, {}}};
    t[31] = everyStage(nullptr, 320);
    t[3] = everyStage(splittingCarrier);
    t[7] = everyStage(waveRider);
    t[9] = everyStage(carrierDropPoint);
    t[12] = everyStage(formationSpawner);
    t[13][2] = {rockRider};
    t[14][1] = {loopStreamSpawner};
    t[14][2] = {rock};
    t[16][4] = {dropInBomber};
    t[16][5] = {circlingLauncher};
    t[17][1] = {stackedRider};
    t[17][4] = {dropInGunner};
    t[19][2] = {swoopStreamSpawner};
    t[19][4] = {fallingBomb};
    t[29] = everyStage(launchingRider);
    t[13][0] = {homingCraft, 240};
    t[13][3] = {mine};
    t[14][5] = {spinningDasher};
    t[16][3] = {podMissile};
    t[17][5] = {circlingSpinner};
    t[23] = everyStage(creepingGunship);
    t[24] = everyStage(seeker);
    t[25][2] = {launchedMissile};
    t[25][4] = {smallMissile};
    t[27][2] = {droppingBomb};
    t[27][5] = {recoilingCraft};
    t[28][2] = {risingPod};
    t[30] = everyStage(fanAimer);
    t[1] = everyStage(turretGunship);
    t[4] = everyStage(sweepingGunship);
    t[8] = everyStage(raider);
    t[11] = everyStage(brakingRaider);
    t[14][4] = {heavyRaider};
    t[15] = everyStage(lightTurretShip);
    t[28][5] = {twinHullCruiser};
    return t;
}();

const EnemyHandler& handlerFor(int32_t kind, int32_t stage) {
    static constexpr EnemyHandler NONE{};
    if (kind < 0 || kind >= KINDS || stage < 1 || stage > STAGES) return NONE;
    return ENEMY_KINDS[kind][stage - 1];
}

bool live(const GameObject& o) { return o.state == STATE_NEW || o.state == STATE_ACTIVE; }

// True when the enemy is finished and goes now; one marked finished by the later checks goes on the
// next pass.
bool updateEnemy(GameObject& e) {
    const EnemyHandler& h = handlerFor(e.kind, stageNumber);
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

int32_t enemyMargin(int32_t kind, int32_t stage) { return handlerFor(kind, stage).margin; }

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
