/*
 * Checks four boss-list kinds shared across stages: the approaching gunship and escort, the
 * dropped missile and the receding wreck. Each is placed in bossList and driven by calling its
 * handler directly once per frame, without the managers. The first call only initialises the
 * object, setting its state, hit boxes, scale, speed and angles without moving it. The tests read
 * the object's work fields and animFrame, the lane blocks in spawnBlock, and what appears in
 * enemyBulletList and effectList.
 */
#include "bosses/shared_kinds.h"

#include "enemies/enemy_fixture.h"
#include "world/fixed.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace zx::test {
namespace {

using Handler = void (*)(GameObject&);

class SharedKindTest : public EnemyTest {
protected:
    // Converts pixel coordinates to position units and places the object in bossList; a failed
    // spawn fails the test.
    static GameObject& place(int32_t kind, int32_t x, int32_t y, int32_t angle = 512) {
        GameObject* o = spawnObject(kind, bossList, x * PX, y * PX, angle);
        EXPECT_NE(o, nullptr);
        return *o;
    }

    // Calls the handler n times on the same object, one call per frame.
    static void run(Handler h, GameObject& o, int32_t n) {
        for (int32_t i = 0; i < n; ++i) h(o);
    }
};

TEST_F(SharedKindTest, EachKindStartsWithItsValues) {
    // box1 and box2 hold half width, half height, x offset and y offset for the first and second
    // hit boxes.
    struct Case {
        Handler handler;
        int32_t kind, hp, box1[4], box2[4], scale, speed, baseAngle;
    };
    const Case cases[] = {
        {approachingGunship, 3, 2400, {72, 39, 0, -21}, {10, 43, 0, 0}, 50, 40, 0},
        {approachingEscort, 4, 240, {45, 12, 0, 0}, {0, 0, 0, 0}, 50, 7, 512},
        {droppedMissile, 7, 4, {6, 6, -8, 0}, {8, 8, 10, 0}, 100, 70, 512},
        {recedingWreck, 12, 240, {45, 12, 0, 0}, {0, 0, 0, 0}, 98, 7, 512},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The object is placed at angle 300, but the first call sets the angle to 512, as checked
        // below.
        GameObject& o = place(c.kind, 100, 20, 300);
        c.handler(o);
        EXPECT_EQ(o.state, STATE_ACTIVE);
        EXPECT_EQ(o.hp, c.hp);
        EXPECT_EQ(o.points, c.hp);
        EXPECT_EQ((std::vector<int32_t>{o.hitHalfW, o.hitHalfH, o.hitOffX, o.hitOffY}),
                  (std::vector<int32_t>(c.box1, c.box1 + 4)));
        EXPECT_EQ((std::vector<int32_t>{o.hit2HalfW, o.hit2HalfH, o.hit2OffX, o.hit2OffY}),
                  (std::vector<int32_t>(c.box2, c.box2 + 4)));
        EXPECT_EQ(o.scale, c.scale);
        EXPECT_EQ(o.speed, c.speed);
        EXPECT_EQ(o.angle, 512);
        EXPECT_EQ(o.baseAngle, c.baseAngle);
        EXPECT_EQ(o.auxX, 8);
        EXPECT_EQ(o.x, 100 * PX);  // nothing moves on the first update
    }
}

TEST_F(SharedKindTest, GunshipCrossesTheLeftHalfSmallThenGrowsWhileItBrakes) {
    // The gunship starts on the left, well above the middle of the screen.
    GameObject& g = place(APPROACHING_GUNSHIP, -380, -200);
    approachingGunship(g);
    EXPECT_EQ(g.work4, -380 * PX);
    EXPECT_EQ(g.work5, 128);
    int32_t frames = 0;
    while (g.work4 <= 0 && frames < 200) {
        approachingGunship(g);
        ++frames;
        EXPECT_EQ(g.scale, 50);
        EXPECT_EQ(g.speed, 40);
    }
    // Its x is the base position work4 plus a 240-unit cosine swing at phase work3, and scale and
    // speed stay fixed while work4 is at or below 0.
    EXPECT_EQ(g.x, g.work4 + cosTable[g.work3] * 240);
    int32_t stopAt = -1;
    // From then on it grows to full scale without firing, and its speed reaches 0 partway through
    // the growth.
    while (g.scale < 100 && frames < 400) {
        EXPECT_TRUE(objects(enemyBulletList).empty());
        approachingGunship(g);
        ++frames;
        if (g.speed == 0 && stopAt < 0) stopAt = frames;
    }
    EXPECT_EQ(g.scale, 100);
    EXPECT_EQ(g.animFrame, 1);
    EXPECT_GT(stopAt, 0);  // it halts before it reaches full size
    EXPECT_GT(g.work4, 0);
    EXPECT_LT(g.work4, 320 * PX);
}

TEST_F(SharedKindTest, GunshipClaimsTheLaneOfItsHeightInEveryState) {
    struct Case {
        int32_t yPx, lane;
    };
    // Lane by height in pixels: y up to -121 is lane 0, -120 to 0 is lane 1, 1 to 120 is lane 2,
    // and 121 or more is lane 3. The claimed lane is set to 10 and every other lane stays 0.
    for (Case c : {Case{-200, 0}, Case{-121, 0}, Case{-120, 1}, Case{0, 1}, Case{1, 2}, Case{120, 2}, Case{121, 3}}) {
        for (int32_t state : {STATE_NEW, STATE_DYING}) {
            // Clears the lanes so that only this gunship's claim is counted.
            for (int32_t& block : spawnBlock) block = 0;
            GameObject& g = place(APPROACHING_GUNSHIP, 100, c.yPx);
            g.state = state;
            approachingGunship(g);
            for (int lane = 0; lane < 4; ++lane) {
                EXPECT_EQ(spawnBlock[lane], lane == c.lane ? 10 : 0) << c.yPx << " state " << state;
            }
            bossList.clear();
        }
    }
}

TEST_F(SharedKindTest, GunshipStaysOnStationLongerInStageOne) {
    // Stage 1 keeps the gunship on station for 1281 frames, and other stages for 421. The call
    // after that sets work0 to 1, and it leaves at speed 40 without firing again.
    for (auto [stage, station] : {std::pair{1, 1281}, {2, 421}, {6, 421}}) {
        stageNumber = stage;
        GameObject& g = place(APPROACHING_GUNSHIP, -380, -200);
        run(approachingGunship, g, 1 + station);
        EXPECT_EQ(g.work0, 0) << stage;
        EXPECT_EQ(g.speed, 0);
        approachingGunship(g);
        EXPECT_EQ(g.work0, 1) << stage;
        EXPECT_EQ(g.baseAngle, 512);
        size_t fired = objects(enemyBulletList).size();
        run(approachingGunship, g, 100);
        EXPECT_EQ(objects(enemyBulletList).size(), fired);  // no fire while it leaves
        EXPECT_EQ(g.speed, 40);
        bossList.clear();
        enemyBulletList.clear();
    }
}

TEST_F(SharedKindTest, GunshipFiresParallelPairsFromItsGunsAndAnEightWaySpread) {
    GameObject& g = place(APPROACHING_GUNSHIP, 150, -60);
    approachingGunship(g);
    // Forced to full scale and stopped, so it fires from the next call instead of first travelling
    // and growing.
    g.scale = 100;
    g.speed = 0;
    int32_t pairs = 0, spreads = 0;
    for (int i = 0; i < 500; ++i) {
        size_t before = objects(enemyBulletList).size();
        approachingGunship(g);
        std::vector<GameObject*> all = objects(enemyBulletList);
        std::vector<GameObject*> added(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        // Shots with work3 equal to 20 belong to the sweep; the next test covers those.
        if (added.empty() || added[0]->work3 == 20) continue;  // the sweep's shots
        // Pairs and spreads only come in the first 24 frames of each firePeriodA(200) cycle.
        EXPECT_LT(g.frame % firePeriodA(200), 24);
        size_t k = 0;
        // work3 equal to 36 marks the pair from the two guns.
        if (added[0]->work3 == 36) {
            // Aimed from the centre, so the two shots fly parallel.
            int32_t aim = angleTo(g.x, g.y, ship().x, ship().y);
            ASSERT_GE(added.size(), 2u);
            // The guns sit 86 px to each side of centre and 16 px up; both shots take the aim
            // angle measured from the centre.
            EXPECT_EQ(added[0]->auxX, g.x - 86 * PX);
            EXPECT_EQ(added[1]->auxX, g.x + 86 * PX);
            for (int j = 0; j < 2; ++j) {
                EXPECT_EQ(added[j]->kind, GREEN_NEEDLE);
                EXPECT_EQ(added[j]->baseAngle, aim);
                EXPECT_EQ(added[j]->auxY, g.y - 16 * PX);
            }
            k = 2;
            ++pairs;
        }
        if (k < added.size()) {
            ASSERT_EQ(added.size() - k, 8u);
            for (int j = 0; j < 8; ++j) {
                EXPECT_EQ(added[k + j]->kind, DART);
                // The eight darts go out 128 units apart, at 64, 192 and so on up to 960, which
                // covers the whole 1024-unit circle.
                EXPECT_EQ(added[k + j]->baseAngle, 64 + 128 * j);
                EXPECT_EQ(added[k + j]->auxY, g.y - 19 * PX);
            }
            ++spreads;
        }
    }
    EXPECT_GT(pairs, 0);
    EXPECT_GT(spreads, 0);
}

TEST_F(SharedKindTest, GunshipSweepsItsGunsMirrorWiseDownward) {
    GameObject& g = place(APPROACHING_GUNSHIP, 150, -60);
    approachingGunship(g);
    g.scale = 100;
    g.speed = 0;
    // The next call is frame 80, where the sweep begins.
    g.frame = 79;  // the sweep starts at 80 into the period
    std::vector<int32_t> left, right;
    int32_t fans = 0;
    // Runs until work6 turns 1, which marks the end of the sweep.
    for (int i = 0; i < 300 && g.work6 == 0; ++i) {
        size_t before = objects(enemyBulletList).size();
        approachingGunship(g);
        std::vector<GameObject*> all = objects(enemyBulletList);
        for (size_t k = before; k < all.size(); ++k) {
            const GameObject& s = *all[k];
            EXPECT_EQ(s.kind, GREEN_NEEDLE);
            EXPECT_EQ(s.work3, 20);
            // Shots from 40 px below centre belong to the fan; the others are sorted by which gun
            // they came from.
            if (s.auxY == g.y + 40 * PX) {
                ++fans;
            } else if (s.auxX < g.x) {
                left.push_back(s.baseAngle);
            } else {
                right.push_back(s.baseAngle);
            }
        }
    }
    EXPECT_EQ(g.work6, 1);
    EXPECT_EQ(g.work5, 128);
    ASSERT_FALSE(left.empty());
    ASSERT_EQ(left.size(), right.size());
    for (size_t i = 0; i < left.size(); ++i) {
        // Each left angle mirrors the right one across straight down, so they sum to 512 modulo
        // 1024. For example, 300 on the left pairs with 212 on the right.
        EXPECT_EQ((left[i] + right[i]) % 1024, 512);
        EXPECT_GE(left[i], 257);  // from up-left down to straight down
        EXPECT_LE(left[i], 640);
    }
    // Fan shots arrive in groups of five.
    EXPECT_EQ(fans % 5, 0);
    EXPECT_GT(fans, 0);
}

TEST_F(SharedKindTest, GunshipStillFiresItsPairInTheFrameItsSweepEnds) {
    GameObject& g = place(3, 150, -60);
    approachingGunship(g);
    g.scale = 100;
    g.speed = 0;
    // A frame of the sweep on the pair's beat and off the fan's, the sweep one step from its end.
    int32_t f = 0;
    while (!((f + 1) % firePeriodA(200) >= 80 && (f + 1) % firePeriodA(8) == 0 && (f + 1) % firePeriodA(32) != 0)) ++f;
    g.frame = f;
    // Puts the sweep one step from its end; after this call work6 is 1 and work5 is back to 128.
    g.work5 = -510;
    const size_t before = objects(enemyBulletList).size();
    approachingGunship(g);
    EXPECT_EQ(g.work6, 1);
    EXPECT_EQ(g.work5, 128);
    std::vector<GameObject*> all = objects(enemyBulletList);
    // Exactly two shots are added, with mirrored angles: 640 + 896 is 512 modulo 1024.
    ASSERT_EQ(all.size(), before + 2);
    EXPECT_EQ(all[before]->baseAngle, 640);
    EXPECT_EQ(all[before + 1]->baseAngle, 896);
}

TEST_F(SharedKindTest, GunshipSinksAndBurstsAtTheEndOfItsDeath) {
    GameObject& g = place(APPROACHING_GUNSHIP, 100, 0);
    approachingGunship(g);
    g.state = STATE_DYING;
    // Over 20 dying frames the gunship sinks 512 units per frame while bursts appear; the 21st
    // call finishes it.
    run(approachingGunship, g, 20);
    EXPECT_EQ(g.state, STATE_DYING);
    EXPECT_EQ(g.y, 20 * 512);
    EXPECT_NE(effectList.first, nullptr);
    approachingGunship(g);
    EXPECT_EQ(g.state, STATE_FINISHED);
}

TEST_F(SharedKindTest, EscortDriftsInGrowsFiresUpAndDownThenLeaves) {
    GameObject& e = place(APPROACHING_ESCORT, 380, 0);
    approachingEscort(e);
    std::vector<int32_t> fireFrames;
    for (int i = 0; i < 320; ++i) {
        size_t before = objects(enemyBulletList).size();
        approachingEscort(e);
        // While it grows it uses cells up to 5; at full scale it uses cells 8 to 13.
        if (e.scale < 100) {
            EXPECT_LE(e.animFrame, 5);
        } else {
            EXPECT_GE(e.animFrame, 8);
            EXPECT_LE(e.animFrame, 13);
        }
        std::vector<GameObject*> all = objects(enemyBulletList);
        if (all.size() > before) {
            // Each volley is two shots, one at angle 768 from 22 px above centre and one at 256
            // from 22 px below, and it only fires at full scale.
            ASSERT_EQ(all.size(), before + 2);
            EXPECT_EQ(e.scale, 100);
            EXPECT_EQ(all[before]->baseAngle, 768);
            EXPECT_EQ(all[before]->auxY, e.y - 22 * PX);
            EXPECT_EQ(all[before + 1]->baseAngle, 256);
            EXPECT_EQ(all[before + 1]->auxY, e.y + 22 * PX);
            fireFrames.push_back(e.frame);
        }
    }
    EXPECT_EQ(e.speed, 0);
    EXPECT_LT(e.work4, 240 * PX);
    ASSERT_FALSE(fireFrames.empty());
    // Every volley falls on frame 2 of the firePeriodA(16) cycle.
    for (int32_t f : fireFrames) EXPECT_EQ(f % firePeriodA(16), 2);
    approachingEscort(e);  // frame 320: still on station
    EXPECT_EQ(e.work0, 0);
    // On the next frame it leaves, speeding back up to 40 with a negative vx.
    approachingEscort(e);
    EXPECT_EQ(e.work0, 1);
    run(approachingEscort, e, 100);
    EXPECT_EQ(e.speed, 40);
    EXPECT_LT(e.vx, 0);
}

TEST_F(SharedKindTest, DroppedMissileFliesLeftAndBlinks) {
    // It is placed at angle 100, but each frame it moves x by cosTable[512] times 70 and leaves y
    // unchanged.
    GameObject& m = place(DROPPED_MISSILE, 200, 30, 100);
    droppedMissile(m);
    std::vector<int32_t> cells;
    for (int i = 0; i < 8; ++i) {
        int32_t x = m.x;
        droppedMissile(m);
        EXPECT_EQ(m.x - x, cosTable[512] * 70);
        EXPECT_EQ(m.y, 30 * PX);
        cells.push_back(m.animFrame);
    }
    // The blink pattern over the eight frames after initialisation.
    EXPECT_EQ(cells, (std::vector<int32_t>{0, 0, 0, 1, 1, 1, 1, 0}));
}

TEST_F(SharedKindTest, WreckTurnsUpAndRightSpeedsUpAndShrinks) {
    GameObject& w = place(RECEDING_WRECK, 0, 0);
    recedingWreck(w);
    // Throughout this stretch work0 stays 0.
    run(recedingWreck, w, 36);  // speed 7 to 25 on even frames
    EXPECT_EQ(w.work0, 0);
    recedingWreck(w);
    EXPECT_EQ(w.work0, 1);
    EXPECT_EQ(w.speed, 25);
    recedingWreck(w);
    // It turns 6 units per frame upward from 512 toward 912; going that way is 400 units, shorter
    // than the 624 the other way.
    EXPECT_EQ(w.angle, 512 + 6);  // the short way round to 912
    run(recedingWreck, w, 100);
    EXPECT_EQ(w.angle, 912);
    EXPECT_LT(w.y, 0);
    // Past frame 400 it enters stage 2 of its motion, with work0 at 2 and speed 100. It then
    // reaches speed 200 and shrinks to scale 0 while holding angle 912.
    run(recedingWreck, w, 264);  // past frame 400
    EXPECT_EQ(w.work0, 2);
    EXPECT_EQ(w.speed, 100);
    run(recedingWreck, w, 800);
    EXPECT_EQ(w.speed, 200);
    EXPECT_EQ(w.scale, 0);
    EXPECT_EQ(w.angle, 912);
}

TEST_F(SharedKindTest, SmallerKindsDieWithABurstOnEachOfTwoFrames) {
    // The escort, the missile and the wreck each stay dying for one call and finish on the next,
    // leaving a burst in effectList.
    for (auto [kind, h] : {std::pair<int32_t, Handler>{4, approachingEscort}, {7, droppedMissile}, {12, recedingWreck}}) {
        GameObject& o = place(kind, 0, 0);
        h(o);
        o.state = STATE_DYING;
        h(o);
        EXPECT_EQ(o.state, STATE_DYING);
        h(o);
        EXPECT_EQ(o.state, STATE_FINISHED);
        EXPECT_NE(effectList.first, nullptr);
        bossList.clear();
        effectList.clear();
    }
}

}  // namespace
}  // namespace zx::test
