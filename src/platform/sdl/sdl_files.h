// The game's data files as the SDL platform reads them: a file is looked at before it is decoded,
// so that a pipe never blocks and a picture larger than any the game uses is refused at once, and
// every file that fails to load is named once on standard error. The header reading is pure, for
// tests.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zx::sdl {

// The largest sheet the game uses is well under this a side; a larger picture would only take
// seconds and gigabytes to decode.
constexpr uint32_t MAX_PICTURE_SIDE = 4096;

// Width and height from the first 24 bytes of a PNG file; false when they are not a PNG header.
constexpr bool pngSize(const unsigned char* head, size_t n, uint32_t& w, uint32_t& h) {
    constexpr unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (n < 24) return false;
    for (size_t i = 0; i < sizeof signature; ++i) {
        if (head[i] != signature[i]) return false;
    }
    auto big = [&](size_t at) {
        return uint32_t{head[at]} << 24 | uint32_t{head[at + 1]} << 16 | uint32_t{head[at + 2]} << 8 | head[at + 3];
    };
    w = big(16);
    h = big(20);
    return true;
}

constexpr bool pictureSizeAllowed(uint32_t w, uint32_t h) { return w <= MAX_PICTURE_SIDE && h <= MAX_PICTURE_SIDE; }

// A regular file that can be opened; otherwise it is named and false.
bool fileMayLoad(const char* path);
// fileMayLoad, and a PNG header within the size allowed; otherwise it is named and false.
bool pictureMayLoad(const char* path);
// After decoding, for pictures whose header pictureMayLoad does not read.
bool decodedPictureAllowed(const char* path, int w, int h);
// Names a file that did not load, with why; once for each path.
void reportLoadFailure(const char* path, const char* why);

}  // namespace zx::sdl
