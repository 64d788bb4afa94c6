// Turned and scaled pictures for the software renderer. SDL turns a picture by making a new surface
// for it (cropped, scaled, rotated) and blitting that, every time; here SDL makes it once, on a
// scratch target, and it is kept and blitted as long as it is used. Its pixels are SDL's own: drawn
// with blending off onto transparent black, SDL leaves on the scratch exactly the surface it blits.
#include "platform/sdl/sdl_images.h"
#include "platform/sdl/sdl_kit.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <unordered_map>
#include <vector>

namespace zx::sdl {

namespace {

struct Key {
    ImageHandle handle;
    double scale, degrees;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    size_t operator()(const Key& k) const {
        size_t h = std::hash<int>{}(k.handle);
        h = h * 31 + std::hash<uint64_t>{}(std::bit_cast<uint64_t>(k.scale));
        return h * 31 + std::hash<uint64_t>{}(std::bit_cast<uint64_t>(k.degrees));
    }
};

std::unordered_map<Key, Turned, KeyHash> kept;
int64_t uses = 0;
int64_t pixelsKept = 0;
// Beyond this many kept pixels (16 MB), the pictures used longest ago go.
constexpr int64_t PIXEL_BUDGET = 4 << 20;
// Larger pictures are turned directly each time, as few are.
constexpr int LARGEST = 1024;

SDL_Texture* scratch = nullptr;
int scratchSize = 0;

bool scratchOfSize(int size) {
    if (scratch != nullptr && scratchSize >= size) return true;
    if (scratch != nullptr) SDL_DestroyTexture(scratch);
    scratchSize = std::max(size, 256);
    scratch = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, scratchSize, scratchSize);
    return scratch != nullptr;
}

int64_t area(const Turned& t) {
    return t.texture != nullptr ? static_cast<int64_t>(t.texture->width()) * t.texture->height() : 0;
}

void keepWithinBudget() {
    if (pixelsKept <= PIXEL_BUDGET) return;
    std::vector<std::pair<int64_t, Key>> byAge;
    byAge.reserve(kept.size());
    for (const auto& [key, t] : kept) byAge.emplace_back(t.lastUse, key);
    std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [lastUse, key] : byAge) {
        if (pixelsKept <= PIXEL_BUDGET / 2) break;
        auto it = kept.find(key);
        pixelsKept -= area(it->second);
        kept.erase(it);
    }
}

// What SDL blits for this draw, made on the scratch target and read back; false when it cannot be.
bool make(const Image& image, double degrees, float w, float h, Turned& out) {
    const Texture& texture = image.sheet->texture;
    // SDL scales an unturned picture in its texture's format, and turns a copy of it in ARGB8888
    // unless the cut is its whole texture at its own size; the format decides how it is blended.
    bool turned = static_cast<int>(degrees / 360) != degrees / 360;
    bool turnsTexture = image.source.x == 0 && image.source.y == 0 && image.source.w == texture.width() &&
                        image.source.h == texture.height() && static_cast<int>(w) == image.source.w &&
                        static_cast<int>(h) == image.source.h;
    Uint32 format = !turned || turnsTexture ? texture.format() : Uint32{SDL_PIXELFORMAT_ARGB8888};
    // Without alpha SDL blits it otherwise; these formats keep alpha in the top byte, as read below.
    if (!SDL_ISPIXELFORMAT_ALPHA(texture.format()) ||
        (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888)) {
        return false;
    }
    // The picture lies within its diagonal around the drawn rectangle's centre; a little spare for
    // SDL's rounding.
    int half = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(w) * w + static_cast<double>(h) * h) / 2)) + 2;
    int size = 2 * half;
    if (size > LARGEST || !scratchOfSize(size)) return false;

    SDL_SetRenderTarget(renderer, scratch);
    SDL_Rect region{0, 0, size, size};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer, &region);
    image.sheet->texture.use(SDL_BLENDMODE_NONE, 255);
    SDL_FRect where{half - w / 2, half - h / 2, w, h};
    SDL_RenderCopyExF(renderer, image.sheet->texture.get(), &image.source, &where, degrees, nullptr, SDL_FLIP_NONE);
    std::vector<uint32_t> pixels(static_cast<size_t>(size) * size);
    bool read = SDL_RenderReadPixels(renderer, &region, format, pixels.data(), size * 4) == 0;
    SDL_SetRenderTarget(renderer, picture);
    if (!read) return false;

    std::vector<uint8_t> alpha(pixels.size());
    std::transform(pixels.begin(), pixels.end(), alpha.begin(), [](uint32_t p) { return static_cast<uint8_t>(p >> 24); });
    out.coverage = coverageOf(alpha.data(), size, size, size);
    const SDL_Rect& inked = out.coverage.inked;
    out.dx = inked.x - static_cast<int>(where.x);
    out.dy = inked.y - static_cast<int>(where.y);
    if (inked.w == 0) return true;
    SDL_Texture* made = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, inked.w, inked.h);
    if (made == nullptr) return false;
    SDL_UpdateTexture(made, nullptr, &pixels[static_cast<size_t>(inked.y) * size + inked.x], size * 4);
    out.texture = std::make_shared<Texture>(made);
    out.coverage.inked.x = 0;
    out.coverage.inked.y = 0;
    return true;
}

}  // namespace

const Turned* turnedImage(ImageHandle handle, const Image& image, double scale, double degrees, float w, float h) {
    Key key{handle, scale, degrees};
    auto it = kept.find(key);
    if (it == kept.end()) {
        Turned t;
        if (!make(image, degrees, w, h, t)) return nullptr;
        ++drawCounts.turnsMade;
        pixelsKept += area(t);
        it = kept.emplace(key, std::move(t)).first;
        it->second.lastUse = ++uses;
        keepWithinBudget();
        it = kept.find(key);
        if (it == kept.end()) return nullptr;
    }
    it->second.lastUse = ++uses;
    return &it->second;
}

void forgetTurned() {
    kept.clear();
    pixelsKept = 0;
    if (scratch != nullptr) SDL_DestroyTexture(scratch);
    scratch = nullptr;
    scratchSize = 0;
}

}  // namespace zx::sdl
