/*
 * Builds the cosine and sine tables, scaled by 128, and does the angle arithmetic, aiming,
 * distance and offset rotation in the 1024-step angle and fixed-point positions. buildTrigTables
 * must run before anything here that reads the tables. Each table read expects an angle already in
 * 0..1023.
 */
#include "world/fixed.h"

#include "world/objects.h"

#include <cmath>
#include <climits>
#include <cstdlib>

namespace zx {

void buildTrigTables() {
    // The angle is accumulated step by step, as the tables were always built; the entries depend
    // on the rounding of that sum.
    const double step = 0.006135923151542559;
    // The angle is incremented before the first entry is written, so entry 0 holds the value one
    // step past zero.
    double a = 0.0;
    for (int i = 0; i < 1024; ++i) {
        a += step;
        cosTable[i] = static_cast<int32_t>(128.0 * std::cos(a));
        sinTable[i] = static_cast<int32_t>(128.0 * std::sin(a));
    }
}

int32_t wrapAngle(int32_t n) {
    // C++ % keeps the sign of n, so -1 stays -1 here and becomes 1023 below.
    n %= 1024;
    return n < 0 ? n + 1024 : n;
}

int32_t angleDiff(int32_t a, int32_t b) {
    int32_t d = a - b;
    // Takes the shorter way round: a = 1000, b = 10 gives 990, which is more than 512, so the
    // result is 990 - 1024 = -34.
    if (std::abs(d) <= 512) return d;
    return d < 0 ? d + 1024 : d - 1024;
}

int32_t turnToward(int32_t target, int32_t current, int32_t maxStep) {
    int32_t d = angleDiff(target, current);
    if (std::abs(d) > maxStep) d = d < 0 ? -maxStep : maxStep;
    return wrapAngle(current + d);
}

int32_t angleTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    double dx = static_cast<double>(x2) - static_cast<double>(x1);
    double dy = static_cast<double>(y2) - static_cast<double>(y1);
    // Keeps a vertical line from dividing by zero. The result then comes from atan of dy alone.
    if (dx == 0.0) dx = 1.0;
    int32_t f = static_cast<int32_t>(std::atan(dy / dx) * 162.974661726101);
    // atan only covers the right half. The left half adds 512, and a negative result on the right
    // (dy < 0) adds 1024, which lands it in 512..1023.
    if (dx < 0) {
        f += 512;
    } else if (dy < 0) {
        f += 1024;
    }
    return f % 1024;
}

int32_t distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    int32_t dx = x2 - x1;
    int32_t dy = y2 - y1;
    int32_t sq = dx * dx + dy * dy;
    // A sum that wrapped negative has no root; give what the x86 conversion of NaN gives.
    if (sq < 0) return INT32_MIN;
    return static_cast<int32_t>(std::sqrt(static_cast<double>(sq)));
}

void moveAlong(GameObject& obj, int32_t angle) {
    // angle indexes the tables unwrapped, so it must already be in 0..1023. The new velocity is
    // added to the position in the same call.
    obj.vx = cosTable[angle] * obj.speed;
    obj.vy = sinTable[angle] * obj.speed;
    obj.x += obj.vx;
    obj.y += obj.vy;
}

void setVelocity(GameObject& obj) {
    int32_t a = wrapAngle(obj.angle);
    obj.vx = cosTable[a] * obj.speed;
    obj.vy = sinTable[a] * obj.speed;
}

int32_t rotateOffsetX(int32_t x, int32_t dx, int32_t dy, int32_t angle) {
    int32_t a = wrapAngle(angle);
    // Offsets are in pixels: 8 times a 128-scaled table value gives 1024 per pixel. At table index
    // 0, cos is 127 and sin is 0, so x moves about dx pixels to the left.
    return x + 8 * (-dx * cosTable[a] + dy * sinTable[a]);
}

int32_t rotateOffsetY(int32_t y, int32_t dx, int32_t dy, int32_t angle) {
    int32_t a = wrapAngle(angle);
    return y + 8 * (-dx * sinTable[a] - dy * cosTable[a]);
}

}  // namespace zx
