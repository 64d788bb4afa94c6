// Paints every image sheet of the cut layout and writes it as PNG under data/, and draws the review
// sheet of every cut.
#include "art.h"
#include "assetgen.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace zx::assetgen {
namespace {

using art::Cell;

// An axis-aligned pixel rectangle on a sheet; every test treats the right and bottom edges as
// exclusive.
struct Rect {
    int x, y, w, h;
    // True also when the two rectangles are identical, which is why paintOrder checks same()
    // first.
    bool inside(const Rect& o) const { return x >= o.x && y >= o.y && x + w <= o.x + o.w && y + h <= o.y + o.h; }
    bool same(const Rect& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
    // Rectangles that only touch along an edge do not overlap: (0,0,32,32) and (32,0,32,32) give
    // 32 < 32, which is false.
    bool overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

// One cell of a cut, with its index within the cut and its place on the sheet.
struct Item {
    const Cut* cut;
    int index;
    Rect r;
};

Cell cellOf(const Item& it) {
    const Cut& c = *it.cut;
    // Only sets 1 to 6 pass through as the stage; any other set becomes 0.
    int stage = c.set >= 1 && c.set <= 6 ? c.set : 0;
    return Cell{c, it.index, c.rowOf(it.index), c.cellOf(it.index), it.r.x, it.r.y, double(it.r.w), double(it.r.h), stage};
}

// The clip keeps paintCell from spilling into neighbouring cells, and the translate lets it draw
// from its own origin.
void paintItem(cairo_t* cr, const Item& it) {
    cairo_save(cr);
    cairo_translate(cr, it.r.x, it.r.y);
    cairo_rectangle(cr, 0, 0, it.r.w, it.r.h);
    cairo_clip(cr);
    Cell cell = cellOf(it);
    art::paintCell(cr, cell);
    cairo_restore(cr);
}

// The cells to paint on one sheet, in painting order. A cell identical to an earlier one, or lying
// inside another cell, shares that cell's pixels and is not painted itself. Cells the game hardly
// shows go first, so that the art of the cells overlapping them wins.
std::vector<Item> paintOrder(Sheet sheet) {
    std::vector<Item> all;
    for (const Cut& c : layout()) {
        if (c.sheet != sheet) continue;
        // Builds one rectangle per index 0..n-1 of each cut on this sheet.
        for (int i = 0; i < c.n; ++i) all.push_back({&c, i, {c.cellX(i), c.cellY(i), c.w, c.h}});
    }
    std::vector<Item> out;
    for (size_t a = 0; a < all.size(); ++a) {
        bool skip = false;
        for (size_t b = 0; b < all.size() && !skip; ++b) {
            if (a == b) continue;
            // For identical rectangles only the earliest one is kept, since it has no earlier
            // twin. Without this branch inside() would hold both ways, and every copy would be
            // dropped.
            if (all[a].r.same(all[b].r)) skip = b < a;
            else skip = all[a].r.inside(all[b].r);
        }
        if (!skip) out.push_back(all[a]);
    }
    // Moves minor cuts to the front while keeping the relative order within each group.
    std::stable_partition(out.begin(), out.end(), [](const Item& it) { return it.cut->minor; });
    return out;
}

std::string fileName(Sheet s) {
    std::string path = sheetPath(s);
    // Drops everything up to the first '/', so "data/a.png" gives "a.png"; with no '/' find
    // returns npos, and npos + 1 wraps to 0, which keeps the whole path.
    return path.substr(path.find('/') + 1);
}

cairo_surface_t* paintSheet(Sheet s) {
    const SheetInfo& info = sheetInfo(s);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, info.w, info.h);
    cairo_t* cr = cairo_create(surface);
    std::vector<Item> items = paintOrder(s);
    for (const Item& it : items) {
        // Each cell that is not minor is cleared and painted in turn. A minor cell is only ever
        // painted over, never cleared.
        if (!it.cut->minor) {
            // Clear what cells the game hardly shows left under this one.
            cairo_save(cr);
            // The save/restore around this block returns the operator to the default before
            // paintItem draws.
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            for (const Item& o : items)
                if (o.cut->minor && o.r.overlaps(it.r)) {
                    // The cleared area is the intersection: a minor cell at (0,0,32,32) under a
                    // cell at (16,16,32,32) loses (16,16)-(32,32).
                    int x0 = std::max(o.r.x, it.r.x), y0 = std::max(o.r.y, it.r.y);
                    int x1 = std::min(o.r.x + o.r.w, it.r.x + it.r.w), y1 = std::min(o.r.y + o.r.h, it.r.y + it.r.h);
                    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
                }
            cairo_fill(cr);
            cairo_restore(cr);
        }
        paintItem(cr, it);
    }
    cairo_destroy(cr);
    // Makes sure all drawing has reached the surface before it is written out or used as a source.
    cairo_surface_flush(surface);
    return surface;
}

// Indexed by Slot value, so the order must follow the enum.
const char* const SLOT_NAMES[] = {
    "enemyImages", "bossImages", "bossPartImages", "bulletImages", "effectImages", "shotImages", "sceneryImages",
    "signImages", "ringImages", "blastImages", "debrisImages", "carrierImages", "shipImages", "dockedImages",
    "stripImages", "tileImages", "stageNumberImages", "subtitleImages", "fontImages", "bigDigitImages",
    "smallDigitImages", "bigTimesImages", "smallTimesImages", "hudImages", "partIconImages", "bombIconImages",
    "auraImages", "hintImage", "drillImages", "dockPartImages", "dockFireImages", "portraitImages",
    "dockingImages", "partNamePlates", "menuItemImages", "menuPlateImages", "difficultyPlates",
    "titleEmblemImage", "resultsImages", "labelPlates", "practiceLabels", "weaponPlates", "startupLoading",
    "titleStrip", "titleHeading", "loadingArt", "loadingCaption", "titleLogo", "titleBadge", "titlePiece", "namePlate",
    "portrait2", "messageRow", "endingShip", "endingCharacter", "endingPartner", "creditLine", "staffClosing",
    "scoreCharacter", "whole"};
// Adding a Slot without a matching name here stops the build.
static_assert(sizeof(SLOT_NAMES) / sizeof(SLOT_NAMES[0]) == static_cast<size_t>(Slot::count));

std::string cellName(const Cut& c, int i) {
    std::string name = SLOT_NAMES[static_cast<int>(c.slot)];
    // A whole-sheet cut is labelled by its file name rather than by a table name.
    if (c.slot == Slot::whole) return fileName(c.sheet);
    if (c.slot == Slot::ship) {
        int r = c.rowOf(i);
        // Ship rows are split five to a group, so row 7, cell 3 reads shipImages[1][2][3].
        return name + "[" + std::to_string(r / 5) + "][" + std::to_string(r % 5) + "][" + std::to_string(c.cellOf(i)) + "]";
    }
    SlotTable t = slotTable(c.slot);
    // A single-row table with cells gets one index. Every other table gets [row][cell].
    if (t.cells != nullptr && t.rows == 1) return name + "[" + std::to_string(c.cellOf(i)) + "]";
    return name + "[" + std::to_string(c.rowOf(i)) + "][" + std::to_string(c.cellOf(i)) + "]";
}

}  // namespace

void writeImages(const std::string& dataDir) {
    for (int s = 0; s < static_cast<int>(Sheet::count); ++s) {
        cairo_surface_t* surface = paintSheet(static_cast<Sheet>(s));
        std::string path = dataDir + "/" + fileName(static_cast<Sheet>(s));
        // A failed write is only reported, and the remaining sheets are still written.
        if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS)
            std::fprintf(stderr, "zx_assetgen: cannot write %s\n", path.c_str());
        cairo_surface_destroy(surface);
    }
}

// Works in two passes. The first lays out every entry to learn the image height, and the second
// paints each entry.
void writePreview(const std::string& pngPath) {
    // Every cell on a dark checker, at most 200 pixels wide or high, with its table name; the
    // cells of one sheet follow each other under the sheet's name.
    constexpr int WIDTH = 3200, MAX_CELL = 180, LABEL = 12, GAP = 6;
    struct Placed {
        Sheet sheet;
        const Cut* cut;
        int index;
        int x, y, w, h;
        double scale;
        bool header;
    };
    std::vector<Placed> placed;
    // x and y form the layout cursor, and lineH is the tallest entry on the current line.
    int x = GAP, y = GAP, lineH = 0;
    for (int s = 0; s < static_cast<int>(Sheet::count); ++s) {
        // Each sheet begins on a fresh line unless the cursor is already at the start of one.
        if (x > GAP) {
            x = GAP;
            y += lineH + GAP;
            lineH = 0;
        }
        // The header entry has no size of its own. The 18 pixels below it leave room for its text.
        placed.push_back({static_cast<Sheet>(s), nullptr, 0, x, y, 0, 0, 1, true});
        y += 18;
        for (const Cut& c : layout()) {
            if (c.sheet != static_cast<Sheet>(s)) continue;
            for (int i = 0; i < c.n; ++i) {
                // From a font cut only index 0 and indices 32 to 127 are shown.
                if (c.slot == Slot::font && i > 0 && (i < 32 || i > 127)) continue;
                // Large cells shrink to fit 180 pixels, and cells of 24 pixels or less are
                // doubled. For example, 360x90 gives scale 0.5 and a 180x57 entry, while 16x16
                // gives 32 pixels, widened to 70 for the label, so 70x44.
                double scale = std::min(1.0, double(MAX_CELL) / std::max(c.w, c.h));
                if (std::max(c.w, c.h) <= 24) scale = 2;
                int w = std::max(int(c.w * scale), 70), h = int(c.h * scale) + LABEL;
                // Wraps to a new line when the entry would pass the right margin.
                if (x + w > WIDTH - GAP) {
                    x = GAP;
                    y += lineH + GAP;
                    lineH = 0;
                }
                placed.push_back({static_cast<Sheet>(s), &c, i, x, y, w, h, scale, false});
                x += w + GAP;
                lineH = std::max(lineH, h);
            }
        }
    }
    int height = y + lineH + GAP;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, WIDTH, height);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.12);
    cairo_paint(cr);
    // Sheet::count serves as "no sheet yet", so the first entry paints its sheet. Entries are
    // grouped by sheet, so each sheet is painted once.
    Sheet current = Sheet::count;
    cairo_surface_t* sheet = nullptr;
    for (const Placed& p : placed) {
        if (p.sheet != current) {
            if (sheet != nullptr) cairo_surface_destroy(sheet);
            sheet = paintSheet(p.sheet);
            current = p.sheet;
        }
        if (p.header) {
            art::text(cr, fileName(p.sheet).c_str(), p.x, p.y + 13, 13, art::hex(0xffe080));
            continue;
        }
        const Cut& c = *p.cut;
        int cw = int(c.w * p.scale), ch = int(c.h * p.scale);
        for (int ty = 0; ty < ch; ty += 8)
            for (int tx = 0; tx < cw; tx += 8) {
                // 8-pixel squares alternate by the parity of their column plus row. Edge squares
                // are cut short to the cell's size.
                bool dark = ((tx / 8) + (ty / 8)) % 2 == 0;
                cairo_set_source_rgb(cr, dark ? 0.22 : 0.3, dark ? 0.22 : 0.3, dark ? 0.26 : 0.34);
                cairo_rectangle(cr, p.x + tx, p.y + ty, std::min(8, cw - tx), std::min(8, ch - ty));
                cairo_fill(cr);
            }
        cairo_save(cr);
        cairo_rectangle(cr, p.x, p.y, cw, ch);
        cairo_clip(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_scale(cr, p.scale, p.scale);
        // The negative offset, taken in scaled space, brings the cell's top-left corner to (p.x,
        // p.y).
        cairo_set_source_surface(cr, sheet, -c.cellX(p.index), -c.cellY(p.index));
        // Nearest filtering keeps doubled small cells blocky instead of blurred.
        cairo_pattern_set_filter(cairo_get_source(cr), p.scale > 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        std::string name = cellName(c, p.index);
        art::text(cr, name.c_str(), p.x, p.y + ch + LABEL - 2, 9, art::hex(0xc8d0e0), 0, false);
    }
    if (sheet != nullptr) cairo_surface_destroy(sheet);
    cairo_destroy(cr);
    cairo_surface_write_to_png(out, pngPath.c_str());
    cairo_surface_destroy(out);
}

}  // namespace zx::assetgen

// Fontconfig keeps its caches until the process ends; the sanitizer build must not count them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
// Keeps LeakSanitizer from listing the suppressions it applied in its report.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
