#include "autopilot.h"

#include "player/ship.h"
#include "world/fixed.h"
#include "world/input.h"
#include "world/objects.h"
#include "world/spawn.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace zx::pilots {
namespace {

constexpr int32_t STEP = 5400;  // the ship's straight speed per frame
constexpr int HORIZON = 14;     // frames looked ahead
constexpr int32_t MARGIN = 5;   // pixels of room kept around the ship's hit box
constexpr int32_t EDGE = 20;    // pixels kept from the screen's edges
constexpr int32_t HOME_X = -200 * ONE_PIXEL;
constexpr int32_t MAX_GROWTH = 200;  // pixels: no hit box is foreseen to grow past this

// What the pilot saw of a hazard last frame: where it was and how big its hit box was.
struct Sighting {
    int32_t x, y, halfW, halfH;
};

std::map<const GameObject*, Sighting> lastSeen;
int framesSeen = 0;

// A hazard with its motion and its growth per frame, so that a bar that lengthens as it sweeps
// is met where its ends will be, not where they are.
struct Hazard {
    GameObject body;
    bool bullet;
    int32_t vx, vy, growW, growH;
};

template <class F>
void forEachHazard(F f) {
    for (ObjectList* list : {&enemyBulletList, &enemyList, &bossList, &bossPartList}) {
        for (GameObject* p = list->first; p != nullptr; p = p->next) {
            if (p->state == STATE_ACTIVE || p->state == STATE_NEW) f(*p, list == &enemyBulletList);
        }
    }
}

std::vector<Hazard> hazardsWithVelocity() {
    std::vector<Hazard> out;
    std::map<const GameObject*, Sighting> seen;
    forEachHazard([&](const GameObject& g, bool bullet) {
        seen[&g] = {g.x, g.y, g.hitHalfW, g.hitHalfH};
        auto it = lastSeen.find(&g);
        Hazard h{g, bullet, 0, 0, 0, 0};
        if (it != lastSeen.end()) {
            const Sighting& was = it->second;
            h.vx = g.x - was.x;
            h.vy = g.y - was.y;
            h.growW = std::max(g.hitHalfW - was.halfW, 0);
            h.growH = std::max(g.hitHalfH - was.halfH, 0);
        }
        out.push_back(h);
    });
    lastSeen = std::move(seen);
    return out;
}

// Whether the hazard, as it will be t frames on if it keeps moving and growing as it did, touches
// a circle of radius r at (x, y); bullets by the bullet manager's own test, bodies by the enemies'.
bool touchesLater(const Hazard& h, int t, int32_t x, int32_t y, int32_t r) {
    GameObject moved = h.body;
    moved.x += h.vx * t;
    moved.y += h.vy * t;
    moved.hitHalfW = std::min(moved.hitHalfW + h.growW * t, MAX_GROWTH);
    moved.hitHalfH = std::min(moved.hitHalfH + h.growH * t, MAX_GROWTH);
    // The bullet test also keeps the nearest bullet's distance for the game: a look must leave it
    // as it was, or the flown game would part from its own replay.
    const int32_t nearest = nearestBulletDist;
    const bool touches = h.bullet ? bulletTouches(x, y, r, moved, 0) != 0 : bodyTouches(x, y, r, moved) != 0;
    nearestBulletDist = nearest;
    return touches;
}

// The height of the nearest thing ahead worth shooting, or the ship's own when there is none.
int32_t targetHeight(const GameObject& s) {
    int32_t best = 1 << 30, y = s.y;
    for (ObjectList* list : {&enemyList, &bossList, &bossPartList}) {
        for (const GameObject* p = list->first; p != nullptr; p = p->next) {
            if (p->state != STATE_ACTIVE || p->hp <= 0) continue;
            int32_t dx = p->x - s.x;
            if (dx < 16 * ONE_PIXEL || p->x > 320 * ONE_PIXEL || std::abs(p->y) > 240 * ONE_PIXEL) continue;
            int32_t cost = dx / 4 + std::abs(p->y - s.y);
            if (cost < best) {
                best = cost;
                y = p->y + p->hitOffY * ONE_PIXEL;
            }
        }
    }
    return y;
}

int32_t clampTo(int32_t v, int32_t half) {
    int32_t bound = (half - EDGE) * ONE_PIXEL;
    return v < -bound ? -bound : v > bound ? bound : v;
}

}  // namespace

void resetAutopilot() {
    lastSeen.clear();
    framesSeen = 0;
}

int autopilotInput() {
    ++framesSeen;
    const GameObject& s = ship();
    std::vector<Hazard> hazards = hazardsWithVelocity();
    int32_t wantY = targetHeight(s);

    int bestBits = 0;
    int64_t bestCost = INT64_MAX, bestDanger = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            int64_t danger = 0;
            int32_t x = s.x, y = s.y;
            int32_t step = dx != 0 && dy != 0 ? STEP * 100 / 141 : STEP;
            for (int t = 1; t <= HORIZON; ++t) {
                x = clampTo(x + dx * step, halfWidth);
                y = clampTo(y + dy * step, halfHeight);
                for (const Hazard& h : hazards) {
                    if (touchesLater(h, t, x, y, s.hitHalfW + MARGIN)) danger += 1000 * (HORIZON + 1 - t);
                }
            }
            int64_t cost = danger * 1000 + std::abs(int64_t{y} - wantY) / 64 + std::abs(int64_t{x} - HOME_X) / 256;
            if (cost < bestCost) {
                bestCost = cost;
                bestDanger = danger;
                bestBits = (dx < 0 ? INPUT_LEFT : dx > 0 ? INPUT_RIGHT : 0) | (dy < 0 ? INPUT_UP : dy > 0 ? INPUT_DOWN : 0);
            }
        }
    }
    // Fire always, letting go now and then so the charged attack goes off.
    if (framesSeen % 60 != 0) bestBits |= INPUT_FIRE;
    if (bestDanger >= 1000 * (HORIZON - 3) && bombStock > 0) bestBits |= INPUT_BOMB;
    return bestBits;
}

}  // namespace zx::pilots
