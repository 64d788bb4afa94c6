// Image handles, the sheets behind them and what each cut's pixels are like.
#include "platform/platform.h"
#include "platform/sdl/sdl_files.h"
#include "platform/sdl/sdl_images.h"
#include "platform/sdl/sdl_kit.h"

#include <SDL_image.h>

#include <algorithm>

namespace zx {

namespace {

using sdl::Image;

// A handle is a slot in the table and the slot's generation, so a handle is found without a search
// and a freed one never draws again: a slot whose generation would wrap is retired instead.
constexpr int SLOT_BITS = 16;
constexpr int SLOT_COUNT = 1 << SLOT_BITS;
constexpr int LAST_GENERATION = (1 << (31 - SLOT_BITS)) - 1;

struct Slot {
    Image image;
    int generation = 1;
    bool live = false;
};

std::vector<Slot> slots(1);  // slot 0 is never handed out: handle 0 is never valid
std::vector<int> freeSlots;

int slotOf(ImageHandle handle) { return handle & (SLOT_COUNT - 1); }
int generationOf(ImageHandle handle) { return handle >> SLOT_BITS; }

ImageHandle store(Image image) {
    int slot = 0;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else if (slots.size() < SLOT_COUNT) {
        slot = static_cast<int>(slots.size());
        slots.emplace_back();
    } else {
        return -1;
    }
    Slot& s = slots[slot];
    s.image = std::move(image);
    s.live = true;
    return s.generation << SLOT_BITS | slot;
}

void release(int slot) {
    Slot& s = slots[slot];
    s.image = Image{};
    s.live = false;
    if (s.generation < LAST_GENERATION) {
        ++s.generation;
        freeSlots.push_back(slot);
    }
}

// The alpha of every pixel, when the picture has any.
std::vector<uint8_t> alphaOf(SDL_Surface* surface) {
    if (surface->format->Amask == 0 && !SDL_ISPIXELFORMAT_INDEXED(surface->format->format)) return {};
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr) return {};
    std::vector<uint8_t> alpha(static_cast<size_t>(argb->w) * argb->h);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) alpha[static_cast<size_t>(y) * argb->w + x] = static_cast<uint8_t>(row[x] >> 24);
    }
    SDL_FreeSurface(argb);
    return alpha;
}

sdl::Coverage coverageOfCut(const sdl::Sheet& sheet, const SDL_Rect& cut) {
    if (sheet.alpha.empty()) return sdl::Coverage{cut, true};
    int stride = sheet.texture.width();
    sdl::Coverage c = sdl::coverageOf(sheet.alpha.data() + static_cast<size_t>(cut.y) * stride + cut.x, stride, cut.w, cut.h);
    c.inked.x += cut.x;
    c.inked.y += cut.y;
    return c;
}

}  // namespace

namespace sdl {

Texture::Texture(SDL_Texture* texture) : texture_(texture) {
    SDL_QueryTexture(texture_, &format_, nullptr, &w_, &h_);
}

Texture::~Texture() { SDL_DestroyTexture(texture_); }

void Texture::use(SDL_BlendMode blend, Uint8 strength) {
    if (blend != blend_) SDL_SetTextureBlendMode(texture_, blend);
    if (strength != strength_) SDL_SetTextureAlphaMod(texture_, strength);
    blend_ = blend;
    strength_ = strength;
}

Coverage coverageOf(const uint8_t* alpha, int stride, int w, int h) {
    int left = w, right = -1, top = h, bottom = -1;
    bool opaque = true;
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = alpha + static_cast<size_t>(y) * stride;
        for (int x = 0; x < w; ++x) {
            if (row[x] != 255) opaque = false;
            if (row[x] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return Coverage{};
    return Coverage{SDL_Rect{left, top, right - left + 1, bottom - top + 1}, opaque};
}

const Image* findImage(ImageHandle handle) {
    int slot = slotOf(handle);
    if (handle <= 0 || slot >= static_cast<int>(slots.size())) return nullptr;
    const Slot& s = slots[slot];
    return s.live && s.generation == generationOf(handle) ? &s.image : nullptr;
}

void releaseImages() {
    forgetTurned();
    for (size_t slot = 1; slot < slots.size(); ++slot) {
        if (slots[slot].live) release(static_cast<int>(slot));
    }
}

}  // namespace sdl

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
    if (texture == nullptr) {
        SDL_FreeSurface(surface);
        return -1;
    }
    auto sheet = std::make_shared<sdl::Sheet>(texture);
    sheet->alpha = alphaOf(surface);
    SDL_Rect whole{0, 0, surface->w, surface->h};
    SDL_FreeSurface(surface);
    sdl::Coverage coverage = coverageOfCut(*sheet, whole);
    return store(Image{std::move(sheet), whole, coverage});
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
    const Image* parent = sdl::findImage(sheet);
    if (parent == nullptr || w <= 0 || h <= 0) return -1;
    SDL_Rect source{parent->source.x + x, parent->source.y + y, w, h};
    // A cut reaching off its sheet is drawn whole, as SDL makes of it what it does.
    SDL_Rect sheetRect{0, 0, parent->sheet->texture.width(), parent->sheet->texture.height()};
    SDL_Rect onSheet{};
    bool whole = SDL_IntersectRect(&source, &sheetRect, &onSheet) && SDL_RectEquals(&source, &onSheet);
    sdl::Coverage coverage = whole ? coverageOfCut(*parent->sheet, source) : sdl::Coverage{source, false};
    return store(Image{parent->sheet, source, coverage});
}

void freeImage(ImageHandle handle) {
    if (sdl::findImage(handle) != nullptr) release(slotOf(handle));
}

void freeAllImages() { sdl::releaseImages(); }

}  // namespace zx
