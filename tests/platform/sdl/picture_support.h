// Reading back the SDL platform's 640 x 480 picture, and comparing it with a recorded checksum or
// with another picture. The tests run SDL without a display (its offscreen driver) on the software
// renderer, whose pixels are exact and the same on every machine with the same SDL.
#pragma once

#include "platform/platform.h"
#include "platform/sdl/sdl_kit.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace zx::test {

using Picture = std::vector<uint32_t>;  // 640 x 480, ARGB

class SdlPictureTest : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        useWindowedMode();
        ASSERT_EQ(startKit(), 0) << SDL_GetError();
        setScreenMode(SCREEN_W, SCREEN_H, 32, 60);
        setDrawTargetBack();
    }
    static void TearDownTestSuite() { endKit(); }
};

inline Picture readPicture() {
    Picture pixels(SCREEN_W * SCREEN_H);
    EXPECT_EQ(SDL_RenderReadPixels(sdl::renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), SCREEN_W * 4), 0)
        << SDL_GetError();
    return pixels;
}

inline uint64_t checksum(const Picture& p) {
    uint64_t h = 14695981039346656037ull;
    for (uint32_t pixel : p) {
        for (int shift = 0; shift < 32; shift += 8) {
            h ^= (pixel >> shift) & 255;
            h *= 1099511628211ull;
        }
    }
    return h;
}

// Saved beside the test program's working folder, to look at when a comparison fails.
inline std::string savePicture(const std::string& name, const Picture& p) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(p.data()), SCREEN_W, SCREEN_H, 32,
                                                        SCREEN_W * 4, SDL_PIXELFORMAT_ARGB8888);
    std::string path = (std::filesystem::current_path() / (name + ".png")).string();
    if (s != nullptr) IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

// Where two pictures differ: "" when they are the same.
inline std::string difference(const Picture& expected, const Picture& got) {
    int count = 0, first = -1;
    for (size_t i = 0; i < expected.size(); ++i) {
        if (expected[i] == got[i]) continue;
        if (first < 0) first = static_cast<int>(i);
        ++count;
    }
    if (count == 0) return "";
    std::ostringstream out;
    out << count << " pixels differ, the first at (" << first % SCREEN_W << ", " << first / SCREEN_W << "): "
        << std::hex << expected[first] << " became " << got[first];
    return out.str();
}

inline bool recordingPictures() {
    const char* value = std::getenv("ZX_RECORD_PICTURES");
    return value != nullptr && std::string(value) == "1";
}

// The recorded checksums, one "NAME HEX" a line.
inline std::map<std::string, std::string> recordedChecksums() {
    std::map<std::string, std::string> sums;
    std::ifstream in(ZX_PICTURES_EXPECTED);
    std::string name, hex;
    while (in >> name >> hex) sums[name] = hex;
    return sums;
}

inline void expectPicture(const std::string& name, const Picture& p) {
    char hex[20];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(checksum(p)));
    std::map<std::string, std::string> sums = recordedChecksums();
    if (recordingPictures()) {
        sums[name] = hex;
        std::ofstream out(ZX_PICTURES_EXPECTED);
        for (const auto& [n, h] : sums) out << n << " " << h << "\n";
    }
    EXPECT_EQ(sums[name], hex) << name << " is drawn differently (saved as " << savePicture(name, p) << ")";
}

// A picture file made here, loaded through the platform as the game loads its sheets.
inline ImageHandle loadMadeSheet(const std::string& name, int w, int h, bool alpha,
                                 const std::function<uint32_t(int, int)>& argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) static_cast<uint32_t*>(s->pixels)[y * s->pitch / 4 + x] = argb(x, y);
    // Without alpha the file holds RGB only, as the generator writes opaque pictures.
    SDL_Surface* saved = SDL_ConvertSurfaceFormat(s, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0);
    std::string path = (std::filesystem::temp_directory_path() / ("zx_picture_" + std::to_string(getpid()) + "_" + name + ".png")).string();
    EXPECT_EQ(IMG_SavePNG(saved, path.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(saved);
    SDL_FreeSurface(s);
    ImageHandle handle = loadImage(path.c_str());
    std::filesystem::remove(path);
    EXPECT_GT(handle, 0) << name;
    return handle;
}

}  // namespace zx::test
