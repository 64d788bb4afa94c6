// Stage 1's volleys, one row each: the shooter is held in one pose frame after frame, and on every
// frame its period and window allow it must fire exactly the listed shots (muzzle, requested speed,
// heading), and on no other frame any of them.
#include "bosses/boss_fixture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>
#include <vector>

namespace zx::test {
namespace {

enum class Shooter { BODY, LEFT_TURRET, RIGHT_TURRET, MID_BOSS, SECOND_FORM };

// A period: firePeriodA of a base, or a plain count of frames.
struct Period {
    int32_t base;
    bool scaled = true;
    int32_t frames() const { return scaled ? firePeriodA(base) : base; }
};

// The volley fires only while the frame modulo the window's period lies in from..to.
struct Window {
    Period period{1, false};
    int32_t from = 0, to = 0;
};

// Muzzle offset from the shooter (pixels), requested speed, heading.
using Shot = std::tuple<int32_t, int32_t, int32_t, int32_t>;

// A work value the pose leaves to the behaviour.
constexpr int32_t KEEP = INT32_MIN;

struct Volley {
    const char* name;
    int32_t level;
    Shooter shooter;
    std::array<int32_t, 7> work;  // work0..work6, set before every frame
    Period every;
    Window window;
    int32_t kind;
    bool flat;
    std::vector<Shot> shots;
};

// The pose's values: a sweep's centre (work4), its half-angle once this frame's step has taken one
// off (work0), its speed bonus (work3), and the aim that the fans and the body's gun hold.
constexpr int32_t CENTRE = 500;
constexpr int32_t HALF = 100;
constexpr int32_t BONUS = 8;
constexpr int32_t AIM = 600;
// The second form's sweep counter (work4) while it fans.
constexpr int32_t SWEEP = 40;

constexpr std::array<int32_t, 7> sweep(int32_t pattern) { return {HALF + 1, 0, 0, BONUS, CENTRE, 1, pattern}; }
// The pause counter is 20 once this frame's step has taken one off: inside every pause limit.
constexpr std::array<int32_t, 7> pause(int32_t pattern) { return {128, 21, 0, BONUS, CENTRE, 1, pattern}; }
// Fan step 1 is a wide fan, step 3 a narrow one; work3 holds the aim.
constexpr std::array<int32_t, 7> fan(int32_t step) { return {128, 0, step, AIM, 4, 5, 1}; }

std::vector<Shot> from(int32_t dx, int32_t dy, int32_t speed, std::initializer_list<int32_t> headings) {
    std::vector<Shot> out;
    for (int32_t h : headings) out.emplace_back(dx, dy, speed, h);
    return out;
}

std::vector<Shot> turret(int32_t speed, std::initializer_list<int32_t> headings) { return from(5, 16, speed, headings); }

std::vector<Shot> operator+(std::vector<Shot> a, const std::vector<Shot>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Volley VOLLEYS[] = {
    {"left turret, first pattern, sweep", NORMAL, Shooter::LEFT_TURRET, sweep(1), {18}, {}, 30, false,
     turret(BONUS + 20, {CENTRE + HALF, CENTRE - HALF})},
    {"left turret, first pattern, pause", NORMAL, Shooter::LEFT_TURRET, pause(1), {6}, {}, 32, false,
     turret(28, {CENTRE - 200, CENTRE - 100, CENTRE, CENTRE + 100, CENTRE + 200})},
    {"left turret, first pattern, pause on EASY", EASY, Shooter::LEFT_TURRET, pause(1), {8, false}, {}, 32, false,
     turret(22, {CENTRE - 122, CENTRE - 118, CENTRE - 2, CENTRE + 2, CENTRE + 118, CENTRE + 122})},
    {"left turret, second pattern, sweep on EASY", EASY, Shooter::LEFT_TURRET, sweep(2), {28}, {}, 8, false,
     turret(BONUS + 20, {CENTRE})},
    {"left turret, second pattern, pause", NORMAL, Shooter::LEFT_TURRET, pause(2), {6}, {}, 32, false,
     turret(BONUS + 12, {CENTRE - 4 * BONUS - 180, CENTRE - 2 * BONUS - 90, CENTRE, CENTRE + 2 * BONUS + 90,
                         CENTRE + 4 * BONUS + 180})},
    {"right turret, first pattern, sweep pair", NORMAL, Shooter::RIGHT_TURRET, sweep(1), {12}, {}, 30, false,
     turret(BONUS + 20, {CENTRE + HALF, CENTRE - HALF})},
    {"right turret, first pattern, sweep centre", NORMAL, Shooter::RIGHT_TURRET, sweep(1), {24}, {}, 30, false,
     turret(BONUS + 20, {CENTRE})},
    {"right turret, first pattern, pause", NORMAL, Shooter::RIGHT_TURRET, pause(1), {6}, {}, 32, false,
     turret(18, {CENTRE - 200, CENTRE - 120, CENTRE - 40, CENTRE + 40, CENTRE + 120, CENTRE + 200})},
    {"right turret, first pattern, pause on EASY", EASY, Shooter::RIGHT_TURRET, pause(1), {8, false}, {}, 32, false,
     turret(22, {CENTRE - 182, CENTRE - 178, CENTRE - 62, CENTRE - 58, CENTRE + 58, CENTRE + 62, CENTRE + 178,
                 CENTRE + 182})},
    {"right turret, second pattern, sweep", NORMAL, Shooter::RIGHT_TURRET, sweep(2), {56}, {}, 8, false,
     turret(BONUS + 20, {CENTRE + HALF, CENTRE, CENTRE - HALF})},
    // The EASY pair's speed is not restated: it is the other difficulties' bonus + 20.
    {"right turret, second pattern, sweep on EASY", EASY, Shooter::RIGHT_TURRET, sweep(2), {28}, {}, 8, false,
     turret(BONUS + 20, {CENTRE - HALF / 3 + 128, CENTRE + HALF / 3 - 128})},
    {"left turret, wide fan", NORMAL, Shooter::LEFT_TURRET, fan(1), {6}, {}, 30, false,
     turret(36, {AIM - 96, AIM, AIM + 96})},
    {"right turret, wide fan", NORMAL, Shooter::RIGHT_TURRET, fan(1), {6}, {}, 30, false,
     turret(32, {AIM - 144, AIM - 48, AIM + 48, AIM + 144})},
    {"left turret, narrow fan", NORMAL, Shooter::LEFT_TURRET, fan(3), {6}, {}, 30, false,
     turret(36, {AIM - 48, AIM + 48})},
    {"right turret, narrow fan", NORMAL, Shooter::RIGHT_TURRET, fan(3), {6}, {}, 30, false,
     turret(32, {AIM - 96, AIM, AIM + 96})},
    {"body's gun, the last 40 of every 180 frames", NORMAL, Shooter::BODY, {1, KEEP, KEEP, KEEP, KEEP, KEEP, AIM},
     {6}, {{180, false}, 140, 179}, 35, false, from(-18, -19, 31, {AIM})},
    {"mid-boss, twin fans", NORMAL, Shooter::MID_BOSS, {1, KEEP, KEEP, KEEP, KEEP, KEEP, 1}, {9}, {{160}, 0, 50}, 12,
     false,
     from(-17, -8, 40, {216}) + from(-17, -8, 38, {256}) + from(-17, -8, 36, {296}) + from(-17, 33, 40, {808}) +
         from(-17, 33, 38, {768}) + from(-17, 33, 36, {728})},
    {"mid-boss, drifting row (work5 4)", NORMAL, Shooter::MID_BOSS, {1, KEEP, KEEP, KEEP, KEEP, 4, 1}, {18},
     {{120}, 0, 100}, 14, false,
     from(-75, 21, -16, {512}) + from(-75, 21, -8, {512}) + from(-75, 21, 0, {512}) + from(-75, 21, 8, {512}) +
         from(-75, 21, 16, {512})},
    {"second form, fan gun", NORMAL, Shooter::SECOND_FORM, {1, KEEP, 0, KEEP, SWEEP, KEEP, 1}, {8}, {}, 30, false,
     from(-5, -20, 32, {608 - SWEEP, 640 - SWEEP, 672 - SWEEP, SWEEP + 416, SWEEP - 32 + 416, SWEEP - 64 + 416})},
    {"second form, side gun's first sweep (work5 100)", NORMAL, Shooter::SECOND_FORM, {1, KEEP, 0, -512, 200, 100, 1},
     {8}, {}, 28, true,
     from(21, 8, 24, {713}) + from(21, 8, 22, {698}) + from(21, 8, 20, {683}) + from(21, 8, 18, {668}) +
         from(21, 8, 16, {653}) + from(21, 8, 14, {638}) + from(21, 8, 12, {623})},
    {"second form, side gun's second sweep (work3 100)", NORMAL, Shooter::SECOND_FORM, {1, KEEP, 0, 100, 200, 600, 1},
     {8}, {}, 28, true,
     from(21, 8, 12, {401}) + from(21, 8, 14, {386}) + from(21, 8, 16, {371}) + from(21, 8, 18, {356}) +
         from(21, 8, 20, {341}) + from(21, 8, 22, {326}) + from(21, 8, 24, {311})},
    {"second form, cannon", NORMAL, Shooter::SECOND_FORM, {1, KEEP, 13, KEEP, SWEEP, KEEP, 1}, {4, false}, {}, 15,
     false, from(-37, -13, 60, {512})},
};

constexpr int32_t GameObject::*WORK[7] = {&GameObject::work0, &GameObject::work1, &GameObject::work2,
                                          &GameObject::work3, &GameObject::work4, &GameObject::work5,
                                          &GameObject::work6};

// The speed a bullet gets from its requested one at pressure 0: scaled by pressure and difficulty,
// or for a flat shot raised by the difficulty alone.
int32_t scaledSpeed(int32_t requested, bool flat) {
    constexpr int32_t FLAT_BONUS[] = {0, 2, 4, 6};
    constexpr int32_t DIVISOR[] = {15, 14, 13, 12};
    return flat ? requested + FLAT_BONUS[difficulty] : requested * 90 / 82 * 16 / DIVISOR[difficulty];
}

class Stage1VolleyTest : public BossTest {
protected:
    static GameObject& shooter(Shooter s) {
        switch (s) {
        case Shooter::BODY:
            return *find(bossList, 1);
        case Shooter::LEFT_TURRET:
            return *find(bossPartList, 2);
        case Shooter::RIGHT_TURRET:
            return *find(bossPartList, 3);
        case Shooter::MID_BOSS:
            return *find(bossList, 5);
        case Shooter::SECOND_FORM:
            break;
        }
        return *find(bossList, 6);
    }

    // The boss hovering with its turrets, or the mid-boss in the form asked for.
    static void bringOn(Shooter s) {
        if (s == Shooter::MID_BOSS || s == Shooter::SECOND_FORM) {
            GameObject& m = spawn(5, 100, 0, 512);
            frame();
            if (s == Shooter::SECOND_FORM) {
                m.hp = 5000;
                frame();
                ASSERT_EQ(m.kind, 6);
            }
            return;
        }
        bossMaxHp[1] = difficulty == EASY ? 35000 : 50000;
        GameObject& b = spawn(1, -158, 496, 512);
        runUntil([&] { return b.work0 == 1; });
    }

    // What the pose holds besides the work values: the turrets' body hovering, on the side of half
    // its hit points that their pattern wants; the mid-boss in place, on screen; the side gun shown.
    static void pose(GameObject& s, const Volley& v, int32_t f) {
        for (int32_t i = 0; i < 7; ++i) {
            if (v.work[i] != KEEP) s.*WORK[i] = v.work[i];
        }
        s.frame = f - 1;  // the behaviour advances it before it fires
        if (v.shooter == Shooter::LEFT_TURRET || v.shooter == Shooter::RIGHT_TURRET) {
            s.parent->work0 = 1;
            s.parent->hp = v.work[6] == 1 ? bossMaxHp[1] : bossMaxHp[1] / 2 - 1;
        }
        if (v.shooter == Shooter::MID_BOSS || v.shooter == Shooter::SECOND_FORM) {
            s.x = 100 * PX;
            s.y = 0;
            s.speed = 0;
        }
        if (v.shooter == Shooter::SECOND_FORM) {
            s.partImage[0] = 5;
            s.animFrame = 6;
        }
    }

    // This frame's bullets of the volley's kind from its muzzles; their speeds checked on the way.
    static std::vector<Shot> volleyFired(const GameObject& s, const Volley& v) {
        std::vector<Shot> out;
        for (const GameObject* b = enemyBulletList.first; b != nullptr; b = b->next) {
            Shot shot{(b->auxX - s.x) / PX, (b->auxY - s.y) / PX, b->work3, b->angle};
            const bool fromMuzzle = std::any_of(v.shots.begin(), v.shots.end(), [&](const Shot& w) {
                return std::get<0>(w) == std::get<0>(shot) && std::get<1>(w) == std::get<1>(shot);
            });
            if (b->kind != v.kind || !fromMuzzle) continue;
            EXPECT_EQ(b->speed, scaledSpeed(b->work3, v.flat)) << v.name;
            out.push_back(shot);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(Stage1VolleyTest, EveryVolleyHasItsHeadingsSpeedsKindAndPeriod) {
    // Long enough for every window to close and open again.
    constexpr int32_t SPAN = 400;
    for (const Volley& v : VOLLEYS) {
        SetUp();
        shieldShip();
        difficulty = v.level;
        bringOn(v.shooter);
        GameObject& s = shooter(v.shooter);
        std::vector<Shot> want;
        for (auto [dx, dy, speed, heading] : v.shots) want.emplace_back(dx, dy, speed, wrapAngle(heading));
        std::sort(want.begin(), want.end());
        int32_t volleys = 0;
        for (int32_t f = 1; f <= SPAN; ++f) {
            enemyBulletList.clear();
            pose(s, v, f);
            frame();
            const int32_t inWindow = f % v.window.period.frames();
            const bool due = f % v.every.frames() == 0 && inWindow >= v.window.from && inWindow <= v.window.to;
            const std::vector<Shot> got = volleyFired(s, v);
            if (due) {
                ++volleys;
                if (got != want) {
                    ADD_FAILURE() << v.name << ", frame " << f << ": fired " << ::testing::PrintToString(got)
                                  << ", the volley is " << ::testing::PrintToString(want);
                    break;
                }
            } else if (std::find_first_of(got.begin(), got.end(), want.begin(), want.end()) != got.end()) {
                ADD_FAILURE() << v.name << ", frame " << f << ": fired out of its period "
                              << ::testing::PrintToString(got);
                break;
            }
        }
        EXPECT_GT(volleys, 0) << v.name << ": the span holds no frame the volley is due";
    }
}

}  // namespace
}  // namespace zx::test
