// The four bombs: rocket missiles, the needle ring, the thunder strike and the drill.
#include "bosses/bosses.h"
#include "player/ship.h"
#include "player/shot_rules.h"
#include "player/shots.h"
#include "player/weapons.h"
#include "world/cues.h"
#include "world/fixed.h"
#include "world/input.h"
#include "world/objects.h"
#include "world/spawn.h"

namespace zx {

namespace {

// Frames a bomb runs, by weapon.
constexpr int32_t bombTime[5] = {1, 150, 1, 1, 200};

// The rocket bomb fires from four muzzles.
constexpr Muzzle rocketBombMuzzles[] = {{8, 12, 10}, {8, 12, 170}, {8, -12, -170}, {8, -12, -10}};
constexpr Salvo rocketBomb = {FIRST_BOMB_ROW, 10, 10, 3, 4, SHOT_ROCKET_BOMB, rocketBombMuzzles};
constexpr Gun drillBomb = {FIRST_BOMB_ROW, 83, 3, SHOT_DRILL_BOMB, 24, 0, 0, 4};

// Lightning strikes every target for 4; its sparks land halfway to the screen centre.
void strike(GameObject& target) {
    playCue(CUE_HIT);
    spawnSparks(effectList, target.x / 2, target.y / 2);
    woundTarget(target, 4);
}

void strikeList(ObjectList& list) {
    for (GameObject* p = list.first; p != nullptr; p = p->next) {
        if (p->state == STATE_ACTIVE && p->scale >= 99) strike(*p);
    }
}

} // namespace

void startBomb() {
    // A bomb needs the bomb input held, stock left, no bomb running and no thunder effect under
    // way. It sets the stock to 0, so one bomb uses all of it. bombKind keeps the weapon the bomb
    // started with, so docking to a new part in the middle does not change the bomb. Weapon 1 runs
    // 150 frames, weapon 4 runs 200 frames, and the others run one frame.
    if ((inputBits & INPUT_BOMB) == 0 || bombStock <= 0 || bombTimer != 0 || bombEffectTimer != 0) return;
    bombStock = 0;
    bombTimer = bombTime[weapon];
    bombKind = weapon;
}

void runBomb() {
    // Called while bombTimer is above zero, and countDownTimers in the ship code lowers it, so the
    // needle and drill bombs fire again on every frame the bomb lasts.
    if (bombTimer <= 0) return;
    switch (bombKind) {
    case WEAPON_ROCKET: fireSalvo(rocketBomb); break;
    case WEAPON_NEEDLE: launchShot(FIRST_BOMB_ROW, SHOT_NEEDLE_BOMB, ship().x, ship().y, 0); break;
    case WEAPON_THUNDER:
        bombEffectTimer = 50;
        playCue(CUE_THUNDER_BOMB);
        break;
    case WEAPON_DRILL:
        drillBombing = 1;
        fireGun(drillBomb);
        break;
    default: break;
    }
}

// Bosses are struck before enemies. Scenery pieces with no durability left are skipped; the others
// take the same cue, sparks and 4 points of wear as a struck target.
void strikeThunderBomb() {
    strikeList(bossList);
    strikeList(enemyList);
    for (SceneryObject* p = sceneryList.first; p != nullptr; p = p->next) {
        if (p->durability <= 0) continue;
        playCue(CUE_HIT);
        spawnSparks(effectList, p->x / 2, p->y / 2);
        wearPiece(*p, 4);
    }
}

} // namespace zx
