// What the battleships of stages 4 and 5 share outside their sailing: their guns and the halves they
// break into.
#include "bosses/battleships.h"

#include "bosses/boss_kinds.h"
#include "bosses/boss_steps.h"
#include "bosses/mounted_guns.h"
#include "world/bullet_kinds.h"
#include "world/pressure.h"

namespace zx {

// The halves list and sink for 80 frames under bursts, the bow turning one way, the stern the other.
void sinkingHalf(GameObject& h) {
    if (h.state != STATE_DYING) return;
    h.y += ONE_PIXEL / 2;
    h.x -= ONE_PIXEL / 4;
    h.angle += h.kind == stage4::SINKING_BOW ? -1 : 1;
    ++h.phase;
    if (h.phase % 6 == 1) burstNear(h.x, h.y, 70, 80, SCATTER_BURST);
    if (h.phase > 80) {
        burstAt(h.x, h.y, HUGE_BURST);
        h.state = STATE_FINISHED;
    }
}

namespace {

// Headings in which the gun may fire at the ship, and the arc its barrel keeps to.
constexpr GunArc BATTLESHIP_GUN_ARC{449, 767, 512, 704};

void startBattleshipGun(GameObject& g) {
    startMountedGun(g, {.hp = 640, .points = 0, .box1 = circleBox(11), .turnsSprite = true});
    g.angle = 512;
    setPart(g, 0, 16, 0, 512, {-8, -3});
    setPart(g, 1, 16, 1, 512, CENTRE);
}

}  // namespace

// The mount rides its battleship whatever the gun's own state.
void battleshipGun(GameObject& g, BulletSpawn fire, int32_t speed) {
    rideParent(g);
    runEnemy(g, startBattleshipGun, [fire, speed](GameObject& o) {
        const bool allowed = aimBarrel(o, BATTLESHIP_GUN_ARC);
        advanceFrame(o);
        if (allowed && o.frame % 320 < 180 && o.frame % firePeriodE(28) == 0) {
            fireAlongBarrel(o, fire, 18, speed, BOLT);
        }
    }, SMALL_BURST);
}

}  // namespace zx
