/*
 * Checks the in-play gauges, the stage-results screen and the docking pictures by reading the
 * headless draw log. HudTest starts stage 1 under way and points every HUD image slot at a marked
 * cut. Its id (100–103 gauges, 110s part icons, 120s bombs, 130s carriers, 140s docking, 150s dock
 * parts, 160s portraits, 170s name plates, 180s labels) identifies each draw in the log. Tests set
 * game globals, call drawHud, drawResults or drawDocking, and then count draws by id or filled
 * boxes by their top-left corner. TearDown zeroes every slot and the stage records before
 * freshWorld, so no handle survives into the next test.
 */
#include "app/records.h"
#include "audio/music.h"
#include "bosses/bosses.h"
#include "gfx/sprites.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/game.h"
#include "player/carriers.h"
#include "player/ship.h"
#include "render/draw_fixture.h"
#include "render/hud.h"
#include "render/render.h"
#include "scratch_folder.h"
#include "stage/timeline.h"
#include "test_support.h"
#include "world/cues.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/input.h"
#include "world/objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zx {
namespace {

constexpr int32_t PX = ONE_PIXEL;

class HudTest : public test::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        stageUnderWay();
        // A nonzero bossTimeLeft keeps the results out of the time-up path unless a test sets it
        // to 0.
        stageClearTimer = 0;
        bossTimeLeft = 10000;
        confirmLatch = 0;
        // The start record is already high: the results write no file from these tests.
        std::fill(std::begin(reachedStages), std::end(reachedStages), 7);
        // Each slot gets its own marked id, so one draw in the log can be traced back to the slot
        // it came from.
        for (int i = 0; i < 4; ++i) hudImages[i] = marked(100 + i);
        for (int i = 0; i < 4; ++i) partIconImages[i] = marked(110 + i);
        bombIconImages[0] = marked(120);
        bombIconImages[1] = marked(121);
        for (int i = 0; i < 6; ++i) carrierImages[i] = marked(130 + i);
        for (int i = 0; i < 5; ++i) dockingImages[i] = marked(140 + i);
        for (int i = 0; i < 4; ++i) dockPartImages[i] = marked(150 + i);
        for (int i = 0; i < 5; ++i) portraitImages[i] = marked(160 + i);
        for (int i = 0; i < 4; ++i) partNamePlates[i] = marked(170 + i);
        for (int i = 0; i < 5; ++i) labelPlates[i] = marked(180 + i);
        headless::setLogging(true);
    }
    void TearDown() override {
        std::fill(std::begin(hudImages), std::end(hudImages), 0);
        std::fill(std::begin(partIconImages), std::end(partIconImages), 0);
        std::fill(std::begin(bombIconImages), std::end(bombIconImages), 0);
        std::fill(std::begin(carrierImages), std::end(carrierImages), 0);
        std::fill(std::begin(dockingImages), std::end(dockingImages), 0);
        std::fill(std::begin(dockPartImages), std::end(dockPartImages), 0);
        std::fill(std::begin(portraitImages), std::end(portraitImages), 0);
        std::fill(std::begin(partNamePlates), std::end(partNamePlates), 0);
        std::fill(std::begin(labelPlates), std::end(labelPlates), 0);
        std::fill(std::begin(reachedStages), std::end(reachedStages), 0);
        bossHpShown = 0;
        loadStageImages(0);  // a stage's set would outlive the handles freshWorld drops
        test::freshWorld();
    }

    // The filled box whose left edge and top are (x, y).
    static std::vector<headless::LogEntry> boxesAt(int x, int y) {
        std::vector<headless::LogEntry> out;
        for (const auto& e : headless::log())
            if (e.op == "box" && e.x == x && e.y == y) out.push_back(e);
        return out;
    }

    // Converts a screen y to the ship's world y, with screen 240 at world 0. For example, 434
    // becomes 194 * PX.
    static void setShipScreenY(int y) { ship().y = (y - 240) * PX; }

    static void results(int frames) {
        // Each call is one results frame and advances stageClearTimer by one: starting at 201, 400
        // calls end at 601.
        for (int i = 0; i < frames; ++i) drawResults();
    }
};

const uint32_t GAUGE = 0xB9FFFF;
const uint32_t ALARM = 0xFF0000;

// The gauge row stays at y 449 while the ship is at screen y 433 or above. From 434 down it sits
// 16 px below the ship: 434 gives 450 and 460 gives 476. The energy bar's box is always 8 px below
// the row.
TEST_F(HudTest, GaugeRowFollowsTheShipBelow434) {
    struct Case {
        int shipY, rowY;
    } cases[] = {{240, 449}, {433, 449}, {434, 450}, {460, 476}};
    weapon = WEAPON_DRILL;
    for (const Case& c : cases) {
        headless::clearLog();
        setShipScreenY(c.shipY);
        drawHud();
        // The three gauge plates and the drill's part icon all move together with the row.
        for (int id : {100, 101, 102, 113}) {
            ASSERT_EQ(drawsOf(id).size(), 1u) << id;
            EXPECT_EQ(drawsOf(id)[0].y, c.rowY) << c.shipY;
        }
        EXPECT_EQ(boxesAt(27, c.rowY + 8).size(), 1u);
    }
}

// Gauges are hidden while dockTimer is 20 or more and come back at 19.
TEST_F(HudTest, GaugesHiddenWhileDocking) {
    dockTimer = 20;
    drawHud();
    EXPECT_TRUE(drawsOf(100).empty());
    dockTimer = 19;
    drawHud();
    EXPECT_EQ(drawsOf(100).size(), 1u);
}

// The energy bar is hp pixels long from x 27. It turns to the alarm colour only when hp is 18 or
// less, no part is docked and the stage frame is odd. 402 shows the gauge colour, and a docked
// part suppresses the alarm even at 5 hp.
TEST_F(HudTest, EnergyAlarmBlinksWhenLowWithNoPart) {
    struct Case {
        int32_t hp;
        int16_t weapon;
        int32_t frame;
        uint32_t colour;
    } cases[] = {
        {18, WEAPON_NONE, 401, ALARM}, {18, WEAPON_NONE, 402, GAUGE}, {19, WEAPON_NONE, 401, GAUGE},
        {5, WEAPON_ROCKET, 401, GAUGE},
    };
    for (const Case& c : cases) {
        headless::clearLog();
        ship().hp = c.hp;
        weapon = c.weapon;
        stageFrame = c.frame;
        drawHud();
        auto bars = boxesAt(27, 457);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0].x2, 27 + c.hp);
        EXPECT_EQ(bars[0].colour, c.colour) << c.hp << " " << c.weapon << " " << c.frame;
    }
}

// The charge bar starts at x 237 and is 150 px when full. Bare, it is measured against 40, so 20
// gives 75. While the needle streams run (work2 nonzero), it is measured against 90, so 45 gives
// 75. A full or streaming bar blinks on even frames, the opposite parity to the energy alarm.
TEST_F(HudTest, ChargeBarAgainstChargeOrReleaseTime) {
    struct Case {
        int16_t weapon;
        int32_t work0, work2, frame;
        int length;
        uint32_t colour;
    } cases[] = {
        {WEAPON_NONE, 20, 0, 402, 75, GAUGE},     // half of 40
        {WEAPON_NONE, 40, 0, 402, 150, ALARM},    // complete, even frame
        {WEAPON_NONE, 40, 0, 401, 150, GAUGE},    // complete, odd frame
        {WEAPON_NEEDLE, 45, 45, 402, 75, ALARM},  // needle streams running: against 90
        {WEAPON_ROCKET, 99, 0, 402, 148, GAUGE},
    };
    for (const Case& c : cases) {
        headless::clearLog();
        weapon = c.weapon;
        ship().work0 = c.work0;
        ship().work2 = c.work2;
        stageFrame = c.frame;
        drawHud();
        auto bars = boxesAt(237, 464);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0].x2 - 237, c.length) << c.weapon << " " << c.work0;
        EXPECT_EQ(bars[0].colour, c.colour) << c.weapon << " " << c.work0;
    }
}

// The needle's icon is 111. Its armour bar starts at x 151 and is 30 px for 30 armour. The bomb
// icon switches from 120 to 121 at zero stock, and with no part the third gauge plate (102) is not
// drawn at all.
TEST_F(HudTest, PartPlateAndBombIcon) {
    weapon = WEAPON_NEEDLE;
    weaponArmour[2] = 30;
    bombStock = 1;
    drawHud();
    EXPECT_EQ(drawsOf(111).size(), 1u);
    EXPECT_EQ(drawsOf(120).size(), 1u);
    ASSERT_EQ(boxesAt(151, 457).size(), 1u);
    EXPECT_EQ(boxesAt(151, 457)[0].x2, 181);
    headless::clearLog();
    bombStock = 0;
    drawHud();
    EXPECT_EQ(drawsOf(121).size(), 1u);
    headless::clearLog();
    weapon = WEAPON_NONE;
    drawHud();
    EXPECT_TRUE(drawsOf(102).empty());
}

// The boss bar at (543, 26) is 90 px at full hit points, scaled by bossHpShown over bossMaxHp of
// the current stage. 25000 of 50000 gives 45, and a single point still shows 1 px.
TEST_F(HudTest, BossTimeAndBar) {
    drawHud();
    EXPECT_TRUE(drawsOf(103).empty());  // not before the boss fight
    stagePhase = PHASE_BOSS;
    struct Case {
        int32_t difficulty, hpShown, width;
    } cases[] = {{EASY, 35000, 90}, {NORMAL, 50000, 90}, {NORMAL, 25000, 45}, {NORMAL, 1, 1}};
    for (const Case& c : cases) {
        headless::clearLog();
        difficulty = c.difficulty;
        // stageNumber is 1, so entry 1 holds the full hit points for this stage.
        bossMaxHp[1] = difficulty == EASY ? 35000 : 50000;
        bossHpShown = c.hpShown;
        drawHud();
        EXPECT_EQ(drawsOf(103).size(), 1u);
        auto bars = boxesAt(543, 26);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0].x2 - 543, c.width);
    }
    headless::clearLog();
    bossHpShown = 0;
    drawHud();
    EXPECT_TRUE(boxesAt(543, 26).empty());
    // A stage whose boss has no full hit points set draws no bar rather than dividing by 0.
    headless::clearLog();
    bossMaxHp[1] = 0;
    bossHpShown = 100;
    drawHud();
    EXPECT_TRUE(boxesAt(543, 26).empty());
}

// The first results frame (timer 201 to 202) pays the time, energy and part bonuses into score all
// at once. It also starts the tally counters at 20 and 15. Each total is the time bonus plus the
// listed energy and part bonuses. The second call shows that payment happens only on that frame.
TEST_F(HudTest, BonusesOnTheFirstResultsFrame) {
    struct Case {
        int32_t difficulty, hp;
        int16_t armour[4];
        int32_t timeLeft;
        int32_t energyBonus;
        int32_t partBonus[4];
        int32_t total;
    } cases[] = {
        {NORMAL, 90, {36, 36, 0, 10}, 5000, 300000, {240000, 240000, 0, 153333}, 510000 + 300000 + 633333},
        {EASY, 30, {0, 0, 0, 0}, 99, 50000, {0, 0, 0, 0}, 10000 + 50000},
        {SUPER_HARD, 1, {1, 0, 0, 0}, 10000, 6666, {246666, 0, 0, 0}, 1010000 + 6666 + 246666},
    };
    for (const Case& c : cases) {
        difficulty = c.difficulty;
        score = 1000;
        ship().hp = c.hp;
        // Parts are kept in weaponArmour entries 1 to 4.
        for (int i = 0; i < 4; ++i) weaponArmour[i + 1] = c.armour[i];
        bossTimeLeft = c.timeLeft;
        stageClearTimer = 201;
        drawResults();
        EXPECT_EQ(stageClearTimer, 202);
        EXPECT_EQ(energyBonus, c.energyBonus);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(partBonus[i], c.partBonus[i]) << i;
        EXPECT_EQ(score, 1000 + c.total);
        EXPECT_EQ(tallyCount, 20);
        EXPECT_EQ(armourTally, 15);
        drawResults();
        EXPECT_EQ(score, 1000 + c.total);  // paid once
    }
}

// The tally adds at most 19 energy, capped at 90, and at most 14 armour, capped at 36. For
// example, 20 becomes 39, 1 becomes 20 and 30 becomes 36. A part at 0 armour stays at 0.
TEST_F(HudTest, TallyRepairsUpTo19EnergyAnd14Armour) {
    struct Case {
        int32_t hp, hpAfter;
        int16_t armour, armourAfter;
    } cases[] = {{80, 90, 30, 36}, {20, 39, 20, 34}, {90, 90, 0, 0}, {1, 20, 35, 36}};
    for (const Case& c : cases) {
        ship().hp = c.hp;
        weaponArmour[3] = c.armour;
        stageClearTimer = 201;
        results(400);
        EXPECT_EQ(stageClearTimer, 601);
        EXPECT_EQ(ship().hp, c.hpAfter) << c.hp;
        EXPECT_EQ(weaponArmour[3], c.armourAfter) << c.armour;
    }
}

// A skip needs the timer past 300, the tally finished and a press that was not already held the
// frame before. The accepted skip jumps the timer to 599. By then the repair has added its full 19
// energy: 50 becomes 69.
TEST_F(HudTest, SkipOnlyAfter300WithTheTallyDoneAndOnAFreshPress) {
    stageClearTimer = 201;
    ship().hp = 50;
    headless::setPad(0x10);
    results(150);  // held from the start and still held at 351: no skip
    EXPECT_EQ(stageClearTimer, 351);
    headless::setPad(0);
    results(1);
    headless::setPad(0x10);
    results(1);  // a fresh press at 352, but the repair still runs
    EXPECT_EQ(stageClearTimer, 353);
    headless::setPad(0);
    results(43);  // to 396: the tally reached 0 at 395
    EXPECT_EQ(tallyCount, 0);
    headless::setPad(0x10);
    results(1);
    EXPECT_EQ(stageClearTimer, 599);
    EXPECT_EQ(ship().hp, 69);
    // A turbo button, pressed again on every other frame, no longer sets the clock back.
    for (int pad : {0, 0x10}) {
        headless::setPad(pad);
        results(1);
    }
    EXPECT_EQ(stageClearTimer, 601);
}

// With no boss time left, the results pay nothing, repair nothing and show label 182 on every
// frame in place of 181. The negative tallyCount shows the tally is not used at all.
TEST_F(HudTest, TimeUpEndsTheStageWithNoBonusOrRepair) {
    bossTimeLeft = 0;
    ship().hp = 40;
    score = 777;
    tallyCount = -5;
    stageClearTimer = 201;
    results(400);
    EXPECT_EQ(stageClearTimer, 601);
    EXPECT_EQ(score, 777);
    EXPECT_EQ(ship().hp, 40);
    EXPECT_EQ(drawsOf(182).size(), 400u);
    EXPECT_TRUE(drawsOf(181).empty());
}

// A time-up clear leaves the start record and its file untouched. A timed clear of stage 2 raises
// the NORMAL record to 3 and writes it to the file. The scratch folder receives that file.
TEST_F(HudTest, ResultsRaiseTheStartRecordButATimeUpDoesNot) {
    test::ScratchFolder folder;
    std::fill(std::begin(reachedStages), std::end(reachedStages), 0);
    lastStage = 6;
    stageNumber = 2;
    bossTimeLeft = 0;
    stageClearTimer = 201;
    results(5);
    EXPECT_EQ(reachedStages[NORMAL], 0);
    EXPECT_FALSE(test::fileExists(startFiles[NORMAL]));
    bossTimeLeft = 3000;
    stageClearTimer = 201;
    results(1);
    EXPECT_EQ(reachedStages[NORMAL], 3);
    EXPECT_EQ(test::readFile(startFiles[NORMAL]).substr(0, 1), "3");
}

// Label 181 is drawn from the first results frame. Part rows follow: part 0 from timer 240 at y
// 210, and part 1 from 250 at y 270. Part 1 has 0 armour, so cut 135 is drawn over it each frame.
// Part 2's picture, 132, is not drawn in this window.
TEST_F(HudTest, ResultsLinesAppearOneAfterAnother) {
    weaponArmour[2] = 0;
    stageClearTimer = 201;
    results(19);  // to 219
    EXPECT_EQ(drawsOf(181).size(), 19u);
    EXPECT_TRUE(drawsOf(130).empty());
    headless::clearLog();
    results(40);  // 220 to 259
    EXPECT_EQ(drawsOf(130).size(), 20u);  // part 0 from 240
    EXPECT_EQ(drawsOf(131).size(), 10u);  // part 1 from 250, destroyed: covered
    EXPECT_EQ(drawsOf(135).size(), 10u);
    EXPECT_TRUE(drawsOf(132).empty());
    EXPECT_EQ(drawsOf(130)[0].y, 210);
    EXPECT_EQ(drawsOf(131)[0].y, 270);
}

// Checks the docking pictures at chosen dockTimer values, counting down from 190. First only the
// empty bay shows. From 151 the lock and pilot appear. At 150 the flash goes to 255, the new part
// and burst appear and sound-bank cue 14 plays once. By 100 the name plate shows. At 20 the flash
// fires again.
TEST_F(HudTest, DockingPictures) {
    loadSoundBank();
    weapon = WEAPON_THUNDER;
    previousWeapon = WEAPON_NONE;
    struct Seen {
        size_t emptyBay, lock, newPart, burst, pilot, name;
    };
    auto run = [&](int32_t t) {
        headless::clearLog();
        dockTimer = t;
        drawDocking();
        return Seen{drawsOf(140).size(), drawsOf(143).size(), drawsOf(152).size(),
                    drawsOf(144).size(), drawsOf(160).size(), drawsOf(172).size()};
    };
    Seen s = run(190);
    EXPECT_EQ(s.emptyBay, 1u);
    EXPECT_EQ(s.newPart + s.lock + s.pilot + s.name, 0u);
    s = run(151);
    EXPECT_EQ(s.emptyBay, 1u);
    EXPECT_EQ(s.lock, 1u);
    EXPECT_EQ(s.pilot, 1u);
    flashAlpha = 0;
    s = run(150);
    EXPECT_EQ(flashAlpha, 255);
    EXPECT_EQ(s.emptyBay, 0u);
    EXPECT_EQ(s.newPart, 1u);
    EXPECT_EQ(s.burst, 1u);
    int cue14 = 0;
    // Counts play entries whose path is cue 14's file.
    for (const headless::LogEntry& e : headless::log()) cue14 += e.op == "play" && e.sheet == soundBank[14].path;
    EXPECT_EQ(cue14, 1);
    s = run(100);
    EXPECT_EQ(s.burst + s.lock, 0u);
    EXPECT_EQ(s.name, 1u);
    flashAlpha = 0;
    s = run(20);
    EXPECT_EQ(flashAlpha, 255);
    EXPECT_EQ(s.newPart, 1u);
    // Portraits slide in from 160, 20 px a frame.
    run(155);
    ASSERT_EQ(drawsOf(160).size(), 1u);
    EXPECT_EQ(drawsOf(160)[0].x, -100);
    ASSERT_EQ(drawsOf(163).size(), 1u);
    EXPECT_EQ(drawsOf(163)[0].x, 544);
    // With a part handed over, that part is shown instead of the empty bay.
    previousWeapon = WEAPON_ROCKET;
    s = run(170);
    EXPECT_EQ(drawsOf(150).size(), 1u);
    EXPECT_EQ(s.emptyBay, 0u);
}

// Through the real frame loop: a docking freezes the world until the countdown is down to 19,
// draws its pictures and no gauges, and flashes as play resumes.
TEST_F(HudTest, DockingFreezesTheFrameLoop) {
    // The carrier is spawned and then run until its flashTimer reaches 1. The ship is then placed
    // on it, so the next frame starts the docking and hands over the needle.
    ASSERT_TRUE(startStage());
    for (int i = 0; i < 200; ++i) runFrame();
    GameObject& c = *spawnCarrier(carrierList, -300 * PX, 0, 1);
    ship().y = 150 * PX;
    for (int i = 0; i < 300 && c.flashTimer != 1; ++i) runFrame();
    ASSERT_EQ(c.flashTimer, 1);
    ship().x = c.x;
    ship().y = c.y;
    int32_t frameBefore = stageFrame;
    runFrame();
    ASSERT_EQ(dockTimer, DOCK_FRAMES);
    EXPECT_EQ(weapon, WEAPON_NEEDLE);
    // The frame that starts the docking still advances the stage clock. Only the frames after it
    // are frozen.
    EXPECT_EQ(stageFrame, frameBefore + 1);
    int frozen = 0;
    while (dockTimer > 0) {
        int32_t before = stageFrame;
        headless::clearLog();
        runFrame();
        if (stageFrame == before) ++frozen;
        // Gauges must stay hidden for every frame with the countdown at 20 or more.
        if (dockTimer >= 20) {
            EXPECT_TRUE(drawsOf(100).empty());
        }
    }
    // The countdown runs from 190 to 20 with the world frozen, then two more frozen frames.
    EXPECT_EQ(frozen, 172);
}

}  // namespace
}  // namespace zx
