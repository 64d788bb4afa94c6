// Images and drawing into the 640 x 480 picture.
#include "platform/platform.h"
#include "platform/sdl/sdl_files.h"
#include "platform/sdl/sdl_kit.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

namespace zx {

namespace {

// A loaded sheet and every cut of it share one texture, which lives while any of them does.
struct Image {
    std::shared_ptr<SDL_Texture> texture;
    SDL_Rect source;
};

std::map<ImageHandle, Image> images;
ImageHandle nextImage = 1;
int blendMode = BLEND_NONE;
int blendParam = 255;

const Image* findImage(ImageHandle handle) {
    auto it = images.find(handle);
    return it == images.end() ? nullptr : &it->second;
}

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

void prepareTexture(SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, blendFor(true));
    SDL_SetTextureAlphaMod(texture, strength());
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

namespace sdl {

void releaseImages() { images.clear(); }

}  // namespace sdl

void setDrawTargetBack() { sdl::drawingToFront = false; }

void clearScreen() {
    if (sdl::renderer == nullptr) return;
    SDL_SetRenderDrawBlendMode(sdl::renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl::renderer, 0, 0, 0, 255);
    SDL_RenderClear(sdl::renderer);
    drawn();
}

ImageHandle loadImage(const char* path) {
    if (sdl::renderer == nullptr || path == nullptr) return -1;
    if (!sdl::pictureMayLoad(path)) return -1;
    // IMG_Load tells the format from the content, whatever the file is called.
    SDL_Surface* surface = IMG_Load(path);
    if (surface == nullptr) {
        sdl::reportLoadFailure(path, IMG_GetError());
        return -1;
    }
    if (!sdl::decodedPictureAllowed(path, surface->w, surface->h)) {
        SDL_FreeSurface(surface);
        return -1;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl::renderer, surface);
    SDL_Rect whole{0, 0, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (texture == nullptr) return -1;
    ImageHandle handle = nextImage++;
    images[handle] = Image{std::shared_ptr<SDL_Texture>(texture, SDL_DestroyTexture), whole};
    return handle;
}

int loadImageGrid(const char* path, int count, int columns, int, int cellW, int cellH, ImageHandle* out) {
    if (out == nullptr || count <= 0) return -1;
    std::fill(out, out + count, -1);
    if (columns <= 0) return -1;
    ImageHandle sheet = loadImage(path);
    if (sheet <= 0) return -1;
    for (int i = 0; i < count; ++i) out[i] = cutImage(cellW * (i % columns), cellH * (i / columns), cellW, cellH, sheet);
    // The cells keep the texture alive; the sheet itself has no handle of its own to the game.
    freeImage(sheet);
    return 0;
}

ImageHandle cutImage(int x, int y, int w, int h, ImageHandle sheet) {
    const Image* parent = findImage(sheet);
    if (parent == nullptr || w <= 0 || h <= 0) return -1;
    Image cut{parent->texture, SDL_Rect{parent->source.x + x, parent->source.y + y, w, h}};
    ImageHandle handle = nextImage++;
    images[handle] = std::move(cut);
    return handle;
}

void freeImage(ImageHandle handle) { images.erase(handle); }

void freeAllImages() { images.clear(); }

void drawImage(int x, int y, ImageHandle handle) {
    const Image* img = findImage(handle);
    if (img == nullptr) return;
    prepareTexture(img->texture.get());
    SDL_Rect where{x, y, img->source.w, img->source.h};
    SDL_RenderCopy(sdl::renderer, img->texture.get(), &img->source, &where);
    count(1, true, areaOnPicture(x, y, where.w, where.h));
    drawn();
}

void drawImageRotated(int cx, int cy, double scale, double angle, ImageHandle handle) {
    const Image* img = findImage(handle);
    if (img == nullptr || !(scale > 0)) return;
    prepareTexture(img->texture.get());
    float w = static_cast<float>(img->source.w * scale), h = static_cast<float>(img->source.h * scale);
    SDL_FRect where{cx - w / 2, cy - h / 2, w, h};
    // SDL turns clockwise on screen too, in degrees.
    SDL_RenderCopyExF(sdl::renderer, img->texture.get(), &img->source, &where, angle * 180 / std::numbers::pi,
                      nullptr, SDL_FLIP_NONE);
    double c = std::abs(std::cos(angle)), s = std::abs(std::sin(angle));
    double bw = w * c + h * s, bh = w * s + h * c;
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
