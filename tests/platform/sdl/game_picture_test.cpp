// Game frames through SDL, drawn with the software renderer's shortcuts and as SDL is asked to:
// the same pixels. The busy scene of the frame benchmarks and the first golden's boss peak cover
// what the game draws most: backgrounds, turned sprites and bullets, explosions, the HUD.
#include "picture_support.h"

#include "busy_scene.h"
#include "peaks.h"

#include "platform/platform.h"
#include "platform/sdl/sdl_images.h"
#include "play/game.h"
#include "render/render.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zx::test {
namespace {

// The game's pictures are read from data/ below the working folder.
class GameFolder {
public:
    GameFolder() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(ZX_GAME_DIR); }
    ~GameFolder() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

// The frame as it stands, drawn both ways.
void expectSameBothWays(const std::string& name) {
    const bench::DrawnState drawn;
    Picture pictures[2];
    for (bool direct : {true, false}) {
        drawn.restore();
        sdl::drawDirect = direct;
        clearScreen();
        renderFrame();
        pictures[direct ? 0 : 1] = readPicture();
    }
    EXPECT_EQ(difference(pictures[0], pictures[1]), "")
        << name << " (saved as " << savePicture(name + "_direct", pictures[0]) << " and "
        << savePicture(name + "_shortcuts", pictures[1]) << ")";
}

class SdlGamePicture : public SdlPictureTest {};

TEST_F(SdlGamePicture, BusySceneIsTheSameBothWays) {
    GameFolder folder;
    loadSharedImages();
    bench::startBusyScene();
    for (int i = 0; i < 30; ++i) runFrame();
    bench::topUp();
    expectSameBothWays("busy_scene");
    clearAllLists();
    freeAllImages();
    loadedStage = 0;
}

TEST_F(SdlGamePicture, BossPeakIsTheSameBothWays) {
    GameFolder folder;
    std::vector<bench::Golden> goldens = bench::stageClearGoldens();
    ASSERT_FALSE(goldens.empty()) << "no stageN_clear_* golden in " << ZX_BENCH_DATA;
    const bench::Golden& g = goldens.front();
    endKit();  // played without drawing up to the peak, as the benchmark does
    bench::Peak peak = bench::findPeak(g);
    bool drawn = false;
    bench::playGolden(g, [&](int32_t frame) {
        if (frame < peak.frame) return true;
        EXPECT_TRUE(bench::startDrawing());
        expectSameBothWays(g.name + "_peak");
        drawn = true;
        return false;
    });
    EXPECT_TRUE(drawn);
    freeAllImages();
    loadedStage = 0;
}

}  // namespace
}  // namespace zx::test
