// Every stage's home registers here: one include and one row per stage, in stage order.
#include "stage/stage_content.h"
#include "stages/stage1/stage1.h"
#include "stages/stage2/stage2.h"
#include "stages/stage3/stage3.h"
#include "stages/stage4/stage4.h"
#include "stages/stage5/stage5.h"
#include "stages/stage6/stage6.h"
#include "world/game_values.h"

#include <array>

namespace zx {

namespace {

constexpr std::array<const StageContent*, STAGE_COUNT> STAGES{
    &stage1::CONTENT, &stage2::CONTENT, &stage3::CONTENT, &stage4::CONTENT, &stage5::CONTENT, &stage6::CONTENT,
};

constexpr TimelineRow EMPTY_TIMELINE{};
constexpr StageContent NO_STAGE{&EMPTY_TIMELINE, {}, {}, {}, {}, {}};

}  // namespace

const StageContent& stageContent(int32_t stage) {
    if (stage < 1 || stage > STAGE_COUNT) return NO_STAGE;
    return *STAGES[stage - 1];
}

}  // namespace zx
