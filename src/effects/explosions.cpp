#include "effects/effects.h"

#include "world/cues.h"
#include "world/fixed.h"
#include "world/spawn.h"
#include "world/work.h"

namespace zx {

namespace {

struct EffectRule {
    int32_t steps;     // the effect ends once more steps than this have passed
    int32_t cells;     // animFrame counts modulo this
    int32_t period;    // an animation step every period + 1 frames
    int32_t halfSize;  // half the picture size; 0 is not drawn
    bool loud;         // the delayed-explosion cue when it starts
    int32_t flash;     // emitters: the hit flash left every 8 frames, else -1
};

constexpr EffectRule EFFECT_KINDS[] = {
    {9, 10, 3, 40, false, -1},   // MEDIUM_EXPLOSION
    {9, 10, 2, 24, false, -1},   // SMALL_EXPLOSION
    {11, 12, 3, 80, true, -1},   // LARGE_EXPLOSION
    {4, 5, 4, 29, false, -1},    // SPARK
    {11, 12, 3, 100, true, -1},  // HUGE_EXPLOSION
    {5, 6, 2, 40, false, -1},    // PUNCH_FLASH
    {5, 6, 2, 40, false, -1},    // DRILL_FLASH
    {5, 6, 2, 32, false, -1},    // SMOKE
    {7, 8, 4, 96, true, -1},     // BOSS_EXPLOSION
    {7, 8, 4, 32, false, -1},    // PLAIN_EXPLOSION
    {7, 8, 4, 16, false, -1},    // TINY_EXPLOSION
};
constexpr int32_t FIRST_EMITTER = MEDIUM_SPARKER;
constexpr EffectRule EMITTER_KINDS[] = {
    {8, 9, 1, 0, false, MEDIUM_EXPLOSION},
    {8, 9, 1, 0, false, SMALL_EXPLOSION},
    {8, 9, 1, 0, false, PLAIN_EXPLOSION},
    {8, 9, 1, 0, false, TINY_EXPLOSION},
};
// Unknown kinds end after their first step. With no cells to count through, their picture stays
// on cell 0.
constexpr EffectRule OTHER_KIND = {0, 0, 0, 40, false, -1};

constexpr int32_t count(const auto& table) { return static_cast<int32_t>(sizeof table / sizeof table[0]); }

const EffectRule& effectKind(int32_t kind) {
    if (kind >= 0 && kind < count(EFFECT_KINDS)) return EFFECT_KINDS[kind];
    if (kind >= FIRST_EMITTER && kind < FIRST_EMITTER + count(EMITTER_KINDS)) {
        return EMITTER_KINDS[kind - FIRST_EMITTER];
    }
    return OTHER_KIND;
}

// True when the effect has run through its steps.
bool stepEffect(GameObject& e) {
    const EffectRule& k = effectKind(e.kind);
    if (e.state == STATE_NEW) {
        if (--e.timer >= 0) return false;
        if (k.loud) playCue(CUE_DELAYED_EXPLOSION);
        e.state = STATE_ACTIVE;
    }
    if (e.age < 256) ++e.age;
    setVelocity(e);
    e.x += e.vx;
    e.y += e.vy;
    e.frame = (e.frame + 1) % 65535;
    e.hitHalfW = k.halfSize;
    if (k.flash >= 0 && e.frame % 8 == 0) spawnHitFlash(effectList, e.x, e.y, k.flash);
    if (++e.animCounter > k.period) {
        e.animCounter = 0;
        e.animFrame = k.cells > 0 ? (e.animFrame + 1) % k.cells : 0;
        ++e.animSteps;
        if (e.speed > 2) --e.speed;
    }
    return e.animSteps > k.steps;
}

// Smoke puffs and falling debris drift left and fade through eight cells.
void stepPuff(GameObject& d) {
    if (d.state == STATE_NEW) {
        d.state = STATE_ACTIVE;
        d.vx = d.vy = 0;
        d.auxX = d.auxY = 0;
        d.angle = 512;
        d.hitOffX = d.hitOffY = 11;  // half the picture, to centre the drawing
        d.work0 = d.work1 = d.work2 = d.work3 = d.work4 = d.work5 = 0;
        d.speed = 40;
        d.animFrame = 0;
        return;
    }
    if (d.state != STATE_ACTIVE) return;
    moveAlong(d, d.angle);
    d.frame = (d.frame + 1) % 255;
    if (d.frame % 4 == 0) ++d.animFrame;
    if (d.animFrame > 7) d.state = STATE_FINISHED;
}

constexpr Work<&GameObject::work0> ringGrowth;  // 0 to 40

// A blast ring grows to 180 px and fades out over 50 frames.
void stepRing(GameObject& d) {
    d.frame = (d.frame + 1) % 255;
    d.animFrame = d.frame >= 46 ? 3 : d.frame > 40 ? 2 : d.frame > 35 ? 1 : 0;
    if (ringGrowth(d) < 40) ++ringGrowth(d);
    d.hitHalfW = d.hitHalfH = ringGrowth(d) * 45 / 10;
    if (d.frame > 50) d.state = STATE_FINISHED;
}

}  // namespace

void effectManager() {
    walkList(effectList, [](GameObject& e) { return stepEffect(e); });
}

void debrisManager() {
    walkList(debrisList, [](GameObject& d) {
        if (d.kind == SMOKE_PUFF || d.kind == DEBRIS_CHUNK) {
            stepPuff(d);
        } else if (d.kind == BLAST_RING) {
            stepRing(d);
        }
        return d.state == STATE_FINISHED;
    });
}

}  // namespace zx
