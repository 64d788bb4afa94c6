/*
 * Checks the score screen over its 200 frames. The character picture appears only on an all-clear
 * with at least six clears by the part fitted at the end, and its sheet column and position depend
 * on that part. The result plate switches between all-clear and game-over and moves aside for the
 * character. Only a game over starts music and sets the music slot to 7, and it shows both scores.
 */
#include "app/records.h"
#include "play/game.h"
#include "scene_fixture.h"
#include "scenes/scenes.h"

#include <vector>

namespace zx {
namespace {

using test::SceneFrame;

class ScoreScreenTest : public test::SceneTest {};

TEST_F(ScoreScreenTest, TheCharacterComesOnlyWithSixClearsByThePartFittedAtTheEnd) {
    struct Case {
        int32_t result;
        int16_t part, clears;
        int characterX;  // on the sheet; -1 none
        int drawnAt;
    };
    const Case cases[] = {
        {RESULT_ALL_CLEAR, WEAPON_NEEDLE, 6, 451, 417},
        {RESULT_ALL_CLEAR, WEAPON_NEEDLE, 5, -1, 0},
        {RESULT_ALL_CLEAR, WEAPON_NONE, 6, 1, 382},
        {RESULT_ALL_CLEAR, WEAPON_DRILL, 7, 851, 417},
        {RESULT_GAME_OVER, WEAPON_ROCKET, 6, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        gameResult = c.result;
        weapon = c.part;
        // Clear counts are reset per case because each run reuses the world. The extra rocket
        // clear shows that other parts' clears are ignored, and in the game-over case rocket's
        // seven clears still bring no character.
        for (int16_t& n : clearCounts) n = 0;
        clearCounts[c.part] = c.clears;
        clearCounts[WEAPON_ROCKET] += 1;  // clears with other parts do not count
        std::vector<SceneFrame> frames = run(runScoreScreen);
        ASSERT_EQ(frames.size(), 200u);
        const SceneFrame& f = frames[10];
        const headless::LogEntry* character = f.find("image", Sheet::scorechala);
        if (c.characterX < 0) {
            EXPECT_EQ(character, nullptr);
        } else {
            ASSERT_NE(character, nullptr);
            EXPECT_EQ(character->srcX, c.characterX);
            EXPECT_EQ(character->x, c.drawnAt);
            EXPECT_EQ(character->y, 1);
        }
        EXPECT_EQ(f.drew(Sheet::scoreBack), c.result == RESULT_ALL_CLEAR);
        const headless::LogEntry* label = f.find("image", Sheet::font);
        bool labelFound = false;
        for (const headless::LogEntry& e : f.log) {
            if (e.sheet != sheetPath(Sheet::font) || e.srcX != 311) continue;
            labelFound = true;
            EXPECT_EQ(e.srcY, c.result == RESULT_ALL_CLEAR ? 1 : 91) << "the all-clear or the game-over plate";
            // The plate sits at x 220 alone and moves left to 125 when the character is drawn.
            EXPECT_EQ(e.x, c.characterX < 0 ? 220 : 125);
            EXPECT_EQ(e.y, 225);
        }
        EXPECT_TRUE(labelFound);
        (void)label;
    }
}

TEST_F(ScoreScreenTest, AGameOverPlaysItsMusicAndShowsBothScores) {
    gameResult = RESULT_GAME_OVER;
    difficulty = HARD;
    hiScores[HARD] = 5000;
    score = 1234;
    std::vector<SceneFrame> frames = run(runScoreScreen);
    ASSERT_EQ(frames.size(), 200u);
    EXPECT_TRUE(frames[0].sounded("play", "data/gameover.ogg"));
    EXPECT_EQ(musicSet, 7);
    // The last digits of both numbers, right-aligned at x 282 + 180.
    int lastDigits = 0;
    for (const headless::LogEntry& e : frames[5].log) {
        // A digit glyph 18 wide at x 462 is the last digit of a right-aligned number; rows 128 and
        // 152 hold the two scores.
        if (e.sheet == sheetPath(Sheet::font) && e.srcW == 18 && e.x == 462) {
            lastDigits += e.y == 128 || e.y == 152;
        }
    }
    EXPECT_EQ(lastDigits, 2);
}

TEST_F(ScoreScreenTest, AnAllClearStartsNoMusic) {
    gameResult = RESULT_ALL_CLEAR;
    std::vector<SceneFrame> frames = run(runScoreScreen);
    // Every entry on the first frame is checked, so any sound played there fails.
    for (const headless::LogEntry& e : frames[0].log) EXPECT_NE(e.op, "play") << e.sheet;
}

}  // namespace
}  // namespace zx
