/*
 * Plays the current replay buffer through the game's own loop and reports on it, and reads the
 * replay tool's command line and hash reports. playReplay copies a ReplayRun into the game's
 * globals, then runs playOneGame with a ReportingWatch. That watch is called after every frame and
 * every stage, so it counts frames, samples stateHash, prints report lines and passes each call on
 * to the caller's own watch. parseReplayArgs turns arguments into a ReplayRun. readHashSeries and
 * firstDifference turn a saved report back into a hash series and compare it with a new run, which
 * is how --verify works.
 */
#include "play/replay_run.h"

#include "bosses/bosses.h"
#include "play/game.h"
#include "world/fixed.h"
#include "world/game_values.h"
#include "world/input.h"
#include "world/objects.h"
#include "world/state.h"

#include <cinttypes>
#include <cstdlib>
#include <sstream>

namespace zx {

namespace {

// Every frame past a stage's lead-in uses a byte of the replay buffer, so a game ends with it;
// this bound only stops a game whose frames no longer advance at all.
constexpr int32_t SAFETY_LIMIT = REPLAY_BUFFER_SIZE * 2;

// Holds the run settings and the outcome being filled in; stageFrames restarts at each stageDone,
// and cutOff records that the frame limit, not the game, ended play.
struct ReportingWatch : GameWatch {
    const ReplayRun& run;
    ReplayOutcome& outcome;
    int32_t stageFrames = 0;
    bool cutOff = false;

    ReportingWatch(const ReplayRun& r, ReplayOutcome& o) : run(r), outcome(o) {}

    void frameDone() override {
        // Frames are numbered from 1 across the whole game, not per stage; with hashEvery 60 the
        // hashes fall on frames 60, 120, 180 and so on.
        int32_t frame = ++outcome.frames;
        ++stageFrames;
        if (run.hashEvery > 0 && frame % run.hashEvery == 0) {
            uint64_t h = stateHash();
            outcome.hashes.emplace_back(frame, h);
            if (run.out && run.printHashes) std::fprintf(run.out, "hash %d %016" PRIx64 "\n", frame, h);
        }
        // A frameLimit of 0 falls back to SAFETY_LIMIT (432000). Setting stageEnded to 1 and
        // stageNumber to 0 is the same pair of writes the death sequence uses on game over, so the
        // game stops after this frame. The stageEnded check keeps a stage that is already ending
        // from being marked cut off.
        if (stageEnded == 0 && frame >= (run.frameLimit > 0 ? run.frameLimit : SAFETY_LIMIT)) {
            stageEnded = 1;
            stageNumber = 0;
            cutOff = true;
        }
        if (run.watch != nullptr) run.watch->frameDone();
    }

    void stageDone(int32_t stage) override {
        // The checks run in order, so a cleared stage counts as cleared even when the limit was
        // reached on that same frame; only a stage that was neither cleared nor lost can be
        // "ended".
        const char* how = stageCleared()                    ? "cleared"
                          : gameResult == RESULT_GAME_OVER  ? "lost"
                          : cutOff || replayUsedUp()        ? "ended"
                                                            : "abandoned";
        // The score is the game's running total when the stage ends, not the points earned in that
        // stage; energy is the ship's hp.
        StageOutcome s{stage, how, stageFrames, score, ship().hp};
        outcome.stages.push_back(s);
        if (run.out) {
            std::fprintf(run.out, "stage %d %s frames=%d score=%d energy=%d\n", s.stage, s.how, s.frames, s.score,
                         s.energy);
        }
        stageFrames = 0;
        if (run.watch != nullptr) run.watch->stageDone(stage);
    }
};

// A whole decimal number in [low, high], or false.
bool number(const std::string& text, long low, long high, int& out) {
    // The empty check is needed because strtol on "" returns 0 with end at the terminator. "12x"
    // fails on its trailing character. An out-of-range value such as "7" for 0..3, or one so large
    // that strtol clamps it, fails the bounds.
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < low || v > high) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

// Each field the game reads is set here, before the game runs. Practice starts from the chosen
// stage, and any other run starts from stage 1.
ReplayOutcome playReplay(const ReplayRun& run) {
    ReplayOutcome outcome{};
    buildTrigTables();
    windowClosed = 0;
    escapeRequested = 0;
    quitAll = 0;
    difficulty = run.difficulty;
    playMode = PLAY_REPLAY;
    replayingPractice = run.practice;
    practiceLevel = run.practiceLevel;
    practiceWeapon = static_cast<int16_t>(run.practiceWeapon);
    stageNumber = run.practice ? run.practiceStage : 1;

    ReportingWatch watch(run, outcome);
    playOneGame(&watch);
    // Cleared after the game so that a later game in the same process is not treated as practice.
    replayingPractice = false;

    // A game that is neither all-clear nor game over, including one cut off by the frame limit, is
    // reported as "abandoned".
    outcome.result = gameResult == RESULT_ALL_CLEAR ? "all-clear" : gameResult == RESULT_GAME_OVER ? "game-over" : "abandoned";
    outcome.score = score;
    if (run.out) std::fprintf(run.out, "result %s score=%d\n", outcome.result, outcome.score);
    return outcome;
}

// The loop stops at the first error, and fail keeps only the first message. left is the number of
// arguments after this one. An option without enough values falls through to the last branch, so a
// final "--frames" gives "unexpected argument --frames".
ReplayArgs parseReplayArgs(const std::vector<std::string>& args) {
    ReplayArgs a;
    bool haveDifficulty = false;
    auto fail = [&a](const std::string& why) {
        if (a.error.empty()) a.error = why;
    };
    for (size_t i = 0; i < args.size() && a.error.empty(); ++i) {
        const std::string& arg = args[i];
        size_t left = args.size() - i - 1;
        if (arg == "--help" || arg == "-h") {
            a.help = true;
        } else if (arg == "--version") {
            a.version = true;
        } else if (arg == "--difficulty" && left >= 1) {
            if (!number(args[++i], 0, 3, a.run.difficulty)) fail("the difficulty must be 0 to 3");
            haveDifficulty = true;
        } else if (arg == "--practice" && left >= 3) {
            a.run.practice = true;
            // All three practice values are read, and i skips all three even when one is bad; the
            // error has already stopped the loop by then.
            if (!number(args[i + 1], 1, 6, a.run.practiceStage) || !number(args[i + 2], 0, 100, a.run.practiceLevel) ||
                !number(args[i + 3], 0, 4, a.run.practiceWeapon)) {
                fail("practice takes a stage 1 to 6, a level 0 to 100 and a weapon 0 to 4");
            }
            i += 3;
        } else if (arg == "--hash-every" && left >= 1) {
            if (!number(args[++i], 1, 1 << 30, a.run.hashEvery)) fail("--hash-every takes a number of frames");
            a.hashEveryGiven = true;
        } else if (arg == "--frames" && left >= 1) {
            if (!number(args[++i], 1, 1 << 30, a.run.frameLimit)) fail("--frames takes a number of frames");
        } else if (arg == "--verify" && left >= 1) {
            a.verify = args[++i];
        } else if (!arg.empty() && arg[0] != '-' && a.file.empty()) {
            a.file = arg;
        } else {
            fail("unexpected argument " + arg);
        }
    }
    // --help and --version return at once, so they need no file or difficulty.
    if (a.help || a.version || !a.error.empty()) return a;
    if (a.file.empty()) fail("no replay file given");
    if (!haveDifficulty) fail("--difficulty is required");
    return a;
}

// Words are split only at white space, with no quoting, so a path containing a space becomes two
// arguments.
std::vector<std::string> splitArgs(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> args;
    for (std::string word; in >> word;) args.push_back(word);
    return args;
}

HashSeries readHashSeries(const std::string& report) {
    HashSeries series;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        int32_t frame = 0;
        uint64_t hash = 0;
        // Lines that do not match "hash FRAME HEX" in full, such as the stage and result lines,
        // give fewer than two fields and are skipped.
        if (std::sscanf(line.c_str(), "hash %" SCNd32 " %" SCNx64, &frame, &hash) == 2) series.emplace_back(frame, hash);
    }
    return series;
}

std::string firstDifference(const HashSeries& expected, const HashSeries& got) {
    char text[128];
    // Walks both series in step and reports at the first index where they part. If one series is
    // shorter, the report is at the first index past its end: with expected (60,a),(120,b) and got
    // (60,a), the text is "frame 120: expected b, the run ended before it". A frame mismatch is
    // reported before any hash mismatch.
    for (size_t i = 0; i < expected.size() || i < got.size(); ++i) {
        if (i >= got.size()) {
            std::snprintf(text, sizeof text, "frame %d: expected %016" PRIx64 ", the run ended before it", expected[i].first,
                          expected[i].second);
            return text;
        }
        if (i >= expected.size()) {
            std::snprintf(text, sizeof text, "frame %d: got %016" PRIx64 ", past the expected end", got[i].first,
                          got[i].second);
            return text;
        }
        if (expected[i].first != got[i].first) {
            std::snprintf(text, sizeof text, "frame %d: expected a hash there, the run hashed frame %d instead",
                          expected[i].first, got[i].first);
            return text;
        }
        // The frames were found equal just above, so at this point only the hashes can differ.
        if (expected[i] != got[i]) {
            std::snprintf(text, sizeof text, "frame %d: expected %016" PRIx64 ", got %016" PRIx64, expected[i].first,
                          expected[i].second, got[i].second);
            return text;
        }
    }
    return "";
}

}  // namespace zx
