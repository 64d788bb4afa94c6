// Falling wrecks: the stage-6 mid-boss's hulk, and the weapon part knocked off the ship. Both are
// out of reach of shots and never touch the ship; they are tossed up a little and fall away ever
// faster, drifting left with the ground.
#include "enemies/enemy_behaviours.h"
#include "bullets/bullets.h"
#include "effects/markers.h"
#include "stage/timeline.h"
#include "world/behaviour.h"

namespace zx {

namespace {

void startWreck(GameObject& e) {
    startEnemy(e, {.hp = 240, .speed = -16, .scale = 98});
    setHitBox(e, {45, 12});
    e.baseAngle = 256;
}

// Speed grows by one a frame; it falls at 49 units a frame per step of speed.
void fall(GameObject& e, int32_t drift) {
    ++e.speed;
    moveBy(e, -drift, 49 * e.speed);
    advanceFrame(e);
}

constexpr Work<&GameObject::work0> signsShown;

void midBossWreckAct(GameObject& e) {
    if (signsShown(e) == 0) {
        signsShown(e) = 1;
        showMidBossGone();
    }
    fall(e, scrollSpeed);
    animateOnFrame(e, 4, 4);
}

void partWreckAct(GameObject& e) {
    const int32_t x = e.x;
    const int32_t y = e.y;
    fall(e, scrollSpeed + ONE_PIXEL);
    // A smoke trail from where it was.
    if (stageFrame % 4 == 0) spawnDebris(debrisList, x, y, 1, 512, SMOKE_PUFF, 0);
}

}  // namespace

void showMidBossGone() {
    spawnSign(px(-100), px(-74), COMMANDER_PORTRAIT);
    spawnSign(px(5), px(-74), NAME_PLATE);
    spawnSign(px(-64), px(-103), ESCAPED_MESSAGE);
}

void midBossWreck(GameObject& e) {
    runEnemy(
        e,
        [](GameObject& f) {
            startWreck(f);
            // Every bullet on screen goes with the mid-boss.
            bulletCancelTimer = 20;
        },
        midBossWreckAct, BARE_BURST);
}

void partWreck(GameObject& e) {
    runEnemy(
        e,
        [](GameObject& f) {
            // The param is the lost weapon's cell.
            const int32_t cell = f.angle;
            startWreck(f);
            f.animFrame = cell;
        },
        partWreckAct, BARE_BURST);
}

}  // namespace zx
