// Golden replays: committed replay files whose hash series must not change unless a change of
// behaviour is meant. Each golden is a set of files in tests/data:
//   NAME.dat       the replay (its bytes up to the last recorded frame)
//   NAME.args      its zx_replay arguments, one line (e.g. --difficulty 1 --hash-every 100 --frames 3000)
//   NAME.expected  what zx_replay prints for it: stage lines, hash series, result
//   NAME.pilot     how it was flown, when a pilot flew it: "autopilot" (reads the world and must
//                  clear a stage without losing one) or "script OFFSET" (the blind script)
// The test plays every golden it finds by its .args; a new golden with a pilot is flown by the
// re-recording command. To re-record them after a change of behaviour (and say why
// in the commit): `make golden`. Goldens with a pilot are flown again, the others only replayed.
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

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zx {
namespace {

namespace fs = std::filesystem;

constexpr const char* GOLDEN_FILE_KINDS[] = {".dat", ".args", ".expected", ".pilot"};

std::string path(const std::string& name, const char* extension) {
    return std::string(ZX_TEST_DATA) + "/" + name + extension;
}

std::string readText(const std::string& file) {
    std::string text;
    readWholeFile(file.c_str(), text);
    return text;
}

std::vector<std::string> goldenNames() {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(ZX_TEST_DATA)) {
        if (e.path().extension() == ".args") names.push_back(e.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Plays the replay buffer as zx_replay does and returns its report.
std::string report(const ReplayRun& settings) {
    char* text = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    ReplayRun run = settings;
    run.out = out;
    playReplay(run);
    std::fclose(out);
    std::string result(text, size);
    std::free(text);
    return result;
}

// The stage and result lines of a report.
std::string withoutHashes(const std::string& report) {
    std::istringstream in(report);
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("hash ")) kept += line + "\n";
    }
    return kept;
}

// How a golden was flown: the autopilot, or the blind script shifted by an offset.
struct Pilot {
    bool autopilot = false;
    int offset = 0;
};

bool readPilot(const std::string& name, Pilot& pilot) {
    std::istringstream in(readText(path(name, ".pilot")));
    std::string word;
    in >> word;
    pilot.autopilot = word == "autopilot";
    return pilot.autopilot || (word == "script" && in >> pilot.offset);
}

// Flies the game live as the golden's arguments set it up, for as many frames as they play, and
// keeps the bytes up to the last recorded frame.
void fly(const std::string& name, const ReplayRun& run, const Pilot& pilot) {
    static Pilot flying;
    static int stopAt = 0;
    flying = pilot;
    stopAt = run.frameLimit;
    test::freshWorld();
    pilots::resetAutopilot();
    headless::setFrameHook([](int frame) {
        headless::setPad(flying.autopilot ? pilots::autopilotInput() : test::pilotInput(frame + flying.offset));
    });
    // A practice game records its input here; the stop is counted in frames of play, not of the
    // scenes between stages.
    struct Recorder : GameWatch {
        bool practice = false;
        int frames = 0;
        void frameDone() override {
            if (practice) recordFrameInput();
            if (++frames > stopAt + 200) headless::setKey(KEY_SPACE, true);
        }
    } recorder;
    recorder.practice = run.practice;
    difficulty = run.difficulty;
    playMode = run.practice ? PLAY_PRACTICE : PLAY_NORMAL;
    stageNumber = run.practice ? run.practiceStage : 1;
    practiceLevel = run.practiceLevel;
    practiceWeapon = static_cast<int16_t>(run.practiceWeapon);
    playOneGame(&recorder);
    std::ofstream(path(name, ".dat"), std::ios::binary)
        .write(reinterpret_cast<const char*>(replayBuffer), std::min(replayIndex + 1, REPLAY_BUFFER_SIZE));
}

bool recording() {
    const char* value = std::getenv("ZX_RECORD_GOLDEN");
    return value != nullptr && std::string(value) == "1";
}

TEST(GoldenFiles, EveryGoldenIsWhole) {
    std::vector<std::string> names = goldenNames();
    EXPECT_FALSE(names.empty()) << "no golden replay in " << ZX_TEST_DATA;
    for (const std::string& name : names) {
        EXPECT_TRUE(fs::exists(path(name, ".dat"))) << name << " has no .dat";
        EXPECT_TRUE(fs::exists(path(name, ".expected"))) << name << " has no .expected";
    }
    // Nothing stray: every other file belongs to a replay (folders are other tests' fixtures).
    for (const fs::directory_entry& e : fs::directory_iterator(ZX_TEST_DATA)) {
        if (!e.is_regular_file()) continue;
        std::string extension = e.path().extension().string();
        bool known = std::any_of(std::begin(GOLDEN_FILE_KINDS), std::end(GOLDEN_FILE_KINDS),
                                 [&](const char* k) { return extension == k; });
        EXPECT_TRUE(known) << e.path() << " is not a golden replay's file";
        EXPECT_TRUE(fs::exists(path(e.path().stem().string(), ".args"))) << e.path() << " has no .args";
    }
}

class GoldenTest : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenTest, HashSeriesIsUnchanged) {
    const std::string& name = GetParam();
    ReplayArgs args = parseReplayArgs([&] {
        std::vector<std::string> a{path(name, ".dat")};
        for (std::string& word : splitArgs(readText(path(name, ".args")))) a.push_back(word);
        return a;
    }());
    ASSERT_EQ(args.error, "") << name << ".args";
    ASSERT_EQ(args.verify, "") << name << ".args";
    Pilot pilot;
    bool piloted = fs::exists(path(name, ".pilot"));
    ASSERT_TRUE(!piloted || readPilot(name, pilot)) << name << ".pilot says neither autopilot nor script N";

    if (recording()) {
        if (piloted) {
            ASSERT_GT(args.run.frameLimit, 0) << name << ".args needs --frames to be flown again";
            fly(name, args.run, pilot);
        }
        test::freshWorld();
        ASSERT_EQ(readReplayFile(args.file.c_str()), "");
        std::ofstream(path(name, ".expected")) << report(args.run);
    }
    test::freshWorld();
    ASSERT_EQ(readReplayFile(args.file.c_str()), "") << args.file;
    std::string expected = readText(path(name, ".expected"));
    ASSERT_FALSE(expected.empty()) << path(name, ".expected");
    std::string got = report(args.run);
    EXPECT_EQ(firstDifference(readHashSeries(expected), readHashSeries(got)), "") << "the replay parts here";
    EXPECT_EQ(withoutHashes(got), withoutHashes(expected));
    if (pilot.autopilot) {
        EXPECT_NE(got.find(" cleared "), std::string::npos) << "the autopilot no longer clears a stage:\n" << got;
        EXPECT_EQ(got.find(" lost "), std::string::npos) << "the autopilot lost a stage:\n" << got;
    }
}

INSTANTIATE_TEST_SUITE_P(Replays, GoldenTest, ::testing::ValuesIn(goldenNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zx
