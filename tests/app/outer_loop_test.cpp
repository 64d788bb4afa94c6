// The real outer loop with the headless platform: a player presses through the title and plays
// with live input, and the record files come out as they should.
//
// The short games are played with the golden replay that clears stage 1 on NORMAL, the whole game
// with the golden of a whole NORMAL game (see the golden replay test on how they are recorded).
#include "app/program.h"
#include "app/records.h"
#include "audio/music.h"
#include "gfx/layout.h"
#include "gfx/sprites.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/ship.h"
#include "scenes/scenes.h"
#include "scenes/scene_fixture.h"
#include "scratch_folder.h"
#include "stage/timeline.h"
#include "test_support.h"
#include "world/game_values.h"
#include "world/input.h"
#include "world/objects.h"
#include "world/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zx {
namespace {

using test::fileExists;
using test::readFile;
using test::writeFile;

constexpr int PRESS_ESCAPE = 1 << 20;
constexpr int32_t STAGE2_HIT_FRAME = 200;  // past the lead-in

std::string committedReplay() { return std::string(ZX_TEST_DATA) + "/stage1_clear_normal.dat"; }

bool titleDrawn() {
    for (const headless::LogEntry& e : headless::log()) {
        if (e.sheet == sheetPath(Sheet::space)) return true;
    }
    return false;
}

// Presses on the title, one input at a time, each let go on the next frame, once the menu reads
// input.
struct TitlePresses {
    std::deque<int> presses;
    bool holding = false;

    void frame() {
        headless::setPad(0);
        if (stageFrame < 70) return;  // the menu reads nothing until the animation has run
        if (holding) {
            holding = false;
            return;
        }
        if (presses.empty()) return;
        int p = presses.front();
        presses.pop_front();
        if (p == PRESS_ESCAPE) headless::setKey(KEY_ESCAPE, true);
        else headless::setPad(p);
        holding = true;
    }
};

// The player at the keys. On the title it presses through the menu; during play it holds the bytes
// of a replay as live input.
struct Player {
    TitlePresses title;
    std::string replay;       // played as live input in every game that records
    bool abandonStage1 = false;
    bool hitInStage2 = false;  // nothing in stage 2 can end a game yet: a hit of the ship's whole energy does
    int titleFrames = 0;
    int titleVisits = 0;
    bool wasOnTitle = false;
    int soundsPlayed = 0;
    int32_t replayStageReached = 0;
    size_t recordedUpTo = 0;  // replay bytes the recorded game has surely stored

    void frame() {
        bool onTitle = titleDrawn();
        for (const headless::LogEntry& e : headless::log()) {
            if (e.op == "play" || e.op == "loop") ++soundsPlayed;
        }
        headless::clearLog();
        if (onTitle && !wasOnTitle) ++titleVisits;
        wasOnTitle = onTitle;
        headless::setKey(KEY_SPACE, false);
        if (onTitle) {
            ++titleFrames;
            title.frame();
        } else {
            play();
        }
    }

    void play() {
        if (playMode == PLAY_REPLAY && stageNumber > replayStageReached) replayStageReached = stageNumber;
        size_t next = static_cast<size_t>(replayIndex) + 1;
        if (playMode == PLAY_NORMAL) recordedUpTo = std::max(recordedUpTo, static_cast<size_t>(replayIndex));
        headless::setPad(next < replay.size() ? static_cast<uint8_t>(replay[next]) : 0);
        if (abandonStage1 && stageNumber == 1 && stageFrame == 300) headless::setKey(KEY_SPACE, true);
        if (hitInStage2 && stageNumber == 2 && stageFrame == STAGE2_HIT_FRAME) damagePlayer(ship().hp);
    }
};

class OuterLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::freshWorld();
        headless::setRequireFiles(false);
        headless::setLogging(true);
        for (int d = 0; d < 4; ++d) hiScores[d] = reachedStages[d] = 0;
        titleState = 0;
        practiceLevel = 0;
        practiceWeapon = 0;
    }
    void TearDown() override { loadedStage = 0; }

    template <class Hands>
    int run(Hands& hands) {
        headless::setFrameHook([&hands](int) { hands.frame(); });
        int code = runProgram();
        headless::setFrameHook(nullptr);
        return code;
    }

    test::ScratchFolder folder;
};

TEST_F(OuterLoopTest, TheSoundSwitchTurnsEverySoundOff) {
    writeFile("soundon.txt", "0\n");
    Player player;
    player.title.presses = {INPUT_DOWN, INPUT_UP, PRESS_ESCAPE};
    EXPECT_EQ(run(player), 0);
    EXPECT_EQ(soundEnabled, 0);
    EXPECT_EQ(player.titleVisits, 1);
    EXPECT_EQ(player.soundsPlayed, 0);
    EXPECT_EQ(musicSet, 0) << "the title music is still selected";
    EXPECT_EQ(headless::freeAllSoundsCalls(), 0);
}

TEST_F(OuterLoopTest, AGameAbandonedWithSpaceWritesNoRecord) {
    writeFile("score1.dat", "-1");  // any score beats it
    Player player;
    player.title.presses = {INPUT_FIRE, INPUT_FIRE, PRESS_ESCAPE};
    player.abandonStage1 = true;
    EXPECT_EQ(run(player), 0);
    EXPECT_EQ(player.titleVisits, 2) << "back to the opening and the title";
    EXPECT_EQ(hiScores[NORMAL], -1);
    EXPECT_EQ(readFile("score1.dat"), "-1");
    EXPECT_FALSE(fileExists("replay_normal.dat"));
    EXPECT_FALSE(fileExists("start1.dat"));
}

TEST_F(OuterLoopTest, ANormalGameIsRecordedAndReplayedFromTheTitle) {
    Player player;
    player.replay = readFile(committedReplay());
    player.hitInStage2 = true;
    // Play on NORMAL; after the game, replay NORMAL; then quit.
    player.title.presses = {INPUT_FIRE, INPUT_FIRE, INPUT_DOWN, INPUT_DOWN, INPUT_FIRE, INPUT_FIRE, PRESS_ESCAPE};
    EXPECT_EQ(run(player), 0);
    EXPECT_EQ(player.titleVisits, 3);
    EXPECT_TRUE(player.title.presses.empty());

    // The recorded game: its best score, its replay and the stage it reached.
    int32_t best = hiScores[NORMAL];
    EXPECT_GT(best, 0);
    EXPECT_EQ(readFile("score1.dat"), std::to_string(best) + "\n");
    EXPECT_EQ(readFile("start1.dat"), "2\n");
    EXPECT_EQ(reachedStages[NORMAL], 2);
    std::string stored = readFile("replay_normal.dat");
    ASSERT_EQ(stored.size(), size_t{REPLAY_BUFFER_SIZE});
    size_t firstFrame = REPLAY_START_INDEX + 1;
    ASSERT_GT(player.recordedUpTo, firstFrame);
    size_t played = player.recordedUpTo - firstFrame;
    EXPECT_EQ(stored.substr(firstFrame, played), player.replay.substr(firstFrame, played));

    // The replay from the title played the same game, and stored nothing.
    EXPECT_EQ(player.replayStageReached, 2);
    EXPECT_EQ(score, best);
    EXPECT_EQ(hiScores[NORMAL], best);
    EXPECT_EQ(readFile("replay_normal.dat"), stored);
}

// ---- A whole game through the program's own loop ----
//
// The golden replay of a whole NORMAL game (see the golden replay test) played from the title as a
// player's pad would, on through the ending, the staff roll and the score screen, then played back
// from the title's replay page. The replay tool stops at the end of stage 6; this covers what follows.

constexpr const char* WHOLE_GAME = "game_clear_normal";

std::string goldenFile(const char* extension) { return std::string(ZX_TEST_DATA) + "/" + WHOLE_GAME + extension; }

// Which scene a frame showed, told by the picture only that scene draws ("" for none).
struct SceneMark {
    Sheet sheet;
    const char* scene;
};
constexpr SceneMark SCENE_MARKS[] = {
    {Sheet::op1, "opening"},         {Sheet::op2, "opening"},         {Sheet::op3, "opening"},
    {Sheet::space, "title"},         {Sheet::mes1, "interlude"},      {Sheet::gogo01, "final interlude"},
    {Sheet::gogo02, "final interlude"}, {Sheet::gogo03, "final interlude"}, {Sheet::gogo04, "final interlude"},
    {Sheet::gogo05, "final interlude"}, {Sheet::gogodeath, "ending"}, {Sheet::earth, "ending"},
    {Sheet::end02, "ending"},        {Sheet::endbg1, "staff roll"},   {Sheet::endbg2, "staff roll"},
    {Sheet::endbg3, "staff roll"},   {Sheet::endbg4, "staff roll"},   {Sheet::staff, "staff roll"},
    {Sheet::scoreBack, "score screen"},
};

std::string sceneDrawn() {
    for (const headless::LogEntry& e : headless::log()) {
        for (const SceneMark& m : SCENE_MARKS) {
            if (e.sheet == sheetPath(m.sheet)) return m.scene;
        }
    }
    return "";
}

// The number that drawNumber put on a row of the screen, read back from the digit cells of the
// font (-1 when the row holds none).
int64_t numberOnRow(const std::vector<headless::LogEntry>& log, int y) {
    constexpr int FIRST_DIGIT = '0';
    std::vector<std::pair<int, int>> digits;  // (x, digit)
    for (const Cut& c : layout()) {
        if (c.slot != Slot::font) continue;
        for (const headless::LogEntry& e : log) {
            if (e.op != "image" || e.sheet != sheetPath(c.sheet) || e.y != y || e.srcW != c.w) continue;
            for (int d = 0; d < 10; ++d) {
                if (e.srcX == c.cellX(FIRST_DIGIT + d) && e.srcY == c.cellY(FIRST_DIGIT + d)) digits.emplace_back(e.x, d);
            }
        }
    }
    if (digits.empty()) return -1;
    std::sort(digits.begin(), digits.end());
    int64_t n = 0;
    for (const auto& [x, d] : digits) n = n * 10 + d;
    return n;
}

struct StageEnd {
    int32_t stage, score, energy;
    bool operator==(const StageEnd&) const = default;
};

std::ostream& operator<<(std::ostream& out, const StageEnd& s) {
    return out << "stage " << s.stage << " score=" << s.score << " energy=" << s.energy;
}

// The stage lines and the final score of the golden's report.
std::vector<StageEnd> goldenStageEnds(int32_t& finalScore) {
    std::istringstream in(readFile(goldenFile(".expected")));
    std::vector<StageEnd> ends;
    for (std::string line; std::getline(in, line);) {
        StageEnd s{};
        int frames = 0;
        if (std::sscanf(line.c_str(), "stage %d cleared frames=%d score=%d energy=%d", &s.stage, &frames, &s.score,
                        &s.energy) == 4) {
            ends.push_back(s);
        }
        std::sscanf(line.c_str(), "result all-clear score=%d", &finalScore);
    }
    return ends;
}

// What a score screen showed on its first frame, and the game behind it.
struct ScoreShown {
    int32_t mode, result, score;
    int16_t part, clearsWithPart;
    int64_t bestShown, scoreShown;
    bool character;
};

// The player of the whole game, and then its viewer. The recorded game is flown with the golden's
// bytes on the pad; in its replay the pad holds whatever the hands do, which the game must not read.
// The stage results and the interludes read the pad: there the player presses button 1 on every
// other frame to move on, as a turbo button does. The ending, the staff roll and the score
// screen run untouched.
struct WholeGamePlayer {
    static constexpr int RECORDED = 0, REPLAYED = 1;

    TitlePresses title;
    std::string game;
    uint32_t hands = 12345;
    int mash = 0;
    std::vector<std::string> scenes;  // every scene in the order seen, each visit once
    std::vector<StageEnd> stageEnds[2];
    std::vector<test::SceneFrame> ending;
    uint32_t randAfterGame = 0;  // as the recorded game left the generator
    uint32_t randAtScores = 0;   // as its score screen found it
    std::vector<ScoreShown> scoreScreens;

    void frame() {
        const bool playing = stageEnded == 0 && musicSet >= 1 && musicSet <= STAGE_COUNT;
        const std::string scene = playing ? "stage " + std::to_string(stageNumber) : sceneDrawn();
        const bool entered = !scene.empty() && (scenes.empty() || scenes.back() != scene);
        if (entered) scenes.push_back(scene);
        headless::setPad(0);
        if (playing) play();
        else if (scene == "title") title.frame();
        else if (scene == "interlude" || scene == "final interlude") pressEveryOtherFrame();
        else if (scene == "ending") ending.push_back({stageFrame, headless::log()});
        else if (scene == "score screen" && entered) showScores();
        headless::clearLog();
        // Only the scenes are read from what they draw; a stage draws far more and is read from the game.
        headless::setLogging(!playing);
    }

    void play() {
        const int pass = playMode == PLAY_REPLAY ? REPLAYED : RECORDED;
        if (stageClearTimer > RESULTS_START) {
            pressEveryOtherFrame();
            if (stageCleared()) stageEnds[pass].push_back({stageNumber, score, ship().hp});
        } else if (pass == RECORDED) {
            size_t next = static_cast<size_t>(replayIndex) + 1;
            headless::setPad(next < game.size() ? static_cast<uint8_t>(game[next]) : 0);
        } else {
            hands = hands * 1103515245u + 12345u;
            headless::setPad(static_cast<int>(hands >> 16) & 0x3F);
        }
        if (pass == RECORDED) randAfterGame = randState;
    }

    void pressEveryOtherFrame() { headless::setPad(++mash % 2 ? INPUT_FIRE : 0); }

    void showScores() {
        if (scoreScreens.empty()) randAtScores = randState;
        const std::vector<headless::LogEntry>& log = headless::log();
        bool character = false;
        for (const headless::LogEntry& e : log) character |= e.sheet == sheetPath(Sheet::scorechala);
        scoreScreens.push_back({playMode, gameResult, score, weapon, clearCounts[weapon], numberOnRow(log, 128),
                                numberOnRow(log, 152), character});
    }
};

TEST_F(OuterLoopTest, AWholeGameFromTheTitleToItsScoresAndItsReplayFromTheTitle) {
    int32_t goldenScore = 0;
    const std::vector<StageEnd> goldenEnds = goldenStageEnds(goldenScore);
    ASSERT_EQ(goldenEnds.size(), size_t{STAGE_COUNT});
    ASSERT_GT(goldenScore, 0);

    WholeGamePlayer player;
    player.game = readFile(goldenFile(".dat"));
    ASSERT_GT(player.game.size(), size_t{REPLAY_START_INDEX});
    // Play NORMAL; after the game, replay NORMAL from the replay page; then quit.
    player.title.presses = {INPUT_FIRE, INPUT_FIRE, INPUT_DOWN, INPUT_DOWN, INPUT_FIRE, INPUT_FIRE, PRESS_ESCAPE};
    EXPECT_EQ(run(player), 0);
    EXPECT_TRUE(player.title.presses.empty());

    // The whole loop, twice: a recorded all-clear goes through the ending and the staff roll, its
    // replay straight to the score screen.
    std::vector<std::string> game;
    for (int stage = 1; stage <= STAGE_COUNT; ++stage) {
        game.push_back("stage " + std::to_string(stage));
        if (stage < 5) game.push_back("interlude");
        if (stage == 5) game.insert(game.end(), {"interlude", "final interlude"});
    }
    std::vector<std::string> expected = {"opening", "title"};
    expected.insert(expected.end(), game.begin(), game.end());
    expected.insert(expected.end(), {"ending", "staff roll", "score screen", "opening", "title"});
    expected.insert(expected.end(), game.begin(), game.end());
    expected.insert(expected.end(), {"score screen", "opening", "title"});
    EXPECT_EQ(player.scenes, expected);

    // Both games end every stage as the golden did, and all clear with its score.
    EXPECT_EQ(player.stageEnds[WholeGamePlayer::RECORDED], goldenEnds);
    EXPECT_EQ(player.stageEnds[WholeGamePlayer::REPLAYED], goldenEnds);
    ASSERT_EQ(player.scoreScreens.size(), 2u);
    for (const ScoreShown& shown : player.scoreScreens) {
        SCOPED_TRACE(shown.mode == PLAY_REPLAY ? "the replay" : "the recorded game");
        EXPECT_EQ(shown.result, RESULT_ALL_CLEAR);
        EXPECT_EQ(shown.score, goldenScore);
        EXPECT_EQ(shown.scoreShown, goldenScore);
        EXPECT_EQ(shown.bestShown, goldenScore) << "the best, stored before the scores show, is this game";
        // The golden flies every stage without a part: six clears with none, so its character shows.
        EXPECT_EQ(shown.part, WEAPON_NONE);
        EXPECT_EQ(shown.clearsWithPart, STAGE_COUNT) << "each interlude and the last stage count their clear";
        EXPECT_TRUE(shown.character);
    }
    EXPECT_EQ(player.scoreScreens[0].mode, PLAY_NORMAL);
    EXPECT_EQ(player.scoreScreens[1].mode, PLAY_REPLAY);

    // The records: the best score, the stage reached, and the game's replay, which is what the
    // replay page played.
    EXPECT_EQ(hiScores[NORMAL], goldenScore);
    EXPECT_EQ(readFile("score1.dat"), std::to_string(goldenScore) + "\n");
    EXPECT_EQ(reachedStages[NORMAL], STAGE_COUNT) << "the last stage cleared raises no record";
    EXPECT_EQ(readFile("start1.dat"), std::to_string(STAGE_COUNT) + "\n");
    std::string stored = readFile("replay_normal.dat");
    ASSERT_EQ(stored.size(), size_t{REPLAY_BUFFER_SIZE});
    EXPECT_TRUE(stored.substr(0, player.game.size()) == player.game) << "the game's bytes, frame by frame";
    EXPECT_EQ(stored.find_first_not_of('\0', player.game.size()), std::string::npos) << "nothing past its last frame";
    std::vector<std::string> records;
    for (const auto& e : std::filesystem::directory_iterator(".")) records.push_back(e.path().filename().string());
    std::sort(records.begin(), records.end());
    EXPECT_EQ(records, (std::vector<std::string>{"replay_normal.dat", "score1.dat", "start1.dat"}));

    // The ending's storm draws from the generator where the game left it, and nothing else draws
    // before the score screen.
    std::vector<std::pair<int, int>> restarts = test::stormRestarts(player.ending);
    EXPECT_GT(restarts.size(), 30u);
    EXPECT_EQ(test::expectStormDrawnFrom(player.randAfterGame, restarts), player.randAtScores);
}

}  // namespace
}  // namespace zx
