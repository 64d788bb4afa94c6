// What each stage gives the generator from its own files: stages/stageN_art.cpp (its palette,
// title, backdrop, set pieces and any sprites it paints itself) and stages/stageN_music.cpp (its
// theme). stage_assets.cpp holds one row per stage.
#pragma once

#include "art.h"
#include "sequencer.h"

namespace zx::art {

struct StageArt {
    Palette palette;
    const char* title;    // on the stage's subtitle plate
    const char* tagline;  // under the title
    // The cells of the stage's far strips and near tiles.
    Painter backdrop;
    // The stage's set pieces.
    Painter scenery;
    // Any other cell of the stage's image set that the stage paints itself (its bosses, say):
    // true when it painted the cell; false, or no function, leaves it to the shared families.
    bool (*sprite)(cairo_t* cr, const Cell& c);
};

// Stages 1 to 6.
const StageArt& stageArt(int stage);

namespace stage1 { extern const StageArt ART; }
namespace stage2 { extern const StageArt ART; }
namespace stage3 { extern const StageArt ART; }
namespace stage4 { extern const StageArt ART; }
namespace stage5 { extern const StageArt ART; }
namespace stage6 { extern const StageArt ART; }

}  // namespace zx::art

namespace zx::assetgen {

struct StageMusic {
    Song (*theme)();
    Song (*boss)();  // nullptr: the boss track the stages share
};

// Stages 1 to 6.
const StageMusic& stageMusic(int stage);

namespace stage1 { Song theme(); }
namespace stage2 { Song theme(); }
namespace stage3 { Song theme(); }
namespace stage4 { Song theme(); }
namespace stage5 { Song theme(); }
namespace stage6 {
Song theme();
Song bossTheme();
}  // namespace stage6

}  // namespace zx::assetgen
