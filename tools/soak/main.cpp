// zx_soak --games N [--seed S] [--jobs J] [--max-frames F]
//
// Random games through the game's own code on the headless platform, as a hostile player would
// play them: every difficulty, normal play and practice from every stage, level and weapon, now and
// then settings out of range, several input styles, and Space, Escape or a closed window at random
// frames. Every frame of every game is checked against what must always hold, and every tenth game
// is replayed from what it recorded and must give the same hash series. Each game runs in a process
// of its own, so a crash or a sanitizer report is pinned on its game; game k of a run is game 0 of a
// run seeded S + k, so one seed reproduces one game.
#include "app/program.h"
#include "app/records.h"
#include "audio/music.h"
#include "autopilot.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "play/game.h"
#include "play/replay_run.h"
#include "player/ship.h"
#include "world/game_values.h"
#include "world/input.h"
#include "world/objects.h"
#include "world/pressure.h"
#include "world/state.h"

#include <chrono>
#include <cinttypes>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zx::soak {
namespace {

constexpr const char* USAGE =
    "usage: zx_soak --games N [--seed S] [--jobs J] [--max-frames F]\n"
    "Plays N random games (game k with seed S + k), checks every frame of each, replays every tenth\n"
    "and compares its hash series. Exit code 0 when every game held, 1 when one did not.\n"
    "  --seed S        the first game's seed (1)\n"
    "  --jobs J        games played at once (1)\n"
    "  --max-frames F  a game nothing else ends is abandoned after F frames (20000)\n";

constexpr int32_t HASH_EVERY = 20;
// A game that has used this much processor time has hung in a loop; one that has waited this long
// has hung on something else. Processor time, not the clock, so that a busy machine, which may give
// a low-priority soak a few percent of a core, fails no game.
constexpr rlim_t GAME_CPU_SECONDS = 300;
constexpr unsigned GAME_WAIT_SECONDS = 3600;
constexpr int RECORD_EVERY = 10;
constexpr int FAILED = 10;  // exit code of a game that broke a rule

// splitmix64: the soak's own generator, apart from the game's.
struct Random {
    uint64_t state;
    uint64_t next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool oneIn(int n) { return below(n) == 0; }
};

enum class Style { random, held, weave, idle, mash, autopilot, count };
constexpr const char* styleNames[] = {"random", "held", "weave", "idle", "mash", "autopilot"};
enum class Ender { none, space, escape, close, count };
constexpr const char* enderNames[] = {"nothing", "Space", "Escape", "a closed window"};

struct Plan {
    uint64_t seed;
    int32_t difficulty, mode, stage, level;
    int16_t weapon;
    Style style;
    Ender ender;
    int32_t enderFrame;
    bool recorded;
};

Plan planFor(uint64_t seed, int32_t maxFrames) {
    Random r{seed};
    Plan p{};
    p.seed = seed;
    p.difficulty = r.between(EASY, SUPER_HARD);
    p.mode = r.oneIn(2) ? PLAY_NORMAL : PLAY_PRACTICE;
    p.stage = p.mode == PLAY_PRACTICE ? r.between(1, 6) : 1;
    p.level = p.mode == PLAY_PRACTICE ? r.between(0, MAX_PRACTICE_LEVEL) : 0;
    p.weapon = static_cast<int16_t>(p.mode == PLAY_PRACTICE ? r.between(WEAPON_NONE, WEAPON_DRILL) : 0);
    // Now and then what no menu offers: the game must hold its settings to their ranges.
    if (r.oneIn(20)) {
        p.difficulty = r.between(-3, 7);
        p.stage = r.between(-2, 9);
        p.level = r.between(-50, 300);
        p.weapon = static_cast<int16_t>(r.between(-2, 8));
    }
    p.style = static_cast<Style>(r.below(static_cast<int>(Style::count)));
    p.ender = static_cast<Ender>(r.below(static_cast<int>(Ender::count)));
    p.enderFrame = p.ender == Ender::none ? maxFrames : r.between(1, maxFrames);
    p.recorded = seed % RECORD_EVERY == 0;
    return p;
}

std::string describe(const Plan& p) {
    char text[256];
    std::snprintf(text, sizeof text, "difficulty %d, %s, %s input, ended by %s at frame %d%s", p.difficulty,
                  p.mode == PLAY_PRACTICE ? ("practice stage " + std::to_string(p.stage) + " level " +
                                             std::to_string(p.level) + " weapon " + std::to_string(p.weapon))
                                                .c_str()
                                          : "normal play",
                  styleNames[static_cast<int>(p.style)], enderNames[static_cast<int>(p.ender)], p.enderFrame,
                  p.recorded ? ", recorded and replayed" : "");
    return text;
}

// The pad and mouse of one frame in the plan's style.
struct Hands {
    Random r;
    Style style;
    bool recorded;
    int held = 0, heldFor = 0;
    std::vector<std::pair<int, int>> given;  // a recorded game's pad and mouse, frame by frame

    void play() {
        int pad = 0, mouse = 0;
        switch (style) {
        case Style::random:
            pad = r.below(1 << 12);
            mouse = r.below(4);
            break;
        case Style::held:
            if (heldFor-- <= 0) {
                held = r.below(1 << 12);
                heldFor = r.between(1, 90);
            }
            pad = held;
            break;
        case Style::weave:
            if (heldFor-- <= 0) {
                held = r.below(16);
                heldFor = r.between(10, 60);
            }
            pad = held | INPUT_FIRE | (r.oneIn(300) ? INPUT_BOMB : 0);
            break;
        case Style::idle: break;
        case Style::mash:
            // Every other frame let go, so presses and charges come and go; now and then every low
            // bit at once, which is recorded as no input.
            pad = (++heldFor % 2 == 0) ? 0 : r.oneIn(8) ? 0xFF : r.below(1 << 12);
            mouse = r.below(4);
            break;
        case Style::autopilot: pad = r.oneIn(10) ? r.below(64) : pilots::autopilotInput(); break;
        case Style::count: break;
        }
        // All eight low bits at once are recorded as no input (so that a byte of 255 never occurs):
        // a recorded game does not press them together, or its replay would rightly differ.
        if (recorded && (pad & 0xC0) == 0xC0) pad &= ~0x80;
        if (recorded) given.emplace_back(pad, mouse);
        headless::setPad(pad);
        headless::setMouse(mouse);
    }
};

struct Bound {
    const char* what;
    int32_t (*value)();
    int32_t low, high;
};
// What holds after every frame of any game.
const Bound bounds[] = {
    {"energy", [] { return ship().hp; }, 0, 90},
    {"pressure", [] { return pressure; }, 0, 200},
    {"bomb stock", [] { return static_cast<int32_t>(bombStock); }, 0, INT32_MAX},
    {"weapon", [] { return static_cast<int32_t>(weapon); }, WEAPON_NONE, WEAPON_DRILL},
    {"difficulty", [] { return difficulty; }, EASY, SUPER_HARD},
    {"stage", [] { return stageNumber; }, 0, 6},
};

// Checks every frame, ends the game where the plan says, and keeps the hash series of a recorded
// game.
struct Checker : GameWatch {
    const Plan& plan;
    int32_t frames = 0;
    int32_t lastScore = 0;
    std::string failure;
    HashSeries hashes;

    explicit Checker(const Plan& p) : plan(p) {}

    void frameDone() override {
        ++frames;
        if (plan.recorded) {
            if (practiceGame()) recordFrameInput();
            if (frames % HASH_EVERY == 0) hashes.emplace_back(frames, stateHash());
        }
        check();
        if (frames == plan.enderFrame) end();
    }

    void fail(const std::string& what) {
        if (failure.empty()) failure = what + " at frame " + std::to_string(frames);
    }

    void check() {
        for (const Bound& b : bounds) {
            int32_t v = b.value();
            if (v < b.low || v > b.high) fail(std::string(b.what) + " " + std::to_string(v) + " out of range");
        }
        if (stageEnded == 0 && (stageNumber < 1 || stageNumber > 6)) {
            fail("stage " + std::to_string(stageNumber) + " being played");
        }
        if (score < lastScore) fail("the score fell from " + std::to_string(lastScore) + " to " + std::to_string(score));
        lastScore = score;
    }

    void end() const {
        switch (plan.ender) {
        case Ender::escape: headless::setKey(KEY_ESCAPE, true); break;
        case Ender::close: headless::closeWindowAtFrame(headless::framesPumped() + 1); break;
        default: headless::setKey(KEY_SPACE, true); break;
        }
    }
};

// The recorded game played back from its replay buffer: the same hash series, frame for frame.
// The stage results and the interludes read the pad itself, not the buffer, and a press there skips
// them; so the replay is given what the player pressed there, as a viewer who skips what the player
// skipped. While the world runs it is given nothing, so that no reading of the pad in play goes
// unnoticed.
std::string replayDiffers(const Plan& plan, const Checker& live, const std::vector<std::pair<int, int>>& given) {
    size_t frame = 0;
    headless::setFrameHook([&given, &frame](int) {
        const bool menus = stageEnded != 0 || stageClearTimer > RESULTS_START;
        const auto [pad, mouse] = menus && frame < given.size() ? given[frame] : std::pair{0, 0};
        ++frame;
        headless::setPad(pad);
        headless::setMouse(mouse);
    });
    headless::setPad(0);
    headless::setMouse(0);
    headless::setKey(KEY_SPACE, false);
    headless::setKey(KEY_ESCAPE, false);
    headless::closeWindowAtFrame(0);
    ReplayRun run;
    run.difficulty = plan.difficulty;
    run.practice = plan.mode == PLAY_PRACTICE;
    run.practiceStage = plan.stage;
    run.practiceLevel = plan.level;
    run.practiceWeapon = plan.weapon;
    run.hashEvery = HASH_EVERY;
    run.frameLimit = live.frames;
    ReplayOutcome replayed = playReplay(run);
    headless::setFrameHook(nullptr);
    // The frame in which the player quits sets the game's leaving values before its hash is taken;
    // the replay knows nothing of the quit and is cut off after that hash. Both are compared up to
    // the frame before.
    HashSeries liveHashes = live.hashes;
    if (live.frames == plan.enderFrame + 1) {
        for (HashSeries* series : {&liveHashes, &replayed.hashes}) {
            if (!series->empty() && series->back().first == live.frames) series->pop_back();
        }
    }
    std::string difference = firstDifference(liveHashes, replayed.hashes);
    return difference.empty() ? "" : "its replay parts at " + difference;
}

// One game, in the child process, in a folder of its own for its records. Writes its frames and any
// failure to out.
int playGame(const Plan& plan, std::FILE* out) {
    const rlimit cpu{GAME_CPU_SECONDS, GAME_CPU_SECONDS + 10};
    setrlimit(RLIMIT_CPU, &cpu);
    alarm(GAME_WAIT_SECONDS);
    std::filesystem::path folder = std::to_string(plan.seed);
    std::filesystem::create_directory(folder);
    std::filesystem::current_path(folder);
    headless::reset();
    headless::setRequireFiles(false);
    loadWholeRun();
    loadSoundBank();
    static Hands hands{};
    hands = Hands{Random{plan.seed ^ 0x5EED}, plan.style, plan.recorded, 0, 0, {}};
    pilots::resetAutopilot();
    headless::setFrameHook([](int) { hands.play(); });
    playMode = plan.mode;
    difficulty = plan.difficulty;
    stageNumber = plan.stage;
    practiceLevel = plan.level;
    practiceWeapon = plan.weapon;
    Checker checker(plan);
    playOneGame(&checker);
    storeBest();
    std::string failure = checker.failure;
    if (failure.empty() && plan.recorded) failure = replayDiffers(plan, checker, hands.given);
    std::fprintf(out, "%d\n%s\n", checker.frames, failure.c_str());
    std::fflush(out);
    std::filesystem::current_path("..");
    std::filesystem::remove_all(folder);
    return failure.empty() ? 0 : FAILED;
}

struct Running {
    pid_t pid;
    int fd;
    Plan plan;
};

struct Totals {
    long long games = 0, frames = 0, replays = 0;
    std::vector<std::string> failures;
};

Running start(const Plan& plan) {
    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("zx_soak: pipe");
        std::exit(2);
    }
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::FILE* out = fdopen(fds[1], "w");
        // exit, not _exit: the leak check of a sanitizer build runs at exit.
        std::exit(playGame(plan, out));
    }
    close(fds[1]);
    return {pid, fds[0], plan};
}

void finish(const Running& game, Totals& totals) {
    std::string report;
    char chunk[512];
    for (ssize_t n; (n = read(game.fd, chunk, sizeof chunk)) > 0;) report.append(chunk, static_cast<size_t>(n));
    close(game.fd);
    int status = 0;
    waitpid(game.pid, &status, 0);
    ++totals.games;
    size_t line = report.find('\n');
    totals.frames += std::atoll(report.c_str());
    std::string failure = line == std::string::npos ? "" : report.substr(line + 1);
    while (!failure.empty() && failure.back() == '\n') failure.pop_back();
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        failure = signal == SIGXCPU  ? "still running after " + std::to_string(GAME_CPU_SECONDS) + " s of processor time"
                  : signal == SIGALRM ? "still waiting after " + std::to_string(GAME_WAIT_SECONDS) + " s"
                                      : std::string("killed by ") + strsignal(signal);
    } else if (failure.empty() && WEXITSTATUS(status) != 0) {
        failure = "ended with code " + std::to_string(WEXITSTATUS(status)) + " (a sanitizer report above says why)";
    }
    if (failure.empty() && game.plan.recorded) ++totals.replays;
    if (failure.empty()) return;
    char text[768];
    std::snprintf(text, sizeof text, "FAIL seed %" PRIu64 ": %s\n     %s\n     reproduce: zx_soak --games 1 --seed %" PRIu64,
                  game.plan.seed, failure.c_str(), describe(game.plan).c_str(), game.plan.seed);
    totals.failures.push_back(text);
    std::printf("%s\n", text);
    std::fflush(stdout);
}

bool number(const char* text, long long low, long long high, long long& out) {
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    if (*text == '\0' || *end != '\0' || v < low || v > high) return false;
    out = v;
    return true;
}

int run(int argc, char** argv) {
    long long games = -1, seed = 1, jobs = 1, maxFrames = 20000;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool ok = i + 1 < argc;
        if (arg == "--help") {
            std::fputs(USAGE, stdout);
            return 0;
        } else if (arg == "--games") {
            ok = ok && number(argv[++i], 0, 100000000, games);
        } else if (arg == "--seed") {
            ok = ok && number(argv[++i], 0, LLONG_MAX / 2, seed);
        } else if (arg == "--jobs") {
            ok = ok && number(argv[++i], 1, 64, jobs);
        } else if (arg == "--max-frames") {
            ok = ok && number(argv[++i], 1, 10000000, maxFrames);
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "zx_soak: bad argument %s\n%s", arg.c_str(), USAGE);
            return 2;
        }
    }
    if (games < 0) {
        std::fprintf(stderr, "zx_soak: --games is required\n%s", USAGE);
        return 2;
    }

    // The games write their records below a folder of the run's own.
    std::string folder = (std::filesystem::temp_directory_path() / "zx_soak_XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        std::perror("zx_soak: temporary folder");
        return 2;
    }
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    std::printf("zx_soak: %lld games from seed %lld, %lld at once\n", games, seed, jobs);

    auto began = std::chrono::steady_clock::now();
    Totals totals;
    std::vector<Running> running;
    for (long long k = 0; k < games || !running.empty();) {
        if (k < games && static_cast<long long>(running.size()) < jobs) {
            running.push_back(start(planFor(static_cast<uint64_t>(seed + k), static_cast<int32_t>(maxFrames))));
            ++k;
            continue;
        }
        finish(running.front(), totals);
        running.erase(running.begin());
        if (totals.games % 1000 == 0) {
            std::printf("... %lld games, %lld frames\n", totals.games, totals.frames);
            std::fflush(stdout);
        }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    std::filesystem::current_path(previous);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    long long failed = static_cast<long long>(totals.failures.size());
    std::printf("games %lld, frames %lld, %.0f frames/s, %lld replays compared, %.0f s\n", totals.games,
                totals.frames, seconds > 0 ? static_cast<double>(totals.frames) / seconds : 0.0, totals.replays,
                seconds);
    std::printf("%lld passed, %lld failed\n", totals.games - failed, failed);
    return failed == 0 ? 0 : 1;
}

}  // namespace
}  // namespace zx::soak

int main(int argc, char** argv) { return zx::soak::run(argc, argv); }
