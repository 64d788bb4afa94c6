#include "play/game.h"

#include "player/shots.h"
#include "world/objects.h"

namespace zx {

void fillBossMaxHp() {
    constexpr int32_t fullHp[7] = {0, 50000, 60000, 45000, 60000, 80000, 150000};
    for (int i = 0; i < 7; ++i) bossMaxHp[i] = fullHp[i];
}

void runGame() {}

void clearAllLists() {
    bossList.clear();
    bossPartList.clear();
    enemyList.clear();
    clearShotTable();
    enemyBulletList.clear();
    effectList.clear();
    carrierList.clear();
    signList.clear();
    popupList.clear();
    debrisList.clear();
    sceneryList.clear();
}

}  // namespace zx
