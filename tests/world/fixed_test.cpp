#include "world/fixed.h"
#include "world/objects.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

class FixedTest : public ::testing::Test {
protected:
    void SetUp() override { buildTrigTables(); }
};

TEST_F(FixedTest, TableLandmarks) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cosTable[i], 127) << i;
    EXPECT_EQ(sinTable[0], 0);
    EXPECT_EQ(sinTable[1], 1);
    EXPECT_EQ(sinTable[255], 128);
    EXPECT_EQ(cosTable[511], -128);
    EXPECT_EQ(sinTable[767], -128);
    EXPECT_EQ(cosTable[1023], 128);
    EXPECT_EQ(cosTable[512], -127);
    EXPECT_EQ(sinTable[512], 0);
    // The sine table follows the cosine table in memory.
    EXPECT_EQ(cosTable[1024 + 255], sinTable[255]);
}

TEST_F(FixedTest, QuarterTurnIdentities) {
    for (int i = 0; i < 1024; ++i) {
        EXPECT_EQ(cosTable[(i + 256) % 1024], -sinTable[i]) << i;
        EXPECT_EQ(sinTable[(i + 256) % 1024], cosTable[i]) << i;
    }
}

TEST_F(FixedTest, AngleHelpers) {
    EXPECT_EQ(wrapAngle(-1), 1023);
    EXPECT_EQ(wrapAngle(1024), 0);
    EXPECT_EQ(wrapAngle(-2048), 0);
    EXPECT_EQ(wrapAngle(5000), 5000 % 1024);
    EXPECT_EQ(angleDiff(0, 512), -512);
    EXPECT_EQ(angleDiff(512, 0), 512);
    EXPECT_EQ(angleDiff(10, 1000), 34);
    EXPECT_EQ(angleDiff(1000, 10), -34);
    EXPECT_EQ(turnToward(300, 0, 4), 4);
    EXPECT_EQ(turnToward(1000, 0, 4), 1020);
    EXPECT_EQ(turnToward(2, 0, 4), 2);
}

TEST_F(FixedTest, AngleToSpecialPoints) {
    struct Case {
        int32_t x2, y2, expected;
    } cases[] = {
        {0, 0, 0},            // same point
        {-10240, 0, 512},     // left
        {10240, 0, 0},        // right
        {10240, 10240, 128},  // 45 degrees down-right
        {0, 10240, 255},      // straight down: dx 0 counts as 1
        {0, -10240, 769},     // straight up
        {-10240, -10240, 640},
    };
    for (const Case& c : cases) EXPECT_EQ(angleTo(0, 0, c.x2, c.y2), c.expected) << c.x2 << "," << c.y2;
}

TEST_F(FixedTest, DistanceTruncates) {
    EXPECT_EQ(distance(0, 0, 3, 4), 5);
    EXPECT_EQ(distance(0, 0, 1, 1), 1);
    EXPECT_EQ(distance(10, 10, 10, 10), 0);
}

TEST_F(FixedTest, MoveAlongAndOffsets) {
    GameObject o;
    o.speed = 8;
    moveAlong(o, 1023);
    EXPECT_EQ(o.x, 1024);
    EXPECT_EQ(o.y, 0);
    EXPECT_EQ(o.vx, 1024);

    EXPECT_EQ(rotateOffsetX(0, 10, 0, 512), 10160);
    EXPECT_EQ(rotateOffsetY(0, 10, 0, 512), 0);
    // At angle 0 the offset lands mirrored; a zero offset contributes nothing.
    EXPECT_EQ(rotateOffsetX(0, 10, 0, 0), -10160);
    EXPECT_EQ(rotateOffsetX(500, 0, 0, 77), 500);
    // Turned a quarter from the native 512 to 256, an offset of (10, 0) points up.
    EXPECT_EQ(rotateOffsetX(0, 10, 0, 256), 0);
    EXPECT_EQ(rotateOffsetY(0, 10, 0, 256), -10160);
    EXPECT_EQ(rotateOffsetY(0, 10, 0, 768), 10160);
    // Negative angles are wrapped first.
    EXPECT_EQ(rotateOffsetX(0, 10, 0, -512), rotateOffsetX(0, 10, 0, 512));
}

TEST_F(FixedTest, ScreenPositions) {
    EXPECT_EQ(screenX(0) / 1024, 320);
    EXPECT_EQ(screenY(0) / 1024, 240);
    // Truncation toward zero, not a shift: -1.5 px right of the left edge is pixel -1.
    EXPECT_EQ(screenX(-320 * 1024 - 1536) / 1024, -1);
}

}  // namespace
}  // namespace zx
