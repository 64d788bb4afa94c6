// Golden replays: committed replay files whose hash series must not change unless a change of
// behaviour is meant. Two short ones fly a blind script; the long one is flown by the autopilot,
// which reads the world, through stage 1's mid-boss, boss and tally into stage 2. To re-record
// them after such a change (and say why in the commit):
//   ZX_RECORD_GOLDEN=1 build-test/tests/zx_tests --gtest_filter='Golden*'
#include "app/records.h"
#include "autopilot.h"
#include "pilot.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/game.h"
#include "play/replay_run.h"
#include "test_support.h"
#include "world/game_values.h"
#include "world/input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace zx {
namespace {

struct Golden {
    const char* name;
    int difficulty;
    int pilotOffset;  // shifts the pilot's script so the two goldens fly differently
    int frames;
    bool clearsStage1;  // flown by the autopilot, and must clear stage 1
};

constexpr Golden goldens[] = {
    {"pilot_normal", NORMAL, 0, 3000, false},
    {"pilot_easy", EASY, 500, 3000, false},
    {"stage1_clear_normal", NORMAL, 0, 12300, true},
};

std::string path(const Golden& g, const char* extension) {
    return std::string(ZX_TEST_DATA) + "/" + g.name + extension;
}

// Plays the replay buffer as zx_replay does and returns its report.
std::string report(const Golden& g) {
    char* text = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    ReplayRun run;
    run.difficulty = g.difficulty;
    run.hashEvery = 100;
    run.frameLimit = g.frames;
    run.out = out;
    playReplay(run);
    std::fclose(out);
    std::string result(text, size);
    std::free(text);
    return result;
}

void record(const Golden& g) {
    static int offset = 0;
    static int stopAt = 0;
    static bool autopilot = false;
    offset = g.pilotOffset;
    stopAt = g.frames;
    autopilot = g.clearsStage1;
    test::freshWorld();
    test::resetAutopilot();
    headless::setFrameHook([](int frame) {
        headless::setPad(autopilot ? test::autopilotInput() : test::pilotInput(frame + offset));
        if (frame > stopAt + 200) headless::setKey(KEY_SPACE, true);
    });
    stageNumber = 1;
    difficulty = g.difficulty;
    playMode = PLAY_NORMAL;
    playOneGame();
    // Keep the file short: the bytes up to the last recorded frame.
    std::ofstream out(path(g, ".dat"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(replayBuffer), replayIndex + 1);
}

class GoldenTest : public ::testing::TestWithParam<Golden> {};

TEST_P(GoldenTest, HashSeriesIsUnchanged) {
    const Golden& g = GetParam();
    const char* recording = std::getenv("ZX_RECORD_GOLDEN");
    if (recording != nullptr && std::string(recording) == "1") {
        record(g);
        test::freshWorld();
        ASSERT_TRUE(readReplayFile(path(g, ".dat").c_str()));
        std::ofstream(path(g, ".expected")) << report(g);
    }
    test::freshWorld();
    ASSERT_TRUE(readReplayFile(path(g, ".dat").c_str())) << path(g, ".dat");
    std::ifstream expectedFile(path(g, ".expected"));
    ASSERT_TRUE(expectedFile.good()) << path(g, ".expected");
    std::stringstream expected;
    expected << expectedFile.rdbuf();
    std::string got = report(g);
    EXPECT_EQ(got, expected.str());
    if (g.clearsStage1) {
        EXPECT_NE(got.find("stage 1 cleared"), std::string::npos) << got;
    }
}

INSTANTIATE_TEST_SUITE_P(Replays, GoldenTest, ::testing::ValuesIn(goldens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zx
