/*
 * Creates enemies, attachments, bullets, debris and effects in the object lists, and tests hits
 * between points and an object's one or two hit boxes. A box is a circle when its half width
 * equals its half height; it is then placed by rotating its offset with the object's angle, and
 * otherwise it is an axis-aligned rectangle at its plain offset. Every bullet fired except by
 * fireBulletFrom goes through fireScaled, which scales the speed by difficulty and pressure and
 * may refuse to fire. Hit tests take fixed-point points and compare in whole pixels.
 */
#include "world/spawn.h"

#include "world/bullet_kinds.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/pressure.h"
#include "world/random.h"

#include <cstdlib>

namespace zx {

namespace {

// A hit box copied out of an object. A half width of 0 or less means the box is absent, which
// decides whether the second box is tried.
struct Box {
    int32_t halfW, halfH, offX, offY;
    bool exists() const { return halfW > 0; }
    bool circle() const { return halfW == halfH; }
};

Box box1(const GameObject& o) { return {o.hitHalfW, o.hitHalfH, o.hitOffX, o.hitOffY}; }
Box box2(const GameObject& o) { return {o.hit2HalfW, o.hit2HalfH, o.hit2OffX, o.hit2OffY}; }

// Division truncates toward zero, so -1500 gives -1, not -2.
int32_t px(int32_t fixed) { return fixed / ONE_PIXEL; }

// Centre of a circle box: the offset turned with the object.
int32_t turnedX(const GameObject& o, const Box& b) { return px(rotateOffsetX(o.x, b.offX, b.offY, o.angle)); }
int32_t turnedY(const GameObject& o, const Box& b) { return px(rotateOffsetY(o.y, b.offX, b.offY, o.angle)); }
// Centre of an axis-aligned box: the offset as it is.
int32_t plainX(const GameObject& o, const Box& b) { return px(o.x) + b.offX; }
int32_t plainY(const GameObject& o, const Box& b) { return px(o.y) + b.offY; }

// Works in screen coordinates at 1024 per pixel: 0xA0000 is the right edge at 640 pixels and
// 0x78000 is the bottom at 480.
bool offScreen(int32_t x, int32_t y) {
    return screenX(x) < 0 || screenX(x) > 0xA0000 || screenY(y) < 0 || screenY(y) > 0x78000;
}

// Adds 20 pixels of margin on the left and top and reaches 660 pixels on the right; the bottom
// limit of 512000 is 500 pixels.
bool offWideScreen(int32_t x, int32_t y) {
    return screenX(x) < -20480 || screenX(x) > 0xA5000 || screenY(y) < -20480 || screenY(y) > 512000;
}

// These three laser kinds skip speed scaling and every refusal in fireScaled except easyFireBan.
bool keepsItsSpeed(int32_t kind) { return kind == LASER_EMITTER || kind == LASER_GUIDE || kind == LASER; }

int32_t pressureScaled(int32_t speed) {
    constexpr int32_t difficultyDivisor[4] = {15, 14, 13, 12};
    // Speed 8 gives 720 / 82 = 8 at level 1 and 720 / 73 = 9 at level 10.
    speed = speed * 90 / (83 - pressureLevel());
    // difficulty indexes the array directly, so it must be 0..3. Speed 8 becomes 8 * 16 / 14 = 9
    // on NORMAL and 8 * 16 / 12 = 10 on SUPER_HARD.
    return speed * 16 / difficultyDivisor[difficulty];
}

int32_t flatScaled(int32_t speed) {
    constexpr int32_t difficultyBonus[4] = {0, 2, 4, 6};
    // Speed 8 on HARD fires at 12.
    return speed + difficultyBonus[difficulty];
}

// True within a 32-pixel circle of the ship's centre, compared in pixels.
bool nearTheShip(int32_t x, int32_t y) { return circleHit(px(x), px(y), px(ship().x), px(ship().y), 32) != 0; }

GameObject* createBullet(ObjectList& list, int32_t x, int32_t y, int32_t speed, int32_t angle, int32_t kind,
                         int noOrigin) {
    GameObject* b = newObject(list);
    b->angle = angle;
    b->speed = speed;
    b->x = x;
    b->y = y;
    // angle indexes the tables directly, so the caller must pass it wrapped; fireScaled does this.
    b->vx = speed * cosTable[angle];
    b->vy = speed * sinTable[angle];
    b->hitHalfW = b->hitHalfH = 2;
    b->kind = kind;
    b->baseAngle = angle;
    b->animFrame = 1;
    // With an origin, auxX and auxY keep the firing point, and flashTimer is 6 frames for the two
    // heavy kinds and 3 for the rest.
    if (!noOrigin) {
        b->auxX = x;
        b->auxY = y;
        b->flashTimer = kind == ANCHORED_ORB || kind == HEAVY_SHELL ? 6 : 3;
    }
    return b;
}

enum class Area { Normal, Wide };
enum class Checks { All, CeaseFireOnly, None };

GameObject* fireScaled(ObjectList& list, int32_t x, int32_t y, int32_t speed, int32_t angle, int32_t kind,
                       int noOrigin, int32_t (*scale)(int32_t), Checks checks, Area area) {
    // Refusals run in order: the easy ban stops every kind. Then, for non-laser kinds only, the
    // speed is scaled and three checks follow: cease fire, the left limit of -80 pixels together
    // with the ship's surroundings, and the screen area.
    if (easyFireBan) return nullptr;
    int32_t requested = speed;
    angle = wrapAngle(angle);
    if (!keepsItsSpeed(kind)) {
        speed = scale(speed);
        if (checks != Checks::None && ceaseFireTimer != 0) return nullptr;
        if (checks == Checks::All && (x < -81920 || nearTheShip(x, y))) return nullptr;
        if (area == Area::Normal ? offScreen(x, y) : offWideScreen(x, y)) return nullptr;
    }
    GameObject* b = createBullet(list, x, y, speed, angle, kind, noOrigin);
    // work3 keeps the speed asked for, before any scaling.
    b->work3 = requested;
    return b;
}

GameObject* spawnWith(int32_t kind, ObjectList& list, int32_t x, int32_t y, int32_t angle) {
    // Kind 0 and the over phase both return nullptr, so callers must check the result.
    if (kind == 0 || stagePhase == PHASE_OVER) return nullptr;
    GameObject* o = newObject(list);
    o->kind = kind;
    o->x = x;
    o->y = y;
    o->angle = angle;
    return o;
}

GameObject* attach(int32_t kind, ObjectList& list, int32_t dx, int32_t dy, int32_t angle, GameObject* parent) {
    GameObject* o = newObject(list);
    o->kind = kind;
    // For an attachment, vx and vy hold its offset from the parent, not a velocity.
    o->vx = dx;
    o->vy = dy;
    o->angle = angle;
    o->parent = parent;
    return o;
}

// The three boxes that together approximate a circle of radius r grown around a box.
int wideBoxHit(int32_t x, int32_t y, int32_t r, int32_t cx, int32_t cy, const Box& b) {
    // The box is grown in three ways: by 0.8r on both axes, by r across and r/2 down, and by r/2
    // across and r down. With r = 10 and half sizes 4 by 4 this gives 12 by 12, 14 by 9 and 9 by
    // 14. The on-screen check uses the unexpanded half sizes.
    return boxHitOnScreen(x, y, cx, cy, b.halfW + r * 8 / 10, b.halfH + r * 8 / 10, b.halfW, b.halfH) ||
           boxHitOnScreen(x, y, cx, cy, b.halfW + r, b.halfH + r / 2, b.halfW, b.halfH) ||
           boxHitOnScreen(x, y, cx, cy, b.halfW + r / 2, b.halfH + r, b.halfW, b.halfH);
}

}  // namespace

int circleHit(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t r) {
    int32_t dx = ax - bx;
    int32_t dy = ay - by;
    // Strict less-than: a point exactly r away misses.
    return dx * dx + dy * dy < r * r ? 1 : 0;
}

int circleHitTracked(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t r) {
    // Every test counts toward nearestBulletDist, hit or miss; this only ever lowers it.
    int32_t d = distance(ax, ay, bx, by);
    if (d < nearestBulletDist) nearestBulletDist = d;
    return circleHit(ax, ay, bx, by, r);
}

int boxHit(int32_t px, int32_t py, int32_t cx, int32_t cy, int32_t hw, int32_t hh) {
    // Open bounds: a point exactly on an edge misses.
    return cx - hw < px && px < cx + hw && cy - hh < py && py < cy + hh ? 1 : 0;
}

int circleHitOnScreen(int32_t ax, int32_t ay, int32_t cx, int32_t cy, int32_t r, int32_t size) {
    // A target farther than its size beyond half the play area on either axis cannot be hit.
    if (std::abs(cx) > halfWidth + size || std::abs(cy) > halfHeight + size) return 0;
    return circleHit(ax, ay, cx, cy, r);
}

int boxHitOnScreen(int32_t ax, int32_t ay, int32_t cx, int32_t cy, int32_t hw, int32_t hh, int32_t sw, int32_t sh) {
    if (std::abs(cx) > halfWidth + sw || std::abs(cy) > halfHeight + sh) return 0;
    return boxHit(ax, ay, cx, cy, hw, hh);
}

// r grows the object's box. Circle boxes test the first box and then, if it exists, the second;
// rectangles only ever test the first.
int bulletTouches(int32_t x, int32_t y, int32_t r, const GameObject& obj, int exact) {
    int32_t sx = px(x), sy = px(y);
    Box b = box1(obj);
    if (b.circle()) {
        if (circleHitTracked(sx, sy, turnedX(obj, b), turnedY(obj, b), b.halfW + r)) return 1;
        Box c = box2(obj);
        return c.exists() && circleHitTracked(sx, sy, turnedX(obj, c), turnedY(obj, c), c.halfW + r) ? 1 : 0;
    }
    // The non-exact rectangle is the plain box grown by r on each side.
    if (!exact) return boxHit(sx, sy, plainX(obj, b), plainY(obj, b), b.halfW + r, b.halfH + r);
    // Cancelling bullets: a long bullet is a band and a circle around its centre, offsets ignored.
    int32_t ox = px(obj.x), oy = px(obj.y);
    // A box taller than wide: the point must lie within halfW + r across and within halfH + r of
    // the centre. With halfW 2, halfH 20 and r 3 that is 5 pixels across and 23 from the centre.
    if (b.halfW < b.halfH) {
        return std::abs(ox - sx) <= b.halfW + r && circleHitTracked(sx, sy, ox, oy, b.halfH + r) ? 1 : 0;
    }
    return std::abs(oy - sy) <= b.halfH + r && circleHitTracked(sx, sy, ox, oy, b.halfW + r) ? 1 : 0;
}

// Unlike bulletTouches, r only widens circle boxes, rectangles keep their own half sizes, both
// boxes are tried, and there is no on-screen check.
int bodyTouches(int32_t x, int32_t y, int32_t r, const GameObject& obj) {
    int32_t sx = px(x), sy = px(y);
    Box boxes[2] = {box1(obj), box2(obj)};
    for (int i = 0; i < 2; ++i) {
        const Box& b = boxes[i];
        if (i == 1 && !b.exists()) break;
        int hit = b.circle() ? circleHit(sx, sy, turnedX(obj, b), turnedY(obj, b), r + b.halfW)
                             : boxHit(sx, sy, plainX(obj, b), plainY(obj, b), b.halfW, b.halfH);
        if (hit) return 1;
    }
    return 0;
}

int shotHits(int32_t x, int32_t y, int32_t r1, int32_t r2, const GameObject& obj) {
    int32_t sx = px(x), sy = px(y);
    Box boxes[2] = {box1(obj), box2(obj)};
    for (int i = 0; i < 2; ++i) {
        const Box& b = boxes[i];
        if (i == 1 && !b.exists()) break;
        // A shot wider than it is long first needs to overlap the box's band.
        if (r2 > r1 && std::abs(plainX(obj, b) - sx) > r1 + b.halfW) continue;
        // Circle boxes grow by r2, and rectangles grow by r2 on both axes. Either must lie on
        // screen within its own size.
        int hit = b.circle()
                      ? circleHitOnScreen(sx, sy, turnedX(obj, b), turnedY(obj, b), r2 + b.halfW, b.halfW)
                      : boxHitOnScreen(sx, sy, plainX(obj, b), plainY(obj, b), r2 + b.halfW, r2 + b.halfH, b.halfW,
                                       b.halfH);
        if (hit) return 1;
    }
    return 0;
}

int shotHitsWide(int32_t x, int32_t y, int32_t r, const GameObject& obj) {
    int32_t sx = px(x), sy = px(y);
    Box boxes[2] = {box1(obj), box2(obj)};
    for (int i = 0; i < 2; ++i) {
        const Box& b = boxes[i];
        if (i == 1 && !b.exists()) break;
        // Circles grow by r as elsewhere; rectangles use the three-box shape of wideBoxHit.
        int hit = b.circle() ? circleHitOnScreen(sx, sy, turnedX(obj, b), turnedY(obj, b), r + b.halfW, b.halfW)
                             : wideBoxHit(sx, sy, r, plainX(obj, b), plainY(obj, b), b);
        if (hit) return 1;
    }
    return 0;
}

// Sets only the kind, position and angle. Returns nullptr for kind 0 or once the stage is over.
GameObject* spawnObject(int32_t kind, ObjectList& list, int32_t x, int32_t y, int32_t angle) {
    return spawnWith(kind, list, x, y, angle);
}

GameObject* spawnObjectAt(int32_t kind, ObjectList& list, int32_t x, int32_t y, int32_t angle, int32_t frame) {
    GameObject* o = spawnWith(kind, list, x, y, angle);
    // The field is set only when the spawn succeeded.
    if (o != nullptr) o->frame = frame;
    return o;
}

GameObject* spawnObjectHp(int32_t kind, ObjectList& list, int32_t x, int32_t y, int32_t angle, int32_t hp) {
    GameObject* o = spawnWith(kind, list, x, y, angle);
    if (o != nullptr) o->hp = hp;
    return o;
}

GameObject* spawnAttached(int32_t kind, ObjectList& list, int32_t dx, int32_t dy, int32_t angle, GameObject* parent) {
    // Kind 0 is refused here; spawnAttachedAny accepts it.
    if (kind == 0) return nullptr;
    return spawnAttachedAny(kind, list, dx, dy, angle, parent);
}

GameObject* spawnAttachedAny(int32_t kind, ObjectList& list, int32_t dx, int32_t dy, int32_t angle,
                             GameObject* parent) {
    // The over phase is the only refusal.
    if (stagePhase == PHASE_OVER) return nullptr;
    return attach(kind, list, dx, dy, angle, parent);
}

GameObject* spawnDebris(ObjectList& list, int32_t x, int32_t y, int32_t speed, int32_t angle, int32_t kind,
                        int32_t timer) {
    // Debris that would start off the 640 by 480 screen is dropped. Otherwise it ignores
    // difficulty, pressure and the fire bans.
    if (offScreen(x, y)) return nullptr;
    GameObject* d = newObject(list);
    // The angle is wrapped before it indexes the tables.
    d->angle = wrapAngle(angle);
    d->speed = speed;
    d->x = x;
    d->y = y;
    d->vx = speed * cosTable[d->angle];
    d->vy = speed * sinTable[d->angle];
    d->hitHalfW = d->hitHalfH = 2;
    d->kind = kind;
    d->timer = timer;
    return d;
}

GameObject* fireBullet(ObjectList& list, int32_t x, int32_t y, int32_t speed, int32_t angle, int32_t kind,
                       int noOrigin) {
    // Pressure-scaled speed, every check, normal screen area.
    return fireScaled(list, x, y, speed, angle, kind, noOrigin, pressureScaled, Checks::All, Area::Normal);
}

GameObject* fireBulletFlat(ObjectList& list, int32_t x, int32_t y, int32_t speed, int32_t angle, int32_t kind,
                           int noOrigin) {
    // Flat difficulty bonus, every check, normal screen area.
    return fireScaled(list, x, y, speed, angle, kind, noOrigin, flatScaled, Checks::All, Area::Normal);
}

GameObject* fireBulletWide(ObjectList& list, int32_t x, int32_t y, int32_t speed, int32_t angle, int32_t kind,
                           int noOrigin) {
    // Pressure-scaled speed, only the cease-fire check, wider area.
    return fireScaled(list, x, y, speed, angle, kind, noOrigin, pressureScaled, Checks::CeaseFireOnly, Area::Wide);
}

GameObject* fireBulletFlatWide(ObjectList& list, int32_t x, int32_t y, int32_t speed, int32_t angle, int32_t kind,
                               int noOrigin) {
    // Flat bonus, no cease-fire, left-limit or ship check; the wider-area test still applies.
    return fireScaled(list, x, y, speed, angle, kind, noOrigin, flatScaled, Checks::None, Area::Wide);
}

GameObject* fireBulletFrom(ObjectList& list, int32_t x, int32_t y, int32_t speed, int32_t angle, int32_t kind,
                           GameObject* parent) {
    // Only the easy ban applies here: no scaling, no area or ship checks, no wrap of the angle,
    // and vx and vy stay 0. work4 and work5 keep the firing point, and parent links the bullet to
    // its source.
    if (easyFireBan) return nullptr;
    GameObject* b = newObject(list);
    b->angle = angle;
    b->speed = speed;
    b->x = x;
    b->y = y;
    b->work4 = x;
    b->work5 = y;
    b->hitHalfW = b->hitHalfH = 2;
    b->kind = kind;
    b->baseAngle = angle;
    b->parent = parent;
    return b;
}

// ---- Effects ----------------------------------------------------------------------------------

GameObject* spawnEffect(ObjectList& list, int32_t x, int32_t y, int32_t speed, int32_t angle, int32_t kind) {
    // Sets no velocity; callers that need movement call setVelocity.
    GameObject* e = newObject(list);
    e->x = x;
    e->y = y;
    e->speed = speed;
    e->angle = angle;
    e->kind = kind;
    return e;
}

GameObject* spawnHitFlash(ObjectList& list, int32_t x, int32_t y, int32_t kind) {
    // A motionless effect at angle 512.
    return spawnEffect(list, x, y, 0, 512, kind);
}

void spawnSparks(ObjectList& list, int32_t x, int32_t y) {
    for (int i = 0; i < 4; ++i) {
        // Angles fall in 300..899 and speeds in 4..35. Each spark makes two draws in this order,
        // which a replay depends on.
        int32_t angle = rand() % 600 + 300;
        int32_t speed = rand() % 32 + 4;
        setVelocity(*spawnEffect(list, x, y, speed, angle, SPARK));
    }
}

void spawnExplosion(ObjectList& list, int32_t x, int32_t y, int32_t count, int32_t radius, int32_t delayStep,
                    int32_t type, int32_t sparks) {
    // A single piece sits at the centre. More pieces go on a ring of radius / 2 pixels, because
    // 128 * 4 = 512 is half a pixel: radius 40 puts them 20 pixels out.
    int32_t ringRadius = count == 1 ? 0 : radius;
    // Only even indices are used, so count 8 gives four pieces at o = 0, 256, 512 and 768. 1024 /
    // count truncates, so count 3 gives pieces at 0 and 682.
    for (int32_t i = 0; i < count; i += 2) {
        int32_t o = i * (1024 / count);
        // Each piece is placed at ring angle o + 384 and faces o + 256, both wrapped to 0..1023.
        int32_t around = (o + 384) % 1024;
        GameObject* piece = spawnEffect(list, x + cosTable[around] * ringRadius * 4,
                                        y + sinTable[around] * ringRadius * 4, 0, (o + 256) % 1024, type);
        // Pieces start one after another: timer 4, then 2 * delayStep + 4, and so on.
        piece->timer = delayStep * i + 4;
    }
    // Sparks need both a positive spark count and a positive radius.
    if (sparks <= 0 || radius <= 0) return;
    // The emitter kind follows the explosion type; any other type gets SMALL_SPARKER.
    int32_t emitter = type == BOSS_EXPLOSION ? PLAIN_SPARKER : type == PLAIN_EXPLOSION ? TINY_SPARKER : SMALL_SPARKER;
    for (int32_t i = 0; i < sparks; ++i) {
        int32_t timer = rand() % 4;
        int32_t angle = rand() % 1024;
        // Emitters start on a circle of radius / 2 pixels at a random angle and move outward along
        // it at radius * 4 / 15: radius 30 gives speed 8.
        GameObject* e = spawnEffect(list, x + radius * cosTable[angle] * 4, y + radius * sinTable[angle] * 4,
                                    radius * 4 / 15, angle, emitter);
        // The timer, 0..3, is drawn before the angle, and that order is part of the replayed
        // sequence.
        e->timer = timer;
        setVelocity(*e);
    }
}

}  // namespace zx
