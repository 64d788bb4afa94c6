// What each enemy kind releases, as data: the stage lint follows it from the timeline's records to
// every kind a stage can hold. A test runs every kind and checks that it releases nothing else.
#include "enemies/enemies.h"

#include <array>

namespace zx {

namespace {

constexpr int32_t ANY_STAGE = 0;

// Which params release: the formation spawner sends homing craft for a param above 0.
enum class Params : int32_t { ANY, POSITIVE, NOT_POSITIVE };

struct Release {
    int32_t kind;
    int32_t stage;
    Params params;
    Released released;
};

constexpr std::array RELEASES{
    Release{12, ANY_STAGE, Params::NOT_POSITIVE, {false, 10}},
    Release{12, ANY_STAGE, Params::POSITIVE, {false, 13}},
    Release{14, 2, Params::ANY, {false, 13}},
    Release{19, 3, Params::ANY, {false, 18}},
    Release{16, 5, Params::ANY, {false, 19}},
    Release{16, 6, Params::ANY, {false, 13}},
    Release{13, 3, Params::ANY, {false, 14}},
    Release{29, ANY_STAGE, Params::ANY, {false, 30}},
    // The stage-6 mid-boss turns into its second form, which leaves its wreck.
    Release{25, 6, Params::ANY, {false, 26}},
    Release{26, ANY_STAGE, Params::ANY, {false, 32}},
    Release{3, ANY_STAGE, Params::ANY, {false, 2}},
    Release{3, ANY_STAGE, Params::ANY, {false, 20}},
    Release{3, ANY_STAGE, Params::ANY, {false, 21}},
    // Raiders drop missiles into the boss list.
    Release{8, ANY_STAGE, Params::ANY, {true, 7}},
    Release{11, ANY_STAGE, Params::ANY, {true, 7}},
};

bool paramsMatch(Params params, int32_t param) {
    switch (params) {
    case Params::POSITIVE:
        return param > 0;
    case Params::NOT_POSITIVE:
        return param <= 0;
    case Params::ANY:
        break;
    }
    return true;
}

}  // namespace

std::vector<Released> releasedBy(int32_t kind, int32_t stage, int32_t param) {
    std::vector<Released> out;
    for (const Release& r : RELEASES) {
        if (r.kind == kind && (r.stage == ANY_STAGE || r.stage == stage) && paramsMatch(r.params, param)) {
            out.push_back(r.released);
        }
    }
    return out;
}

}  // namespace zx
