// zx_stage outline [N] | check [N]
//
// For whoever writes stage content: the outline prints each stage's row of the outline table (what
// its timeline places, counted); the check prints every problem of a stage's timeline, one per line,
// and exits 1 when there is any.
#include "stage_lint.h"

#include "world/game_values.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* USAGE =
    "usage: zx_stage outline [STAGE]   the outline row of stage 1..6, or of every stage\n"
    "       zx_stage check [STAGE]     the problems of stage 1..6, or of every stage; exit 1 if any\n";

int usage(const char* message) {
    std::fprintf(stderr, "zx_stage: %s\n%s", message, USAGE);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    if (argc < 2 || argc > 3) return usage("give a command");
    const std::string command = argv[1];
    if (command != "outline" && command != "check") return usage(("no command " + command).c_str());
    int32_t first = 1;
    int32_t last = zx::STAGE_COUNT;
    if (argc == 3) {
        char* end = nullptr;
        const long stage = std::strtol(argv[2], &end, 10);
        if (*argv[2] == '\0' || *end != '\0' || stage < 1 || stage > zx::STAGE_COUNT) {
            return usage("the stage is a number from 1 to 6");
        }
        first = last = static_cast<int32_t>(stage);
    }
    int problems = 0;
    for (int32_t stage = first; stage <= last; ++stage) {
        if (command == "outline") {
            std::printf("%s\n", zx::outlineRow(stage, zx::stageTimeline(stage)).c_str());
            continue;
        }
        for (const std::string& p : zx::checkTimeline(stage, zx::stageTimeline(stage))) {
            std::printf("%s\n", p.c_str());
            ++problems;
        }
    }
    return problems > 0 ? 1 : 0;
}
