/*
 * Loads picture sheets, cuts them into the global sprite tables as the layout table directs, and
 * draws text and numbers from the cut font and digit cells. One handle per sheet is kept in
 * sheetHandles, which the cutting and stage-loading code share. loadSharedImages loads the
 * start-up sheets and cuts set 0. loadStageImages first frees every cell of sets 1 to 6 and every
 * per-stage sheet, then loads the new stage's sheets and cuts its set.
 */
#include "gfx/sprites.h"

#include <algorithm>
#include <cstring>

namespace zx {
namespace {

ImageHandle sheetHandles[static_cast<int>(Sheet::count)];

ImageHandle& handleOf(Sheet s) { return sheetHandles[static_cast<int>(s)]; }

// The slot's table is row-major. For a run marked down(), cell i goes to row + i in the same
// column; otherwise it goes to cell + i in the same row.
ImageHandle* cellOf(const Cut& c, int i) {
    SlotTable t = slotTable(c.slot);
    return &t.cells[c.rowOf(i) * t.cols + c.cellOf(i)];
}

// Cuts every run of one set from the sheets already loaded.
void cutSet(int set) {
    for (const Cut& c : layout()) {
        if (c.set != set) continue;
        ImageHandle sheet = handleOf(c.sheet);
        for (int i = 0; i < c.n; ++i) *cellOf(c, i) = cutImage(c.cellX(i), c.cellY(i), c.w, c.h, sheet);
    }
}

// The enum range from haikei1_1 up to load holds only per-stage sheets, so scene pictures are
// never freed here.
bool isStageSheet(Sheet s) { return s >= Sheet::haikei1_1 && s < Sheet::load; }

void drawDigits(int x, int y, int step, int value, ImageHandle (*digits)[3], int colour) {
    char text[16];
    int n = 0;
    // A do-while so that 0 still gives one digit. Digits are stored lowest first and drawn
    // reversed: 305 is stored as {5,0,3} and drawn as 3,0,5.
    do {
        text[n++] = static_cast<char>(value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = 0; i < n; ++i) drawImage(x + step * i, y, digits[static_cast<int>(text[n - 1 - i])][colour]);
}

// Returns 0 for 0, so drawPopupNumber then draws only the times sign.
int digitCount(int value) {
    int n = 0;
    for (; value > 0; value /= 10) ++n;
    return n;
}

}  // namespace

void loadSharedImages() {
    std::memset(enemyImages, 0, sizeof enemyImages);
    std::memset(bossImages, 0, sizeof bossImages);
    std::memset(bossPartImages, 0, sizeof bossPartImages);
    for (Sheet s : sharedSheets()) handleOf(s) = loadImage(sheetPath(s));
    resultsPlateImage = handleOf(Sheet::kakunou);
    cutSet(0);
}

void loadStageImages(int n) {
    // Asking for the loaded stage again does nothing.
    if (n == loadedStage) return;
    for (const Cut& c : layout()) {
        if (c.set < 1 || c.set > 6) continue;
        for (int i = 0; i < c.n; ++i) {
            ImageHandle* cell = cellOf(c, i);
            freeImage(*cell);
            *cell = 0;
        }
    }
    for (int s = 0; s < static_cast<int>(Sheet::count); ++s) {
        if (!isStageSheet(static_cast<Sheet>(s))) continue;
        freeImage(sheetHandles[s]);
        sheetHandles[s] = 0;
    }
    for (Sheet s : stageSheets(n)) handleOf(s) = loadImage(sheetPath(s));
    if (n >= 1 && n <= 6) cutSet(n);
    loadedStage = n;
}

ImageHandle sheetHandle(Sheet s) {
    if (s >= Sheet::count) return 0;
    return handleOf(s);
}

void drawText(int x, int y, const char* text) {
    for (int i = 0; text[i] != '\0'; ++i) {
        int c = static_cast<unsigned char>(text[i]);
        // Bytes above 127 draw glyph 0.
        drawImage(x + 18 * i, y, fontImages[c > 127 ? 0 : c]);
    }
}

void drawNumber(int x, int y, int32_t value, int places) {
    value = std::max(value, 0);
    // Digits are drawn right to left, stopping once the value is spent, so there are no leading
    // zeros. Value 42 with places 3 puts '2' at x+54 and '4' at x+36.
    for (int i = 0; i <= places; ++i) {
        drawImage(x + 18 * (places - i), y, fontImages[48 + value % 10]);
        value /= 10;
        if (value == 0) break;
    }
}

void drawPopupNumber(int x, int y, int32_t big, int32_t value, int32_t colour) {
    if (colour < 0 || colour > 2) return;
    int n = digitCount(value);
    int step = big ? 18 : 14;
    int height = big ? 24 : 16;
    // Centres the sign plus n digits on x. For small n=3: step 14 gives left x-28 and width 56,
    // then the whole block is clamped to the screen.
    int left = x - step / 2 - step / 2 * n;
    int top = y - height / 2;
    int width = step * (n + 1);
    if (left < 0) left = 0;
    else if (left + width > SCREEN_W) left = SCREEN_W - width;
    if (top < 0) top = 0;
    else if (top + height > SCREEN_H) top = SCREEN_H - height;
    drawImage(left, top, big ? bigTimesImages[colour] : smallTimesImages[colour]);
    if (n > 0) drawDigits(left + step, top, step, value, big ? bigDigitImages : smallDigitImages, colour);
}

}  // namespace zx
