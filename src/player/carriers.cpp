/*
 * Runs the weapon carriers from the moment they are called to the moment they leave. callCarrier
 * decides whether a drop point gets a carrier, and spawnCarrier creates it. carrierManager updates
 * every carrier each frame and removes those that are dying or past the right edge. A carrier
 * flies in at speed 40, brakes by one per frame, and stands dockable for up to 150 frames. It then
 * leaves, speeding up by one per frame. Touching a dockable carrier swaps parts with the ship,
 * gives a bomb, starts dockTimer and chooses the next offers through pickNextCarriers.
 */
#include "player/carriers.h"

#include "player/ship.h"
#include "world/fixed.h"

#include <cstdlib>

namespace zx {

namespace {

constexpr Work<&GameObject::work1> waitTime;  // frames stopped, offering its part

// Carrier phases.
constexpr int32_t FLYING_IN = 0;
constexpr int32_t STOPPING = 1;
constexpr int32_t LEAVING = 2;

constexpr int32_t ENTRY_SPEED = 40;
constexpr int32_t BRAKE_FROM_X = -0x27FFF;  // about 160 px left of the centre
constexpr int32_t WAIT_FRAMES = 150;
constexpr int32_t EXIT_MARGIN = 30;  // px beyond the right edge
constexpr int32_t PRESENCE_FRAMES = 20;

constexpr int32_t CALL_FIRST = 100;
constexpr int32_t CALL_SECOND = 101;
constexpr int32_t CALL_FIRST_RENEW = 102;
constexpr int32_t RENEW_AFTER_FIRST = 10000;

// The first of four parts from start on (wrapping after 4) that the ship does not carry and that
// still has armour; 0 when none.
int16_t firstOfferable(int32_t start) {
    // Example: start 3 while the ship carries 3 and every part has armour returns 4. A start of 5
    // wraps to 1 before it is checked.
    int32_t part = start;
    for (int tries = 0; tries < 4; ++tries, ++part) {
        if (part > 4) part = 1;
        if (part != weapon && weaponArmour[part] > 0) return static_cast<int16_t>(part);
    }
    return 0;
}

// The range check keeps the weaponArmour index within 1..4.
bool hasArmour(int32_t part) { return part >= 1 && part <= 4 && weaponArmour[part] > 0; }

// flashTimer is the dockable flag here: updateCarrier docks only when it is 1.
void setDockable(GameObject& c, bool dockable) { c.flashTimer = dockable ? 1 : 0; }

void leave(GameObject& c) {
    step(c) = LEAVING;
    setDockable(c, false);
}

void stepPhase(GameObject& c) {
    // Any docking under way sends every carrier away, whatever phase it is in.
    if (dockTimer > 0) leave(c);
    switch (step(c)) {
    case FLYING_IN:
        if (c.x >= BRAKE_FROM_X) step(c) = STOPPING;
        break;
    case STOPPING:
        // Speed falls by one per frame: from 40 it takes about 40 frames to reach zero. From then
        // on each frame resets it to 0, keeps the carrier dockable and counts waitTime. The
        // carrier leaves on the frame waitTime reaches 151.
        if (--c.speed < 0) {
            c.speed = 0;
            setDockable(c, true);
            if (++waitTime(c) > WAIT_FRAMES) leave(c);
        }
        break;
    default:
        ++c.speed;
        break;
    }
}

bool touchesShip(const GameObject& c) {
    const GameObject& s = ship();
    // An overlap of two boxes: half sizes in pixels are scaled to fixed point and compared with
    // the distance between the centres on each axis.
    return std::abs(c.x - s.x) < (c.hitHalfW + s.hitHalfW) * ONE_PIXEL &&
           std::abs(c.y - s.y) < (c.hitHalfH + s.hitHalfH) * ONE_PIXEL;
}

// The ship takes the carrier's part and a fresh bomb; the carrier leaves with the old part, or
// vanishes when there was none.
void dock(GameObject& c) {
    previousWeapon = weapon;
    GameObject& s = ship();
    // Charge and bomb state are cleared even for a carrier whose kind is out of range, which then
    // returns without any swap.
    shipCharge(s) = shipChargedGlow(s) = shipRelease(s) = 0;
    bombTimer = 0;
    if (c.kind < 0 || c.kind > 3) return;
    weapon = static_cast<int16_t>(c.kind + 1);
    bombStock = 1;
    // Mode c.kind + 1 is in 1..4, so the next offers start after the part just taken.
    pickNextCarriers(c.kind + 1);
    dockTimer = DOCK_FRAMES;
    leave(c);
    if (previousWeapon != WEAPON_NONE) {
        // The leaving carrier now carries the old part; it has already been made undockable, so it
        // cannot be taken back.
        c.kind = previousWeapon - 1;
    } else {
        c.state = STATE_DYING;
    }
}

void updateCarrier(GameObject& c) {
    // Refreshed on every update of every carrier and counted down by the ship's shared timers, so
    // it stays above zero for 20 frames after the last carrier.
    carrierPresence = PRESENCE_FRAMES;
    // A new carrier's first update only sets it up; it starts moving on the next frame.
    if (c.state == STATE_NEW) {
        setDockable(c, false);
        c.state = STATE_ACTIVE;
        c.frame = 0;
        c.speed = ENTRY_SPEED;
        c.work0 = c.work1 = c.work2 = c.work3 = c.work4 = c.work5 = 0;
        c.angle = 0;
        return;
    }
    if (c.state != STATE_ACTIVE) return;
    c.frame = (c.frame + 1) % 65535;
    c.vx = cosTable[c.angle] * c.speed;
    c.x += c.vx;
    stepPhase(c);
    c.animFrame = 0;
    // Docking needs a dockable carrier, no docking under way and a ship that is not dying.
    if (c.flashTimer == 1 && dockTimer == 0 && deathTimer == 0 && touchesShip(c)) dock(c);
}

}  // namespace

GameObject* spawnCarrier(ObjectList& list, int32_t x, int32_t y, int32_t kind) {
    GameObject* c = newObject(list);
    c->kind = kind;
    c->x = x;
    c->y = y;
    c->vx = 64;
    c->vy = -256;
    c->hitHalfW = c->hitHalfH = 32;
    return c;
}

void callCarrier(int32_t x, int32_t y, int32_t param) {
    if (param >= 0 && param <= 3) {
        if (weapon != param + 1 && hasArmour(param + 1)) spawnCarrier(carrierList, x, y, param);
        return;
    }
    if (param == CALL_FIRST || param == CALL_FIRST_RENEW) {
        // Params 100 and 102 both spawn the first offer; 102 then moves the offers on to the parts
        // after nextCarrier.
        if (nextCarrier > 0 && hasArmour(nextCarrier)) spawnCarrier(carrierList, x, y, nextCarrier - 1);
        if (param == CALL_FIRST_RENEW) pickNextCarriers(RENEW_AFTER_FIRST);
    } else if (param == CALL_SECOND) {
        // nextCarrier2 can equal nextCarrier when only one part is offerable, and then no second
        // carrier comes.
        if (nextCarrier2 > 0 && nextCarrier2 != nextCarrier && hasArmour(nextCarrier2)) {
            spawnCarrier(carrierList, x, y, nextCarrier2 - 1);
        }
        pickNextCarriers(0);
    }
}

void pickNextCarriers(int32_t mode) {
    // Once nothing is offerable, offers stop: this returns at once while nextCarrier is 0.
    if (nextCarrier == 0) return;
    // Example: the ship carries 2, mode 3, and all parts have armour: start is 3, so nextCarrier
    // becomes 3 and nextCarrier2 becomes 4. A later mode 0 starts at 5, which wraps to 1.
    int32_t start = mode == 0 ? nextCarrier2 + 1 : mode == RENEW_AFTER_FIRST ? nextCarrier + 1 : weapon + 1;
    nextCarrier = firstOfferable(start);
    nextCarrier2 = nextCarrier > 0 ? firstOfferable(nextCarrier + 1) : 0;
}

void carrierManager() {
    walkList(carrierList, [](GameObject& c) {
        updateCarrier(c);
        return c.state == STATE_DYING || c.x > (halfWidth + EXIT_MARGIN) * ONE_PIXEL;
    });
}

}  // namespace zx
