#include "app/records.h"
#include "audio/music.h"
#include "gfx/layout.h"
#include "gfx/sprites.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/ship.h"
#include "scenes/scenes.h"
#include "scratch_folder.h"
#include "stage/timeline.h"
#include "test_support.h"
#include "world/game_values.h"
#include "world/input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace zx {
namespace {

constexpr int SPACE_KEY = 1 << 20;  // in a script: Space held that frame
constexpr int MENU_FRAME = 70;      // the first title frame that reads input
// The first frame a press counts in: the confirm latch set at the start clears only when the
// menu has seen button 1 up.
constexpr int FIRST_PRESS = MENU_FRAME + 1;

// What one title frame drew and left behind.
struct Frame {
    int page = 0;
    int32_t clock = 0, difficulty = 0, mode = 0, stage = 0, level = 0, weapon = 0;
    int cursorX = -1, cursorY = -1;  // the ">" glyph, -1 when none was drawn
    int logo = -1;                   // the logo frame drawn, -1 none
    int pieces = 0;                  // bit i: title piece i drawn
    int hallOfFame = 0;              // best-score label plates drawn
    bool dimmed = false;
    int cursorCues = 0, decideCues = 0;
    std::vector<std::pair<int, int>> digits;  // glyph positions of digits drawn
    std::vector<std::pair<int, int>> values;  // large digits drawn (the practice values)
};

// Input by title frame: pads[n] is held in frame n (frame 0 unused); Space is tested at the end of
// the frame.
struct Script {
    std::vector<int> pads{0};
    Script& idle(int frames) {
        pads.insert(pads.end(), frames, 0);
        return *this;
    }
    // Up to the first frame in which a press counts.
    Script& toMenu() { return idle(FIRST_PRESS - static_cast<int>(pads.size())); }
    Script& press(int bits, int times = 1) {
        for (int i = 0; i < times; ++i) pads.insert(pads.end(), {bits, 0});
        return *this;
    }
    Script& hold(int bits, int frames) {
        pads.insert(pads.end(), frames, bits);
        return *this;
    }
    int frames() const { return static_cast<int>(pads.size()) - 1; }
};

bool isGlyph(const headless::LogEntry& e, int c) {
    return e.op == "image" && e.sheet == sheetPath(Sheet::font) && e.srcW == 18 && e.srcX == 18 * (c % 16) &&
           e.srcY == 13 * (c / 16);
}

constexpr int pieceSource[5][2] = {{362, 1}, {547, 1}, {848, 1}, {362, 303}, {848, 211}};

Frame readFrame() {
    Frame f;
    f.page = titleState;
    f.clock = stageFrame;
    f.difficulty = difficulty;
    f.mode = playMode;
    f.stage = stageNumber;
    f.level = practiceLevel;
    f.weapon = practiceWeapon;
    for (const headless::LogEntry& e : headless::log()) {
        if (isGlyph(e, '>')) {
            f.cursorX = e.x;
            f.cursorY = e.y;
        }
        for (int d = 0; d < 10; ++d) {
            if (isGlyph(e, '0' + d)) f.digits.emplace_back(e.x, e.y);
        }
        if (e.sheet == sheetPath(Sheet::titlelogo) && e.srcW == 360) f.logo = (e.srcY - 1) / 151;
        for (int i = 0; i < 5; ++i) {
            if (e.sheet == sheetPath(Sheet::titlelogo) && e.srcX == pieceSource[i][0] && e.srcY == pieceSource[i][1]) {
                f.pieces |= 1 << i;
            }
        }
        if (e.sheet == sheetPath(Sheet::font) && e.srcX == 311 && e.srcY == 1) ++f.hallOfFame;
        if (e.sheet == sheetPath(Sheet::effect) && e.srcW == 18 && e.srcH == 24) f.values.emplace_back(e.x, e.y);
        if (e.op == "box" && e.blend == BLEND_ALPHA && e.blendParam == 192) f.dimmed = true;
        if (e.op == "play" && e.sheet == "data/cursol.wav") ++f.cursorCues;
        if (e.op == "play" && e.sheet == "data/decide.wav") ++f.decideCues;
    }
    return f;
}

class TitleTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshWorld();
        headless::setRequireFiles(false);
        loadSharedImages();
        loadSoundBank();
        titleState = 0;
        confirmLatch = upLatch = downLatch = leftLatch = rightLatch = 0;
        practiceLevel = 0;
        practiceWeapon = 0;
        for (int d = 0; d < 4; ++d) hiScores[d] = reachedStages[d] = 0;
        headless::setLogging(true);
    }
    void TearDown() override { loadedStage = 0; }

    // Runs the title under the script; once the script has run out, Escape. frames[n] is title
    // frame n (frames[0] is unused).
    void run(const Script& script) {
        static const Script* current = nullptr;
        static std::vector<Frame>* seen = nullptr;
        current = &script;
        seen = &frames;
        frames.assign(1, Frame{});
        auto pad = [](int n) { return n < static_cast<int>(current->pads.size()) ? current->pads[n] : 0; };
        headless::setPad(pad(1));
        // Called inside the frame end of frame n: the pad is read in frame n + 1, the keys are
        // tested right after.
        headless::setFrameHook([pad](int n) {
            seen->push_back(readFrame());
            headless::clearLog();
            headless::setPad(pad(n + 1) & ~SPACE_KEY);
            headless::setKey(KEY_SPACE, (pad(n) & SPACE_KEY) != 0);
            headless::setKey(KEY_ESCAPE, n >= current->frames());
        });
        int imagesBefore = headless::liveImages();
        runTitle();
        EXPECT_EQ(headless::liveImages(), imagesBefore) << "the title frees what it loaded";
        headless::setFrameHook(nullptr);
    }

    // Main menu item (0 play, 1 practice, 2 replay), then the difficulty, from NORMAL.
    static Script chooseMode(int item, int difficultyDown = 0) {
        Script s;
        s.toMenu().press(INPUT_DOWN, item).press(INPUT_FIRE).press(INPUT_DOWN, difficultyDown).press(INPUT_FIRE);
        return s;
    }

    const Frame& last() const { return frames.back(); }

    test::ScratchFolder folder;
    std::vector<Frame> frames;
};

TEST_F(TitleTest, TheAnimationRunsSeventyFramesAndNothingReactsMeanwhile) {
    Script s;
    for (int n = 1; n < MENU_FRAME - 1; ++n) s.pads.push_back(n % 2 ? INPUT_FIRE | INPUT_DOWN | INPUT_RIGHT : 0);
    s.toMenu().idle(6);
    run(s);
    ASSERT_EQ(static_cast<int>(frames.size()), s.frames() + 1);
    for (int n = 1; n <= s.frames(); ++n) {
        const Frame& f = frames[n];
        EXPECT_EQ(f.clock, std::min(n, 70)) << n;
        int logo = n <= 48 ? -1 : n <= 59 ? 0 : n <= 69 ? 1 : 2;
        EXPECT_EQ(f.logo, logo) << n;
        int pieces = 0;
        for (int i = 0; i < 5; ++i) {
            if (n > std::vector<int>{4, 18, 24, 30, 36}[i]) pieces |= 1 << i;
        }
        EXPECT_EQ(f.pieces, pieces) << n;
        EXPECT_EQ(f.page, 0) << n;
        EXPECT_EQ(f.cursorCues + f.decideCues, 0) << n;
        // The menu appears with the first frame that reads input, cursor on PLAY.
        EXPECT_EQ(f.cursorY, n < MENU_FRAME ? -1 : 327) << n;
    }
}

TEST_F(TitleTest, AConfirmHeldFromBeforeSelectsNothing) {
    Script s;
    s.hold(INPUT_FIRE, MENU_FRAME + 10).idle(1).press(INPUT_FIRE);
    run(s);
    EXPECT_EQ(frames[MENU_FRAME + 10].page, 0);
    EXPECT_EQ(last().page, 1);
    EXPECT_EQ(frames[s.frames() - 1].decideCues, 1);
}

TEST_F(TitleTest, TheCursorWrapsBothWays) {
    Script s;
    s.toMenu().press(INPUT_UP).press(INPUT_DOWN).press(INPUT_DOWN, 2);
    run(s);
    EXPECT_EQ(frames[FIRST_PRESS].cursorY, 327 + 32 * 3);
    EXPECT_EQ(frames[FIRST_PRESS].cursorCues, 1);
    EXPECT_EQ(frames[FIRST_PRESS + 2].cursorY, 327);
    EXPECT_EQ(last().cursorY, 327 + 32 * 2);
    EXPECT_EQ(last().cursorX, 237);
}

TEST_F(TitleTest, EachMenuItemStartsItsMode) {
    struct Case {
        int item;
        int32_t mode;
    } cases[] = {{0, PLAY_NORMAL}, {2, PLAY_REPLAY}};
    for (const Case& c : cases) {
        SetUp();
        Script s = chooseMode(c.item, 1);
        run(s);
        EXPECT_EQ(escapeRequested, 0) << c.item;
        EXPECT_EQ(static_cast<int>(frames.size()) - 1, s.frames() - 1) << "leaves in the frame of the confirm";
        EXPECT_EQ(playMode, c.mode);
        EXPECT_EQ(stageNumber, 1);
        EXPECT_EQ(difficulty, HARD);
        // The difficulty page opened on NORMAL.
        const Frame& opened = frames[FIRST_PRESS + 2 * c.item + 1];
        EXPECT_EQ(opened.page, 1);
        EXPECT_EQ(opened.cursorX, 25 + 56);
        EXPECT_EQ(opened.cursorY, 128 + 64);
    }
}

TEST_F(TitleTest, TheDifficultyPageShowsTheBestScoresExceptForPractice) {
    hiScores[HARD] = 12345;
    Script s;
    s.toMenu().press(INPUT_FIRE).idle(1);
    run(s);
    EXPECT_TRUE(last().dimmed);
    EXPECT_EQ(last().hallOfFame, 4);
    std::vector<std::pair<int, int>> hard;
    for (auto [x, y] : last().digits) {
        if (y == 155 + 64 * HARD) hard.push_back({x, y});
    }
    ASSERT_EQ(hard.size(), 5u);
    // Right-aligned on ten places, drawn from the last digit.
    EXPECT_EQ(hard.front().first, 25 + 248 + 18 * 10);
    EXPECT_EQ(hard.back().first, 25 + 248 + 18 * 6);

    SetUp();
    Script practice;
    practice.toMenu().press(INPUT_DOWN).press(INPUT_FIRE).idle(1);
    run(practice);
    EXPECT_EQ(last().page, 1);
    EXPECT_EQ(last().hallOfFame, 0);
}

TEST_F(TitleTest, PracticeOffersTheStagesReached) {
    struct Case {
        int32_t reached;
        int count;
    } cases[] = {{0, 1}, {1, 1}, {4, 4}, {6, 6}, {9, 6}, {-2, 1}};
    for (const Case& c : cases) {
        // Left from stage 1 wraps to the last stage offered; right as many times as there are
        // stages comes back to stage 1.
        for (int right : {0, 1}) {
            SetUp();
            reachedStages[NORMAL] = c.reached;
            Script s = chooseMode(1);
            if (right) s.press(INPUT_RIGHT, c.count);
            else s.press(INPUT_LEFT);
            s.press(INPUT_FIRE);
            run(s);
            EXPECT_EQ(playMode, PLAY_PRACTICE);
            EXPECT_EQ(stageNumber, right ? 1 : c.count) << "reached " << c.reached;
            EXPECT_EQ(frames[s.frames() - 3].cursorCues, 1) << "reached " << c.reached;
        }
    }
}

TEST_F(TitleTest, TheLevelHeldRightClimbsOneAFrameTo100) {
    Script s = chooseMode(1);
    s.press(INPUT_DOWN).hold(INPUT_RIGHT, 120).hold(INPUT_LEFT, 5).idle(1);
    run(s);
    int start = s.frames() - 125;  // the first frame of the hold
    for (int m = 0; m < 120; ++m) {
        EXPECT_EQ(frames[start + m].level, std::min(m + 1, 100)) << m;
        EXPECT_EQ(frames[start + m].cursorCues, 0);
    }
    EXPECT_EQ(last().level, 95);
    EXPECT_EQ(last().page, 2);
    // Stage 1 and level 95, in the values column.
    EXPECT_EQ(last().values.size(), 3u) << "the level is drawn";
}

TEST_F(TitleTest, TheWeaponStopsAtItsEnds) {
    Script s = chooseMode(1);
    s.press(INPUT_DOWN, 2).press(INPUT_LEFT).press(INPUT_RIGHT, 6);
    run(s);
    int cues = 0;
    for (const Frame& f : frames) cues += f.cursorCues;
    EXPECT_EQ(practiceWeapon, WEAPON_DRILL);
    EXPECT_EQ(cues, 3 + 4);  // three cursor moves, then four steps up; the stops are silent

    SetUp();
    practiceWeapon = 3;
    Script pick = chooseMode(1);
    pick.press(INPUT_DOWN, 2).press(INPUT_LEFT).press(INPUT_FIRE);
    run(pick);
    EXPECT_EQ(practiceWeapon, 2);
    EXPECT_EQ(playMode, PLAY_PRACTICE);
    EXPECT_EQ(stageNumber, 1);
}

TEST_F(TitleTest, BackAndSpaceReturnToTheMainMenuAndTheAnimation) {
    Script back = chooseMode(1);
    back.press(INPUT_UP).press(INPUT_FIRE).idle(3);
    run(back);
    int confirm = back.frames() - 4;
    EXPECT_EQ(frames[confirm].page, 0);
    EXPECT_EQ(frames[confirm + 1].clock, 1);
    EXPECT_EQ(last().clock, 4);
    EXPECT_EQ(last().cursorY, -1);  // no menu while the animation runs

    SetUp();
    Script space;
    space.toMenu().press(INPUT_DOWN, 2).press(INPUT_FIRE).hold(SPACE_KEY, 1).idle(2);
    run(space);
    const Frame& after = frames[space.frames() - 1];
    EXPECT_EQ(after.page, 0);
    EXPECT_EQ(after.mode, PLAY_NORMAL);
    EXPECT_EQ(after.stage, 1);
    EXPECT_EQ(last().clock, 2);
}

TEST_F(TitleTest, ExitEndsAtOnce) {
    Script s;
    s.toMenu().press(INPUT_UP).press(INPUT_FIRE);
    run(s);
    EXPECT_EQ(escapeRequested, 1);
    EXPECT_EQ(quitAll, 1);
    EXPECT_EQ(stageNumber, 0);
    EXPECT_EQ(headless::framesPumped(), FIRST_PRESS + 1) << "no frame ends after the exit";
}

TEST_F(TitleTest, EscapeAndAClosedWindowLeave) {
    Script s;
    s.idle(10);
    run(s);
    EXPECT_EQ(escapeRequested, 1);
    EXPECT_EQ(quitAll, 1);
    EXPECT_EQ(stageNumber, 0);

    SetUp();
    headless::closeWindowAtFrame(5);
    run(Script{}.idle(100));
    EXPECT_EQ(headless::framesPumped(), 5);
    EXPECT_EQ(windowClosed, 1);
}

TEST_F(TitleTest, AReplayWithoutItsFilePlaysWithFireAndBombHeld) {
    Script s = chooseMode(2);
    run(s);
    ASSERT_EQ(playMode, PLAY_REPLAY);
    replayIndex = REPLAY_START_INDEX;
    for (int i = 0; i < 1000; ++i) {
        takeFrameInput();
        ASSERT_EQ(inputBits, INPUT_FIRE | INPUT_BOMB) << i;
    }

    // With a file, its bytes.
    SetUp();
    test::writeFile("replay_easy.dat", std::string(40, '\x00') + "\x14\x01");
    Script easy = chooseMode(2);
    easy.pads.insert(easy.pads.end() - 2, {INPUT_UP, 0});
    run(easy);
    ASSERT_EQ(difficulty, EASY);
    replayIndex = 39;
    takeFrameInput();
    EXPECT_EQ(inputBits, INPUT_FIRE | INPUT_RIGHT);
    takeFrameInput();
    EXPECT_EQ(inputBits, INPUT_DOWN);
    takeFrameInput();
    EXPECT_EQ(inputBits, INPUT_FIRE | INPUT_BOMB);
}

}  // namespace
}  // namespace zx
