// The generated pictures: every file the game loads exists, every cut rectangle lies inside its
// sheet and holds visible pixels, and the generator writes the same bytes on every run.
#include "gfx/layout.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zx {
namespace {

namespace fs = std::filesystem;

std::string generated(Sheet s) { return std::string(ZX_GAME_DIR) + "/" + sheetPath(s); }

std::string bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Assets, EveryRectangleLiesInsideItsSheetAndShowsSomething) {
    for (int s = 0; s < static_cast<int>(Sheet::count); ++s) {
        Sheet sheet = static_cast<Sheet>(s);
        cairo_surface_t* png = cairo_image_surface_create_from_png(generated(sheet).c_str());
        ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << generated(sheet);
        int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
        EXPECT_EQ(w, sheetInfo(sheet).w) << sheetPath(sheet);
        EXPECT_EQ(h, sheetInfo(sheet).h) << sheetPath(sheet);
        // A sheet without a transparent pixel is written without an alpha channel.
        bool opaque = cairo_image_surface_get_format(png) == CAIRO_FORMAT_RGB24;
        const unsigned char* data = cairo_image_surface_get_data(png);
        int stride = cairo_image_surface_get_stride(png);
        for (const Cut& c : layout()) {
            if (c.sheet != sheet) continue;
            for (int i = 0; i < c.n; ++i) {
                int x0 = c.cellX(i), y0 = c.cellY(i);
                ASSERT_TRUE(x0 >= 0 && y0 >= 0 && x0 + c.w <= w && y0 + c.h <= h) << c.what << " cell " << i;
                int visible = 0;
                for (int y = y0; y < y0 + c.h; ++y)
                    for (int x = x0; x < x0 + c.w; ++x)
                        visible += opaque || data[y * stride + x * 4 + 3] > 32;  // alpha of native-endian ARGB
                // Lowercase glyph cells share their pixels with the label plates below them.
                if (c.slot == Slot::font && (i < 33 || i > 95)) continue;
                EXPECT_GT(visible, c.w * c.h / 50) << sheetPath(sheet) << ": " << c.what << " cell " << i;
            }
        }
        cairo_surface_destroy(png);
    }
}

TEST(Assets, TwoRunsWriteTheSameBytes) {
    // A folder of this run's own: several builds may run this test at once.
    std::string pattern = (fs::temp_directory_path() / "zx_assets_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    fs::path out = pattern;
    std::string generator = ZX_ASSETGEN;
    ASSERT_EQ(std::system((generator + " " + out.string() + " >/dev/null 2>&1").c_str()), 0);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(out / "data")) {
        if (entry.path().extension() != ".dat") continue;
        ++files;
        EXPECT_TRUE(bytes(entry.path()) == bytes(fs::path(ZX_GAME_DIR) / "data" / entry.path().filename()))
            << entry.path().filename() << " differs";
    }
    EXPECT_EQ(files, static_cast<int>(Sheet::count));
    fs::remove_all(out);
}

}  // namespace
}  // namespace zx
