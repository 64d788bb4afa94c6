// Stage 6's background pieces in the boss list, out of reach of shots and harmless to the ship
// (their scale is 98 or less): the director that lays out the animated machinery along the floor,
// the machinery itself, the foreground pylons, and before the boss a fleet of background ships
// that fly in from the left, launch craft and are shot down by fire from off screen.
#include "stages/stage6/stage6.h"

#include "bosses/boss_steps.h"
#include "bosses/bosses.h"
#include "stage/timeline.h"
#include "world/cues.h"
#include "world/game_values.h"
#include "world/spawn.h"
#include "world/work.h"

#include <algorithm>
#include <array>
#include <span>

namespace zx {

namespace {

using stage6::BLINKING_LAMP_1;
using stage6::BLINKING_LAMP_2;
using stage6::BLINKING_LAMP_3;
using stage6::FLEET;
using stage6::FLOOR_MACHINE_1;
using stage6::FLOOR_MACHINE_2;
using stage6::FLOOR_MACHINE_3;
using stage6::TOGGLING_LAMP;

// The background ship: which pair of cells it cycles through (the higher one), the burst that ends
// it and the one it throws while it burns, the countdown to the incoming fire that finds it, and
// the speed it sinks at.
constexpr Work<&GameObject::work1> cellPair;
constexpr Work<&GameObject::work2> finalBurst;
constexpr Work<&GameObject::work4> hitCountdown;
constexpr Work<&GameObject::work5> sinkSpeed;
constexpr Work<&GameObject::work6> burningBurst;

// Floor machinery: its first cell, and whether a toggling lamp shows its second.
constexpr Work<&GameObject::work0> baseCell;
constexpr Work<&GameObject::work1> lampLit;

// A background object starts still and untouchable; scale 98 keeps it out of reach.
void startBackground(GameObject& b, int32_t scale = 98) {
    startBoss(b, {.hp = 0, .points = 0, .scale = scale, .turnsSprite = true});
    b.angle = 512;
}

// Background objects have no death of their own: once the stage ends they stand where they are.
void standStill(GameObject&) {}

template <class Start, class Act>
void runBackground(GameObject& b, Start start, Act act) {
    runEnemy(b, start, act, standStill);
}

// What a director lays out.
struct Placed {
    int32_t kind, x, y, angle;
};
constexpr std::array<Placed, 4> LAMPS = {
    {{BLINKING_LAMP_1, 360, 191, 0},
     {BLINKING_LAMP_2, 390, 192, 0},
     {BLINKING_LAMP_3, 420, 192, 0},
     {TOGGLING_LAMP, 330, 195, 0}}};

void place(std::span<const Placed> pieces) {
    for (const Placed& p : pieces) spawnObject(p.kind, bossList, px(p.x), px(p.y), p.angle);
}

struct Layout {
    bool lampsFirst;
    std::array<Placed, 3> pieces;
    int32_t count;
};
// Params 1 to 5; param 1 sets its first machine before the lamps.
constexpr std::array<Layout, 5> LAYOUTS = {{
    {false,
     {{{FLOOR_MACHINE_1, 410, 137, 2}, {FLOOR_MACHINE_2, 330, 198, 0}, {FLOOR_MACHINE_3, -330, 208, 1}}},
     3},
    {true,
     {{{FLOOR_MACHINE_1, 330, 198, 0}, {FLOOR_MACHINE_3, 420, 203, 0}, {FLOOR_MACHINE_2, -330, 208, 1}}},
     3},
    {true,
     {{{FLOOR_MACHINE_1, -420, 198, 1}, {FLOOR_MACHINE_2, 330, 203, 0}, {FLOOR_MACHINE_3, -330, 208, 1}}},
     3},
    {true, {}, 0},
    {true, {{{FLOOR_MACHINE_1, 330, 198, 0}, {FLOOR_MACHINE_3, 420, 203, 0}}}, 2},
}};

// The fleet's three waves of background ships: where each comes in, and its creation angle.
struct ShipAt {
    int32_t x, y, angle;
};
constexpr std::array<ShipAt, 9> FLEET_FIRST = {{
    {-370, -220, 501}, {-320, -120, 503}, {-310, 120, 505}, {-370, 220, 501}, {-430, -200, 503},
    {-370, -100, 505}, {-370, 0, 501}, {-390, 100, 503}, {-420, 200, 505},
}};
constexpr std::array<ShipAt, 4> FLEET_SECOND = {{
    {-420, -150, 755}, {-360, -50, 753}, {-350, 50, 751}, {-410, 150, 755},
}};
constexpr std::array<ShipAt, 7> FLEET_THIRD = {{
    {-500, -123, 983}, {-490, 0, 981}, {-500, 123, 985}, {-420, -175, 981},
    {-360, -70, 983}, {-350, 70, 985}, {-410, 175, 981},
}};

void sendShips(std::span<const ShipAt> ships) {
    for (const ShipAt& s : ships) {
        spawnObject(stage6::BACKGROUND_SHIP, bossList, px(s.x), px(s.y), s.angle);
    }
}

void startDirector(GameObject& d) {
    fleetTimer = 300;
    const int32_t param = d.angle;
    startBackground(d);
    if (param == FLEET) {
        sendShips(FLEET_FIRST);
        return;
    }
    if (param >= 1 && param <= static_cast<int32_t>(LAYOUTS.size())) {
        const Layout& l = LAYOUTS[param - 1];
        const std::span<const Placed> pieces(l.pieces.data(), static_cast<size_t>(l.count));
        if (l.lampsFirst) {
            place(LAMPS);
            place(pieces);
        } else {
            place(pieces.first(1));
            place(LAMPS);
            place(pieces.subspan(1));
        }
    }
    d.state = STATE_FINISHED;
}

// The fleet's director sends its ships in three waves.
void directFleet(GameObject& d) {
    advanceFrame(d);
    if (d.frame == 20) sendShips(FLEET_SECOND);
    if (d.frame == 40) sendShips(FLEET_THIRD);
    if (d.frame > 40) d.state = STATE_FINISHED;
}

// Background ship: the creation angle is 10 x scale + n, n choosing its pair of cells.
constexpr int32_t SLOWING = 0;
constexpr int32_t CRUISING = 1;
constexpr int32_t SINKING = 2;
constexpr int32_t NEAR_SCALE = 97;

// A period from the ship's scale; ships too small for one count every frame rather than divide by 0.
int32_t scaledPeriod(int32_t s, int32_t percent) { return std::max(s * percent / 100, 1); }

int32_t cruisingFloor(int32_t s) {
    if (s == 50) return 1;
    if (s == 75) return 2;
    return 3;
}

void startShip(GameObject& b) {
    const int32_t s = b.angle / 10;
    const int32_t n = b.angle % 10;
    startBackground(b, s);
    b.speed = s * 40 / 100;
    cellPair(b) = n;
    b.animFrame = n - 1;
    b.baseAngle = 0;
    hitCountdown(b) = 10000;
    sinkSpeed(b) = 0;
    finalBurst(b) = LARGE_EXPLOSION;
    burningBurst(b) = MEDIUM_EXPLOSION;
}

// Fire from off screen finds the ship 10 to 109 frames after the fleet's timer reaches 100.
void cruise(GameObject& b) {
    const int32_t s = b.scale;
    int32_t& countdown = hitCountdown(b);
    if (fleetTimer == 100) countdown = (rand() % 100 + 10) * s / 100;
    --countdown;
    if (countdown > s * 10 / 100 && countdown < s * 20 / 100 && countdown % scaledPeriod(s, 6) == 0) {
        spawnObject(stage6::INCOMING_SHOT, bossList, b.x + px(480), b.y, s);
    }
    if (countdown >= s * 10 / 100) return;
    burstAt(b.x, b.y, {40, s == 50 ? SMALL_EXPLOSION : s == 75 ? MEDIUM_EXPLOSION : LARGE_EXPLOSION, 2});
    playCue(CUE_SHIP_HIT);
    if (s == 50) {
        beginDeath(b);
        burningBurst(b) = SMALL_EXPLOSION;
        finalBurst(b) = MEDIUM_EXPLOSION;
    } else if (s == 75) {
        beginDeath(b);
        burningBurst(b) = MEDIUM_EXPLOSION;
        finalBurst(b) = LARGE_EXPLOSION;
    } else {
        step(b) = SINKING;
    }
}

void shipAct(GameObject& b) {
    const int32_t s = b.scale;
    switch (step(b)) {
    case SLOWING:
        if (b.frame >= 72 - s * 64 / 100 && b.frame % scaledPeriod(s, 4) == 0) --b.speed;
        if (b.speed <= cruisingFloor(s)) {
            b.speed = cruisingFloor(s);
            step(b) = CRUISING;
            if (s > NEAR_SCALE) spawnObject(stage6::LAUNCHED_CRAFT, bossList, b.x, b.y, 0);
        }
        break;
    case CRUISING:
        cruise(b);
        break;
    default:
        b.baseAngle = 64;
        if (b.frame % 2 == 0) {
            ++b.speed;
            sinkSpeed(b) += 2;
        }
        if (stageFrame % 4 == 0) spawnDebris(debrisList, b.x, b.y, 1, 512, SMOKE_PUFF, 0);
        break;
    }
    moveBy(b, cosTable[b.baseAngle] * b.speed, sinTable[b.baseAngle] * (b.speed + sinkSpeed(b)));
    advanceFrame(b);
    if (b.frame % 4 == 0 && ++b.animFrame > cellPair(b)) b.animFrame = cellPair(b) - 1;
}

void shipDying(GameObject& b) {
    b.y += ONE_PIXEL / 2;
    ++b.phase;
    if (b.phase > 20) {
        burstAt(b.x, b.y, {40, finalBurst(b), 2});
        b.state = STATE_FINISHED;
    } else if (b.phase % 8 == 1) {
        burstAt(b.x, b.y, {40, burningBurst(b), 2});
    }
}

// Drifting with the ground, at the given share of the scroll.
void scrollAway(GameObject& b) { b.x -= scrollSpeed; }

// Floor machinery: the creation angle sets its cell, speed and heading.
struct Machinery {
    int32_t kind;
    int32_t cell[3];   // creation angle 0, 1, other
    int32_t speed[3];
    int32_t blinkPeriod;  // 0: none
    int32_t blinkAfter;
};
constexpr std::array<Machinery, 7> MACHINERY = {{
    {FLOOR_MACHINE_1, {0, 1, 2}, {20, 20, 0}, 0, 0},
    {FLOOR_MACHINE_2, {0, 1, 0}, {20, 20, 0}, 0, 0},
    {FLOOR_MACHINE_3, {0, 1, 0}, {20, 20, 0}, 0, 0},
    {TOGGLING_LAMP, {0, 2, 0}, {4, 4, 0}, 0, 0},
    {BLINKING_LAMP_1, {0, 2, 0}, {0, 0, 0}, 36, 25},
    {BLINKING_LAMP_2, {0, 2, 0}, {0, 0, 0}, 40, 22},
    {BLINKING_LAMP_3, {0, 2, 0}, {0, 0, 0}, 60, 34},
}};

const Machinery& machineryOf(const GameObject& b) {
    return MACHINERY[std::clamp(b.kind - FLOOR_MACHINE_1, 0, 6)];
}

void startMachinery(GameObject& b) {
    const int32_t variant = b.angle == 0 || b.angle == 1 ? b.angle : 2;
    const Machinery& m = machineryOf(b);
    startBackground(b);
    baseCell(b) = b.animFrame = m.cell[variant];
    b.speed = m.speed[variant];
    b.baseAngle = variant == 1 ? 0 : 512;
    lampLit(b) = 0;
}

void machineryAct(GameObject& b) {
    const Machinery& m = machineryOf(b);
    moveAlong(b, b.baseAngle);
    scrollAway(b);
    advanceFrame(b);
    if (b.kind == TOGGLING_LAMP) {
        if (b.frame % 10 == 0) lampLit(b) ^= 1;
        b.animFrame = baseCell(b) + lampLit(b);
    } else if (m.blinkPeriod > 0) {
        b.animFrame = baseCell(b) + (b.frame % m.blinkPeriod > m.blinkAfter ? 1 : 0);
    }
}

}  // namespace

void stage6Director(GameObject& b) { runBackground(b, startDirector, directFleet); }

void backgroundShip(GameObject& b) { runEnemy(b, startShip, shipAct, shipDying); }

void stage6LaunchedCraft(GameObject& b) {
    runBackground(
        b,
        [](GameObject& c) {
            startBackground(c);
            c.angle = 0;
            c.baseAngle = 256;
        },
        [](GameObject& c) {
            c.speed += 2;
            c.baseAngle = std::max(c.baseAngle - 16, 0);
            moveAlong(c, c.baseAngle);
            scrollAway(c);
            advanceFrame(c);
            if (c.frame % 5 == 0) c.animFrame = std::min(c.animFrame + 1, 3);
        });
}

void stage6IncomingShot(GameObject& b) {
    runBackground(
        b,
        [](GameObject& c) {
            const int32_t s = c.angle;
            startBackground(c, s);
            c.speed = s * 280 / 100;
            c.baseAngle = 512;
            playCue(CUE_HEAVY_SHOT);
        },
        [](GameObject& c) {
            moveAlong(c, c.baseAngle);
            scrollAway(c);
            advanceFrame(c);
            if (c.frame % 2 == 0) c.animFrame = (c.animFrame + 1) % 4;
        });
}

void floorMachinery(GameObject& b) { runBackground(b, startMachinery, machineryAct); }

// Foreground pylons pass in front at one and a half times the scroll.
void foregroundPiece(GameObject& b) {
    runBackground(b, [](GameObject& c) { startBackground(c); },
                  [](GameObject& c) {
                      c.x -= scrollSpeed * 3 / 2;
                      advanceFrame(c);
                  });
}

}  // namespace zx
