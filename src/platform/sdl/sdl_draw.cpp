// Drawing into the 640 x 480 picture: images, boxes and circles.
#include "platform/platform.h"
#include "platform/sdl/sdl_images.h"
#include "platform/sdl/sdl_kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace zx {

namespace {

using sdl::Image;

int blendMode = BLEND_NONE;
int blendParam = 255;

Uint8 strength() {
    return blendMode == BLEND_NONE ? 255 : static_cast<Uint8>(std::clamp(blendParam, 0, 255));
}

// Images keep their own transparency even with blending off.
SDL_BlendMode blendFor(bool image) {
    switch (blendMode) {
    case BLEND_ALPHA: return SDL_BLENDMODE_BLEND;
    case BLEND_ADD: return SDL_BLENDMODE_ADD;
    default: return image ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    }
}

void drawn() {
    if (sdl::drawingToFront) sdl::showPicture();
}

// The part of a rectangle that lies on the picture.
int64_t areaOnPicture(double x, double y, double w, double h) {
    double x1 = std::max(x, 0.0), y1 = std::max(y, 0.0);
    double x2 = std::min(x + w, double{SCREEN_W}), y2 = std::min(y + h, double{SCREEN_H});
    return x2 > x1 && y2 > y1 ? static_cast<int64_t>((x2 - x1) * (y2 - y1)) : 0;
}

void count(int sdlCalls, bool blended, int64_t area) {
    ++sdl::drawCounts.draws;
    sdl::drawCounts.sdlCalls += sdlCalls;
    if (blended) sdl::drawCounts.pixelsBlended += area;
}

// Blits part of a texture with its top left at (x, y). Opaque pixels copied land as they would
// blended at full strength, and SDL copies far faster than it blends.
void blit(sdl::Texture& texture, const SDL_Rect& part, int x, int y, bool opaque) {
    bool copied = opaque && blendFor(true) == SDL_BLENDMODE_BLEND && strength() == 255;
    texture.use(copied ? SDL_BLENDMODE_NONE : blendFor(true), strength());
    SDL_Rect where{x, y, part.w, part.h};
    SDL_RenderCopy(sdl::renderer, texture.get(), &part, &where);
    count(1, !copied, areaOnPicture(x, y, part.w, part.h));
}

// Fully transparent pixels change nothing in any blend, so only the part of a picture that shows
// is blitted; an opaque picture is copied whole.
void blitShown(sdl::Texture& texture, const SDL_Rect& source, const sdl::Coverage& c, int x, int y) {
    if (c.opaque) {
        blit(texture, source, x, y, true);
    } else if (c.inked.w > 0) {
        blit(texture, c.inked, x + c.inked.x - source.x, y + c.inked.y - source.y, false);
    } else {
        count(0, false, 0);
    }
}

SDL_Color colourOf(uint32_t colour) {
    return SDL_Color{static_cast<Uint8>(colour >> 16), static_cast<Uint8>(colour >> 8), static_cast<Uint8>(colour),
                     strength()};
}

void prepareColour(uint32_t colour) {
    SDL_Color c = colourOf(colour);
    SDL_SetRenderDrawBlendMode(sdl::renderer, blendFor(false));
    SDL_SetRenderDrawColor(sdl::renderer, c.r, c.g, c.b, c.a);
}

// Enough rim points that the polygon's edge strays from the true circle by well under a pixel.
int rimPoints(int radius) { return std::clamp(static_cast<int>(std::ceil(8.0 * std::sqrt(radius + 1.0))), 16, 512); }

void fillGeometry(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    SDL_RenderGeometry(sdl::renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// A disc of radius r + 1/2 around the pixel's centre covers the pixels within r of it.
void fillDisc(float cx, float cy, float radius, SDL_Color colour, int points) {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    vertices.push_back(SDL_Vertex{{cx, cy}, colour, {0, 0}});
    for (int i = 0; i < points; ++i) {
        double a = 2 * std::numbers::pi * i / points;
        vertices.push_back(SDL_Vertex{{cx + radius * static_cast<float>(std::cos(a)),
                                       cy + radius * static_cast<float>(std::sin(a))},
                                      colour,
                                      {0, 0}});
        indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % points});
    }
    fillGeometry(vertices, indices);
}

// A one-pixel ring, built of quads that do not overlap, so additive blending lights each pixel once.
void fillRing(float cx, float cy, float inner, float outer, SDL_Color colour, int points) {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i < points; ++i) {
        double a = 2 * std::numbers::pi * i / points;
        float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
        vertices.push_back(SDL_Vertex{{cx + inner * c, cy + inner * s}, colour, {0, 0}});
        vertices.push_back(SDL_Vertex{{cx + outer * c, cy + outer * s}, colour, {0, 0}});
        int here = 2 * i, next = 2 * ((i + 1) % points);
        indices.insert(indices.end(), {here, here + 1, next + 1, here, next + 1, next});
    }
    fillGeometry(vertices, indices);
}

}  // namespace

void setDrawTargetBack() { sdl::drawingToFront = false; }

void clearScreen() {
    if (sdl::renderer == nullptr) return;
    SDL_SetRenderDrawBlendMode(sdl::renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl::renderer, 0, 0, 0, 255);
    SDL_RenderClear(sdl::renderer);
    drawn();
}

void drawImage(int x, int y, ImageHandle handle) {
    const Image* img = sdl::findImage(handle);
    if (img == nullptr) return;
    sdl::Texture& texture = img->sheet->texture;
    if (sdl::drawDirect) {
        blit(texture, img->source, x, y, false);
    } else {
        blitShown(texture, img->source, img->coverage, x, y);
    }
    drawn();
}

void drawImageRotated(int cx, int cy, double scale, double angle, ImageHandle handle) {
    const Image* img = sdl::findImage(handle);
    if (img == nullptr || !(scale > 0)) return;
    sdl::Texture& texture = img->sheet->texture;
    float w = static_cast<float>(img->source.w * scale), h = static_cast<float>(img->source.h * scale);
    SDL_FRect where{cx - w / 2, cy - h / 2, w, h};
    // SDL turns clockwise on screen too, in degrees.
    double degrees = angle * 180 / std::numbers::pi;
    double c = std::abs(std::cos(angle)), s = std::abs(std::sin(angle));
    double bw = w * c + h * s, bh = w * s + h * c;
    if (!sdl::drawDirect) {
        // SDL draws the corner of the rectangle where its coordinates round to, toward zero; an
        // unturned picture at its own size is a plain blit there.
        int x = static_cast<int>(where.x), y = static_cast<int>(where.y);
        bool turned = static_cast<int>(degrees / 360) != degrees / 360;
        if (!turned && static_cast<int>(w) == img->source.w && static_cast<int>(h) == img->source.h) {
            blitShown(texture, img->source, img->coverage, x, y);
            drawn();
            return;
        }
        // Nothing of it reaches the picture: SDL would draw nothing.
        if (areaOnPicture(cx - bw / 2 - 2, cy - bh / 2 - 2, bw + 4, bh + 4) == 0) {
            count(0, false, 0);
            return;
        }
        if (const sdl::Turned* t = sdl::turnedImage(handle, *img, scale, degrees, w, h)) {
            if (t->texture != nullptr) {
                blitShown(*t->texture, SDL_Rect{0, 0, t->texture->width(), t->texture->height()}, t->coverage,
                          x + t->dx, y + t->dy);
            } else {
                count(0, false, 0);
            }
            drawn();
            return;
        }
    }
    texture.use(blendFor(true), strength());
    SDL_RenderCopyExF(sdl::renderer, texture.get(), &img->source, &where, degrees, nullptr, SDL_FLIP_NONE);
    count(1, true, areaOnPicture(cx - bw / 2, cy - bh / 2, bw, bh));
    drawn();
}

void drawBox(int x1, int y1, int x2, int y2, uint32_t colour, int filled) {
    if (sdl::renderer == nullptr) return;
    SDL_Rect box{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
    if (box.w == 0 || box.h == 0) return;
    prepareColour(colour);
    if (filled) {
        SDL_RenderFillRect(sdl::renderer, &box);
    } else {
        SDL_RenderDrawRect(sdl::renderer, &box);
    }
    count(1, blendMode != BLEND_NONE, areaOnPicture(box.x, box.y, box.w, box.h));
    drawn();
}

void drawCircle(int x, int y, int radius, uint32_t colour, int filled) {
    if (sdl::renderer == nullptr || radius < 0) return;
    prepareColour(colour);
    float cx = x + 0.5f, cy = y + 0.5f;
    if (radius == 0) {
        SDL_RenderDrawPoint(sdl::renderer, x, y);
    } else if (filled) {
        fillDisc(cx, cy, radius + 0.5f, colourOf(colour), rimPoints(radius));
    } else {
        fillRing(cx, cy, radius - 0.5f, radius + 0.5f, colourOf(colour), rimPoints(radius));
    }
    count(1, blendMode != BLEND_NONE, areaOnPicture(x - radius, y - radius, 2 * radius + 1, 2 * radius + 1));
    drawn();
}

uint32_t makeColor(int r, int g, int b) {
    return (static_cast<uint32_t>(r & 255) << 16) | (static_cast<uint32_t>(g & 255) << 8) | static_cast<uint32_t>(b & 255);
}

void setBlendMode(int mode, int param) {
    blendMode = mode;
    blendParam = param;
}

}  // namespace zx
