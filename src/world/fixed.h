// Fixed-point positions (10 fraction bits, origin at the screen centre), the 1024-step angle and
// the sine and cosine tables every behaviour moves and aims with.
#pragma once

#include "world/state.h"

#include <cstdint>

namespace zx {

struct GameObject;

constexpr int FIXED_SHIFT = 10;
constexpr int32_t ONE_PIXEL = 1 << FIXED_SHIFT;

// Half the play area in pixels; set at every stage start and never changed.
inline int32_t halfWidth = 320;
ZX_STATE(halfWidth, perStage);
inline int32_t halfHeight = 240;
ZX_STATE(halfHeight, perStage);

// Cosine then sine, back to back, scaled by 128; entry i holds the value for angle i + 1.
// A few callers read the sine of a as cosTable[a + 1024].
inline int32_t trigTables[2048];
inline int32_t* const cosTable = trigTables;
inline int32_t* const sinTable = trigTables + 1024;

void buildTrigTables();

int32_t wrapAngle(int32_t n);
int32_t angleDiff(int32_t a, int32_t b);
int32_t turnToward(int32_t target, int32_t current, int32_t maxStep);
int32_t angleTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
int32_t distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void moveAlong(GameObject& obj, int32_t angle);
// vx, vy = speed along the object's own angle, wrapped into range; nothing moves.
void setVelocity(GameObject& obj);
int32_t rotateOffsetX(int32_t x, int32_t dx, int32_t dy, int32_t angle);
int32_t rotateOffsetY(int32_t y, int32_t dx, int32_t dy, int32_t angle);

// Screen position in 1/1024 pixel; divide by 1024 (truncating) for the pixel.
constexpr int32_t screenX(int32_t x) { return x + 320 * ONE_PIXEL; }
constexpr int32_t screenY(int32_t y) { return y + 240 * ONE_PIXEL; }

// Radians for the platform's rotated draw: the game's own constant, not 2 pi / 1024.
constexpr double angleToRadians(int32_t angle) { return angle * 0.006135; }

}  // namespace zx
