// The SDL platform's pictures: what an image handle draws, and the textures behind them.
//
// On the software renderer every draw is a blit in SDL's own code, so the platform saves SDL work
// that changes no pixel: a picture whose every pixel is opaque is copied instead of blended, one
// whose edges are fully transparent is blitted without them, and a picture turned or scaled is made
// once, by SDL itself, and then only blitted (sdl_turned.cpp). Other renderers draw every picture as
// SDL is asked to (drawDirect).
#pragma once

#include "platform/platform.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace zx::sdl {

// True where SDL draws each picture as asked: on renderers other than the software one, whose work
// the platform cannot see, and when a test wants SDL's own picture to compare with.
inline bool drawDirect = true;

// A texture on the renderer, which hands SDL its blend and strength only when they change.
class Texture {
public:
    explicit Texture(SDL_Texture* texture);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* get() const { return texture_; }
    Uint32 format() const { return format_; }
    int width() const { return w_; }
    int height() const { return h_; }
    void use(SDL_BlendMode blend, Uint8 strength);

private:
    SDL_Texture* texture_;
    Uint32 format_ = 0;
    int w_ = 0, h_ = 0;
    SDL_BlendMode blend_ = SDL_BLENDMODE_INVALID;
    int strength_ = -1;
};

// A picture file on the renderer, with the alpha of its pixels to measure its cuts by (none when
// the file has no alpha: every pixel is opaque).
struct Sheet {
    Texture texture;
    std::vector<uint8_t> alpha;  // width x height, row by row
    explicit Sheet(SDL_Texture* t) : texture(t) {}
};

// The rectangle of pixels that show (alpha above 0) and whether every pixel is opaque.
struct Coverage {
    SDL_Rect inked{0, 0, 0, 0};  // w = 0 when nothing shows
    bool opaque = false;
};
// Over a w x h block of alpha values `stride` apart; the rectangle is relative to the block.
Coverage coverageOf(const uint8_t* alpha, int stride, int w, int h);

struct Image {
    std::shared_ptr<Sheet> sheet;
    SDL_Rect source;    // on the sheet
    Coverage coverage;  // within source, in the sheet's coordinates
};

// The image behind a live handle, or nullptr.
const Image* findImage(ImageHandle handle);

// The picture of an image turned and scaled as drawImageRotated draws it, made by SDL: a texture,
// where its top left lands relative to SDL's own rounding of the drawn rectangle's corner, and its
// coverage. nullptr when the image should be drawn directly instead.
struct Turned {
    std::shared_ptr<Texture> texture;  // nullptr when nothing shows
    int dx = 0, dy = 0;
    Coverage coverage;
    int64_t lastUse = 0;
};
const Turned* turnedImage(ImageHandle handle, const Image& image, double scale, double degrees, float w, float h);
// Forgets every turned picture (the renderer is going, or the images are).
void forgetTurned();

}  // namespace zx::sdl
