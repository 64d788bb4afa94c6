// Fighters: the light craft of most waves. They fly in, follow a short path, fire single shots
// while approaching and leave. A step of the path begun in a frame acts from the next frame on. Step
// conditions read the frame counter before it advances, fire patterns after.
#include "enemies/enemy_behaviours.h"
#include "world/behaviour.h"
#include "world/bullet_kinds.h"
#include "world/pressure.h"
#include "world/random.h"

#include <algorithm>
#include <cstdlib>

namespace zx {

namespace {

constexpr Work<&GameObject::work1> drift;       // weavers: the vertical drift
constexpr Work<&GameObject::work2> swing;       // weavers: what the drift changes by
constexpr Work<&GameObject::work1> turnStep;    // turning, swooping, climbing and diving fighters
constexpr Work<&GameObject::work1> loop;        // looping fighter: its variant in LOOPS
constexpr Work<&GameObject::work2> loopTarget;  // looping fighter: the heading it turns toward

// The vertical weave of the weaving fighters: the drift swings by the swing (+2 or -2). A param of
// 512 starts it at the bottom of its swing.
void startWeave(GameObject& e) {
    bool fromBelow = e.baseAngle == 512;
    drift(e) = fromBelow ? 30 : -30;
    swing(e) = fromBelow ? -2 : 2;
}

void swingWeave(GameObject& e, int32_t low, int32_t high) {
    drift(e) += swing(e);
    if (drift(e) >= high) {
        swing(e) = -2;
    } else if (drift(e) <= low) {
        swing(e) = 2;
    }
}

// Once a weaver breaks off it steers away from the ship's height.
void weaveAway(GameObject& e) { swing(e) = e.y > ship().y ? 2 : -2; }

void weave(GameObject& e) { moveBy(e, -127 * e.speed, 127 * drift(e)); }

// The turn step of the turning, climbing and diving fighters doubles once when the ship comes close.
void sharpenTurnNearShip(GameObject& e) {
    if (std::abs(turnStep(e)) == 4 && shipNearer(e, 120)) turnStep(e) *= 2;
}

// The steps of the fighters that attack and then break away.
constexpr int32_t ATTACKING = 0;
constexpr int32_t LEAVING = 1;

void weavingFighterAct(GameObject& e) {
    int32_t toShip = headingToShip(e);
    if (step(e) == ATTACKING) {
        if (e.frame % 2 == 0) {
            slowDownTo(e, 10);
            swingWeave(e, -30, 30);
        }
        if (shipNearer(e, 120) || e.x < px(60)) {
            step(e) = LEAVING;
            weaveAway(e);
        }
    } else {
        weaveAway(e);
        if (e.frame % 4 == 0) {
            if (++e.speed >= 30) e.speed = 29;
            drift(e) += swing(e);
        }
    }
    weave(e);
    advanceFrame(e);
    animateOnFrame(e, 4, 6);
    if (step(e) == ATTACKING && firesNow(e, firePeriodA(38), 2))
        fireBullet(enemyBulletList, e.x, e.y, 30, toShip, BLUE_NEEDLE, 0);
}

void spawnedWeaverAct(GameObject& e) {
    if (step(e) == ATTACKING) {
        if (e.frame % 2 == 0) {
            slowDownTo(e, 24);
            // The swing leans toward the ship's height.
            bool above = e.y <= ship().y;
            swingWeave(e, above ? -10 : -30, above ? 30 : 10);
        }
        if (shipNearer(e, 80) || e.x < 0) {
            step(e) = LEAVING;
            weaveAway(e);
        }
    } else {
        weaveAway(e);
        if (e.frame % 4 == 0 && e.speed < 30) ++e.speed;
        if (e.frame % 2 == 0) drift(e) += swing(e);
    }
    weave(e);
    advanceFrame(e);
    animateOnFrame(e, 4, 6);
}

// Turns toward the ship while it gathers speed, then dashes straight on.
void heavyFighterAct(GameObject& e) {
    if (step(e) == ATTACKING) {
        turnToShip(e, 5);
        if (e.frame % 3 == 0 && e.speed < 40) ++e.speed;
        if (shipNearer(e, 120) || e.x < px(-80) || e.frame > 600) step(e) = LEAVING;
    } else if (e.speed < 80) {
        ++e.speed;
    }
    moveAlong(e, e.angle);
    advanceFrame(e);
    if (step(e) == ATTACKING && firesNow(e, firePeriodA(20), 0)) {
        fireFromPoint(e, -14, 0, 45, e.angle, GREEN_BOLT);
    }
}

// Flies in level, then bends away from its half of the screen until it flies straight up or down.
void turningFighterAct(GameObject& e) {
    sharpenTurnNearShip(e);
    bool turning = turnStep(e) > 0 ? e.baseAngle < 768 : e.baseAngle > 256;
    if (e.x < px(320) && e.frame % 4 == 0 && turning) e.baseAngle += turnStep(e);
    moveAlong(e, e.baseAngle);
    advanceFrame(e);
    animateOnFrame(e, 4, 8);
    if (e.x >= 0 && firesNow(e, firePeriodA(32), 2)) fireAtShip(e, 24, BLUE_NEEDLE);
}

// The loops of stage 2's looping fighter: a variant picked by the param turns once its y passes a line,
// flies on, and turns again at a second line.
struct LoopTurn {
    int32_t side;  // +1: once y is below the line; -1: once above; 0: never
    int32_t line;  // pixels
    int32_t target;
};
struct LoopVariant {
    LoopTurn first, second;
};
constexpr LoopVariant LOOPS[] = {
    {},  // param 512: straight on
    {{1, 40, 640}, {-1, -120, 512}},
    {{-1, -40, 384}, {1, 120, 512}},
    {{1, 80, 768}, {-1, -120, 640}},
    {{-1, -80, 256}, {1, 120, 384}},
};

int32_t loopVariant(int32_t param) {
    if (param == 256) return 1;
    if (param == 768) return 2;
    if (param < 512) return 3;
    return param > 512 ? 4 : 0;
}

bool passes(const GameObject& e, const LoopTurn& t) {
    return t.side > 0 ? e.y > px(t.line) : t.side < 0 && e.y < px(t.line);
}

// The looping fighter's steps; after the second turn it flies straight on.
constexpr int32_t TO_FIRST_LINE = 0;
constexpr int32_t FIRST_TURN = 1;
constexpr int32_t TO_SECOND_LINE = 2;
constexpr int32_t SECOND_TURN = 3;

void loopingFighterAct(GameObject& e) {
    const LoopVariant& v = LOOPS[loop(e)];
    switch (step(e)) {
    case TO_FIRST_LINE:
        if (passes(e, v.first)) {
            step(e) = FIRST_TURN;
            loopTarget(e) = v.first.target;
        }
        break;
    case FIRST_TURN:
    case SECOND_TURN:
        e.baseAngle = turnToward(loopTarget(e), e.baseAngle, 8);
        slowDownTo(e, 40);
        // Then on to the next line, or straight on.
        if (std::abs(angleDiff(loopTarget(e), e.baseAngle)) <= 4) ++step(e);
        break;
    case TO_SECOND_LINE:
        speedUpTo(e, 60);
        if (passes(e, v.second)) {
            step(e) = SECOND_TURN;
            loopTarget(e) = v.second.target;
        }
        break;
    default:
        speedUpTo(e, 60);
        break;
    }
    moveAlong(e, e.baseAngle);
    advanceFrame(e);
    animateOnFrame(e, 3, 6);
    if (step(e) == TO_FIRST_LINE && firesNow(e, firePeriodA(8), 2)) fireAtShip(e, 30, BLUE_NEEDLE);
}

// Fades in while it scatters slow shots ahead, then races off to the left.
void fadingFighterAct(GameObject& e) {
    if (step(e) == ATTACKING) {
        if (e.frame % 2 == 0) ++e.scale;
        if (e.scale >= 100) {
            e.scale = 100;
            step(e) = LEAVING;
        }
    } else {
        e.speed = std::min(e.speed + 2, 60);
    }
    moveAlong(e, e.baseAngle);
    advanceFrame(e);
    if (step(e) == ATTACKING && e.frame % 4 == 0) {
        int32_t r1 = rand();
        int32_t r2 = rand();
        fireBullet(enemyBulletList, e.x, e.y, 6 + r2 % 4, 640 - r1 % 256, stage6::DELAYED_SHOT, 0);
    }
}

// Swoops in braking, levels out heading left, then dashes.
void swoopingFighterAct(GameObject& e) {
    if (step(e) == ATTACKING) {
        if (e.baseAngle != 512) {
            if (e.frame % 2 == 0) e.baseAngle = wrapAngle(e.baseAngle + turnStep(e));
            e.speed = std::max(e.speed - 4, 30);
        }
        if (e.baseAngle == 512) step(e) = LEAVING;
    } else {
        speedUpTo(e, 90);
    }
    moveAlong(e, e.baseAngle);
    advanceFrame(e);
    if (step(e) == ATTACKING && firesNow(e, firePeriodA(20), 2)) fireAtShip(e, 30, GREEN_NEEDLE);
}

// The climbing fighter (turn -4 down to 640) and the diving fighter (turn +4 up to 384).
void curvingFighterAct(GameObject& e) {
    sharpenTurnNearShip(e);
    if (turnStep(e) < 0 ? e.baseAngle > 640 : e.baseAngle < 384) e.baseAngle += turnStep(e);
    if (e.frame % 2 == 0 && e.speed < 32) ++e.speed;
    moveAlong(e, e.baseAngle);
    advanceFrame(e);
}

// Flies straight in, then hunts the ship whenever it is close or the fighter is past x = 40,
// firing until it has built up speed.
constexpr int32_t FLYING_IN = 0;
constexpr int32_t HUNTING = 1;
constexpr int32_t DASHING = 2;

void huntingFighterAct(GameObject& e) {
    if (shipNearer(e, 80) || e.x < px(40)) step(e) = HUNTING;
    if (step(e) == HUNTING) {
        turnToShip(e, 4);
        if (e.frame % 4 == 0) ++e.speed;
        if (e.speed > 36) step(e) = DASHING;
    } else if (step(e) == DASHING && e.frame % 4 == 0 && e.speed < 60) {
        ++e.speed;
    }
    moveAlong(e, e.angle);
    advanceFrame(e);
    int32_t period = step(e) == FLYING_IN ? firePeriodA(20) : step(e) == HUNTING ? firePeriodA(30) : 0;
    if (period > 0 && firesNow(e, period, 2)) fireFromPoint(e, -11, -5, 38, e.angle, BLUE_NEEDLE);
}

}  // namespace

void weavingFighter(GameObject& e) {
    runEnemy(
        e,
        [](GameObject& f) {
            startEnemy(f, {.hp = 20, .radius = 14, .speed = 40});
            startWeave(f);
        },
        weavingFighterAct, SMALL_BURST);
}

void spawnedWeaver(GameObject& e) {
    runEnemy(
        e,
        [](GameObject& f) {
            startEnemy(f, {.hp = 20, .radius = 14, .speed = 60});
            startWeave(f);
        },
        spawnedWeaverAct, SMALL_BURST);
}

void heavyFighter(GameObject& e) {
    runEnemy(
        e, [](GameObject& f) { startEnemy(f, {.hp = 240, .radius = 38, .speed = 0, .turnsSprite = true}); },
        heavyFighterAct, LARGE_BURST);
}

void turningFighter(GameObject& e) {
    runEnemy(
        e,
        [](GameObject& f) {
            startEnemy(f, {.hp = 60, .radius = 14, .speed = 20});
            f.baseAngle = 512;
            turnStep(f) = f.y < 0 ? -4 : 4;
        },
        turningFighterAct, SMALL_BURST);
}

void loopingFighter(GameObject& e) {
    runEnemy(
        e,
        [](GameObject& f) {
            startEnemy(f, {.hp = 30, .radius = 16, .speed = 60});
            loop(f) = loopVariant(f.baseAngle);
        },
        loopingFighterAct, SMALL_BURST);
}

void fadingFighter(GameObject& e) {
    runEnemy(
        e,
        [](GameObject& f) {
            startEnemy(f, {.hp = 30, .radius = 14, .speed = 20, .scale = 90});
            f.baseAngle = 512;
        },
        fadingFighterAct, SPARK_BURST);
}

void swoopingFighter(GameObject& e) {
    runEnemy(
        e,
        [](GameObject& f) {
            startEnemy(f, {.hp = 40, .radius = 14, .speed = 90});
            turnStep(f) = f.baseAngle >= 512 ? -4 : 4;
        },
        swoopingFighterAct, SMALL_BURST);
}

void climbingFighter(GameObject& e) {
    runEnemy(
        e,
        [](GameObject& f) {
            startEnemy(f, {.hp = 240, .radius = 16, .speed = 20});
            f.baseAngle = 768;
            turnStep(f) = -4;
        },
        curvingFighterAct, SMALL_BURST);
}

void divingFighter(GameObject& e) {
    runEnemy(
        e,
        [](GameObject& f) {
            startEnemy(f, {.hp = 240, .radius = 16, .speed = 20});
            f.baseAngle = 256;
            turnStep(f) = 4;
        },
        curvingFighterAct, SMALL_BURST);
}

void huntingFighter(GameObject& e) {
    runEnemy(
        e,
        [](GameObject& f) {
            startEnemy(f, {.hp = 30, .radius = 16, .speed = 32, .turnsSprite = true});
            if (f.angle != 512) f.angle = headingToShip(f);
        },
        huntingFighterAct, SMALL_BURST);
}

}  // namespace zx
