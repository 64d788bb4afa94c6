/*
 * Maps a stage number to its art row and its music row through two fixed six-entry tables. Both
 * lookups clamp the number to 1..6 before indexing, so stage 0 gets stage 1's row and stage 9 gets
 * stage 6's. stagePalette alone gives stages below 1 a neutral palette for the shared pictures.
 */
#include "stages/stage_assets.h"

#include <algorithm>

namespace zx {

namespace art {

namespace {
constexpr const StageArt* STAGE_ART[] = {&stage1::ART, &stage2::ART, &stage3::ART,
                                         &stage4::ART, &stage5::ART, &stage6::ART};
}  // namespace

const StageArt& stageArt(int stage) { return *STAGE_ART[std::clamp(stage, 1, 6) - 1]; }

const Palette& stagePalette(int stage) {
    // Shared pictures: gunmetal with crimson trim.
    static const Palette neutral{hex(0x8a93a6), hex(0x3b4252), hex(0xd23c3c), hex(0xffb347), hex(0x7fd3ff),
                                 hex(0x20304a), hex(0x5a6a88), hex(0x40485a), hex(0x20242e), hex(0xa0a8b8)};
    // The test comes first because stageArt would clamp 0 or a negative stage to stage 1's
    // palette.
    return stage < 1 ? neutral : stageArt(stage).palette;
}

}  // namespace art

namespace assetgen {

namespace {
constexpr StageMusic STAGE_MUSIC[] = {
    {stage1::theme, nullptr}, {stage2::theme, nullptr}, {stage3::theme, nullptr},
    {stage4::theme, nullptr}, {stage5::theme, nullptr}, {stage6::theme, stage6::bossTheme},
};
}  // namespace

const StageMusic& stageMusic(int stage) { return STAGE_MUSIC[std::clamp(stage, 1, 6) - 1]; }

}  // namespace assetgen

}  // namespace zx
