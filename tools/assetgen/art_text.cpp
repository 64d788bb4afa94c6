// Art: the font, digits, plates, HUD pieces and the words of the signs and stage titles.
#include "art.h"
#include "stages/stage_assets.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zx::art {
namespace {

// These colours are shared by the painters below: INK is the dark outline behind the glyphs,
// digits and plate words, and PANEL is the dark base that the plates mix their accent colour into.
const RGB INK = hex(0x0b0e1a);
const RGB WHITE = hex(0xffffff);
const RGB ICE = hex(0xbfe6ff);
const RGB GOLD = hex(0xffd45a);
const RGB AMBER = hex(0xff9a2e);
const RGB CYAN = hex(0x6ff3ff);
const RGB PANEL = hex(0x1b2a4a);

// Words of the label plates by variant + cell.
const char* const LABELS[] = {
    "HALL OF FAME", "STAGE CLEAR", "TIME UP", "GAME OVER", "NEW RECORD",       // 0-4
    "START STAGE",  "LEVEL",       "WEAPON",  "BACK",      "TIME BONUS",       // 5-9
    "NONE",         "ROCKET",      "NEEDLE",  "THUNDER",   "DRILL",            // 10-14
    "ENERGY BONUS",                                                           // 15
};
// Indexed by the cell's index. RANKS holds four names, matching the four accent colours and the
// chevron counts of one to four in paintDifficulty.
const char* const MENU_ITEMS[] = {"PLAY", "PRACTICE", "REPLAY", "EXIT"};
const char* const RANKS[] = {"ROOKIE", "PILOT", "ACE", "LEGEND"};
// Each sign message is exactly three lines, because paintSignMessage hands paragraph a line count
// of 3.
struct Message {
    const char* lines[3];
};
const Message SIGN_MESSAGES[] = {
    {{"All systems go!", "Dock with a carrier", "to fit a weapon part."}},  // 5
    {{"The target slipped", "away. Stay sharp,", "it will be back."}},       // 6
    {{"Huge energy ahead!", "It's the guardian.", "Brace yourself!"}},      // 7
    {{"Its shield is down!", "Hit it with", "everything now!"}},            // 8
    {{"This is the core.", "Everything ends", "here. Good luck."}},         // 9
    {{"An armoured train", "is on the rails below.", "Take it apart!"}},   // 10, stage 5's 6
};
// LOADING_WORDS and LOADING_TIPS are read with the same index v in paintLoadingWords, so both
// arrays need six entries in the same order.
const char* const LOADING_WORDS[] = {"ZEPHRONAX", "NOW LOADING", "NOW LOADING", "NOW LOADING",
                                     "NOW LOADING", "FINAL STAGE - NOW LOADING"};
// An empty tip means there is no tip. paintLoadingWords tests the first character, and the loading
// words then take the whole cell height.
const char* const LOADING_TIPS[] = {"", "Hold fire to charge a shot", "A docked part brings one bomb",
                                    "Bullets near you light up your aura", "Lost parts come back on a carrier", ""};
// The staff roll credits the project as a team.
const char* const CREDITS[][2] = {
    {"ZEPHRONAX", "a horizontal shooter"},
    {"GAME DESIGN AND PROGRAMMING", "The ZEPHRONAX team"},
    {"CHARACTERS, PICTURES AND WORDS", "The ZEPHRONAX team, painted by our own generator"},
    {"MUSIC AND SOUND", "The ZEPHRONAX team, played by our own synthesiser"},
    {"BUILT WITH", "C++20, SDL2, Cairo, libsndfile, GoogleTest and the DejaVu fonts"},
};

// A shaded light glyph with a dark outline, as the bitmap font and digits use.
void glyphText(cairo_t* cr, const char* s, double x, double baseline, double size, RGB top, RGB bottom,
               double outline) {
    // The text is centred on x: subtracting x_bearing and half the ink width puts the middle of
    // the drawn ink at x, whatever the glyph's side bearings are.
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s, &e);
    cairo_move_to(cr, x - e.x_bearing - e.width / 2, baseline);
    cairo_text_path(cr, s);
    setColour(cr, INK);
    // The stroke runs along the centre of the path, so half of it lies inside the glyph and the
    // fill covers that half. Doubling the width leaves an outline of `outline` pixels outside the
    // letter.
    cairo_set_line_width(cr, outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    // The gradient runs from about cap height (three quarters of the size above the baseline) down
    // to the baseline. This shades the letters top to bottom.
    linear(cr, 0, baseline - size * 0.75, 0, baseline, top, bottom);
    cairo_fill(cr);
}

// The cell's column is the character code to draw.
void paintGlyph(cairo_t* cr, const Cell& c) {
    int code = c.column;
    // Code 0 draws a small rounded box in place of a character.
    if (code == 0) {
        roundRect(cr, 5, 2, 8, 9, 1);
        setColour(cr, ICE);
        fillOutline(cr, INK, 1.5);
        return;
    }
    // Space, control codes and DEL are left as empty, transparent cells.
    if (code <= 32 || code == 127) return;
    char s[2] = {static_cast<char>(code), 0};
    // Text advances a whole 18-pixel cell per character: glyphs are drawn wide to fill it, so words
    // and numbers read as words rather than spaced letters. The widest ones are held inside the cell.
    constexpr double SIZE = 12, WIDEN = 1.65, MOST = 15.5;
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, SIZE);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s, &e);
    // The stretch is capped so the widened ink never passes 15.5 px. A 10 px glyph gets min(1.65,
    // 1.55) = 1.55 and ends up 15.5 px wide. A 3 px glyph gets the full 1.65, about 5 px. A glyph
    // with zero width would divide by zero, so it takes WIDEN.
    double widen = e.width > 0 ? std::min(WIDEN, MOST / e.width) : WIDEN;
    cairo_save(cr);
    // Moving to the cell centre before scaling means the glyph, centred at x = 0, widens evenly
    // about the middle of the cell. save and restore undo both transforms for the next cell.
    cairo_translate(cr, c.w / 2, 0);
    cairo_scale(cr, widen, 1);
    glyphText(cr, s, 0, 11, SIZE, WHITE, ICE, 1.1);
    cairo_restore(cr);
}

// These arrays are indexed by the colour taken from the cell's column, so that value must be 0 to
// 2. Each colour pairs a top shade with a bottom shade.
const RGB DIGIT_TOP[3] = {hex(0xffffff), hex(0xfff6a0), hex(0xffb0a0)};
const RGB DIGIT_LOW[3] = {hex(0xa8d8ff), hex(0xffb020), hex(0xff3030)};

void paintDigit(cairo_t* cr, const Cell& c, bool big, bool times) {
    int colour = times ? c.column : c.column;
    // The row is the digit. '0' + digit gives one character only for rows 0 to 9.
    int digit = c.row;
    std::string s = times ? "x" : std::string(1, static_cast<char>('0' + digit));
    // Sizes and baselines are hand-set per kind. A big digit is 23 px on baseline 21, and a big
    // "x" is 19 px on baseline 18.
    double size = big ? (times ? 19 : 23) : (times ? 13 : 15.5);
    double baseline = big ? (times ? 18 : 21) : (times ? 12.5 : 14.5);
    glyphText(cr, s.c_str(), c.w / 2, baseline, size, DIGIT_TOP[colour], DIGIT_LOW[colour], big ? 2 : 1.5);
}

// A plate whose words fill it: dark glass with a bright rim and gradient letters.
void wordPlate(cairo_t* cr, double w, double h, const char* words, RGB accent, double maxSize) {
    // The corner radius is 0.3 of the height, so a 30 px plate has 9 px corners.
    roundRect(cr, 1, 1, w - 2, h - 2, h * 0.3);
    linear(cr, 0, 0, 0, h, mix(PANEL, accent, 0.25), darken(PANEL, 0.4), 0.92, 0.92);
    fillOutline(cr, accent, 1.5);
    // A faint white band over the top 42% of the plate gives the glass its highlight.
    roundRect(cr, 3.5, 3.5, w - 7, h * 0.42, h * 0.2);
    setColour(cr, WHITE, 0.12);
    cairo_fill(cr);
    // The words are inset 0.35 h on each side. A 30 px plate leaves 10.5 px margins and a text box
    // w - 21 wide. boxText fits the words inside the box, up to maxSize.
    boxText(cr, words, h * 0.35, 2, w - h * 0.7, h - 4, WHITE, lighten(accent, 0.3), INK, maxSize);
}

void paintLabel(cairo_t* cr, const Cell& c) {
    // The label index is the variant plus the cell index, selecting one entry of LABELS.
    int i = c.variant() + c.index;
    // The results picture slot always shows entry 15, ENERGY BONUS, whatever the variant.
    if (c.cut.slot == Slot::resultsPicture) i = 15;
    // Entries 11 to 14 (ROCKET to DRILL) take partColour(0 to 3), the same order as the emblems in
    // partEmblem. GAME OVER is red, HALL OF FAME gold and the rest cyan.
    RGB accent = i >= 11 && i <= 14 ? partColour(i - 11) : (i == 3 ? hex(0xff4a4a) : i == 0 ? GOLD : CYAN);
    if (i == 0) {
        // A tag in the middle of its cell: the difficulty page draws it just below a difficulty
        // plate and left of the best score, and must touch neither.
        cairo_translate(cr, 35, 6);
        // The plate is a fixed 130 px wide, shifted 35 px right and 6 px down. Its height is c.h -
        // 6 so that it ends at the cell's bottom edge.
        wordPlate(cr, 130, c.h - 6, LABELS[i], accent, 17);
        return;
    }
    // Labels 10 to 14 (NONE and the part names) are capped at 17 px so they match each other.
    // Other labels may grow to 24 px.
    wordPlate(cr, c.w, c.h, LABELS[i], accent, i >= 10 && i <= 14 ? 17 : 24);
}

void paintMenuItem(cairo_t* cr, const Cell& c) {
    wordPlate(cr, c.w, c.h, MENU_ITEMS[c.index], CYAN, 22);
}

void paintMenuPlate(cairo_t* cr, const Cell& c) {
    constexpr const char* words[3] = {"NOW LOADING", "SELECT DIFFICULTY", "PRACTICE"};
    // The variant (0 to 2) picks both the word and the colour. Only NOW LOADING is gold.
    wordPlate(cr, c.w, c.h, words[c.variant()], c.variant() == 0 ? GOLD : CYAN, 26);
}

void paintDifficulty(cairo_t* cr, const Cell& c) {
    // The colour index is also the rank: 0 to 3, from easiest to hardest.
    static const RGB colours[4] = {hex(0x55e07a), hex(0x4fc3ff), hex(0xffa23a), hex(0xff4a6a)};
    RGB accent = colours[c.index];
    roundRect(cr, 1, 1, c.w - 2, c.h - 2, 8);
    linear(cr, 0, 0, c.w, 0, mix(PANEL, accent, 0.45), darken(PANEL, 0.5), 0.95, 0.6);
    fillOutline(cr, accent, 1.5);
    // The plate draws index + 1 chevrons, 11 px apart. Index 3 draws four, starting at x = 10, 21,
    // 32 and 43, each 11 px wide. The last ends at 54, clear of the rank text that starts at x =
    // 60.
    for (int k = 0; k <= c.index; ++k) {
        double x = 10 + k * 11;
        polygon(cr, {{x, 6}, {x + 7, c.h / 2}, {x, c.h - 6}, {x + 4, c.h - 6}, {x + 11, c.h / 2}, {x + 4, 6}});
        setColour(cr, lighten(accent, 0.3));
        cairo_fill(cr);
    }
    boxText(cr, RANKS[c.index], 60, 3, c.w - 70, c.h - 6, WHITE, lighten(accent, 0.4), INK, 20);
}

void paintStageWord(cairo_t* cr, const Cell& c, const char* words) {
    // The glow is centred on the cell and reaches past its width, so the word sits on a soft blue
    // haze.
    glow(cr, c.w / 2, c.h / 2, c.w * 0.55, hex(0x3a7bff), 0.25);
    boxText(cr, words, 2, 1, c.w - 4, c.h - 2, WHITE, hex(0x7fc8ff), INK, 40);
}

// The stage sign's digit is drawn 64 px into this picture, over its whole height: the word sits
// left of that slot and a trailing stroke fills the right.
void paintNumberedStageWord(cairo_t* cr, const Cell& c) {
    // The span 64 to 94 is left empty. paintStageDigit's number is drawn there separately, and the
    // glow is centred on that span.
    constexpr double slotLeft = 64, slotRight = 94;
    glow(cr, (slotLeft + slotRight) / 2, c.h / 2, c.h * 0.7, hex(0x3a7bff), 0.3);
    boxText(cr, "STAGE", 0, 6, slotLeft - 2, c.h - 12, WHITE, hex(0x7fc8ff), INK, 24);
    // The trailing stroke starts 4 px right of the slot and fades from 0.9 opacity to clear at the
    // cell's right edge. The pattern is destroyed once the fill has used it.
    cairo_pattern_t* stroke = cairo_pattern_create_linear(slotRight + 4, 0, c.w, 0);
    cairo_pattern_add_color_stop_rgba(stroke, 0, 0.5, 0.78, 1.0, 0.9);
    cairo_pattern_add_color_stop_rgba(stroke, 1, 0.5, 0.78, 1.0, 0.0);
    cairo_set_source(cr, stroke);
    cairo_rectangle(cr, slotRight + 4, c.h / 2 - 2, c.w - slotRight - 6, 4);
    cairo_fill(cr);
    cairo_pattern_destroy(stroke);
}

void paintStageDigit(cairo_t* cr, const Cell& c) {
    // Index 0 draws "1", so stage numbers count from one.
    char s[2] = {static_cast<char>('1' + c.index), 0};
    boxText(cr, s, 0, 0, c.w, c.h, hex(0xfff3b0), AMBER, INK, 38);
}

void paintSubtitle(cairo_t* cr, const Cell& c) {
    // The column is the stage number. It picks the stage's palette and its title and tagline from
    // stageArt.
    int stage = c.column;
    const Palette& p = stagePalette(stage);
    RGB accent = lighten(p.glow, 0.2);
    // The gradient is clear at both ends and 0.9 opaque in the middle. It is used for two 2 px
    // rules, one at y = 12 and one 14 px above the bottom, which frame the title.
    cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, c.w, 0);
    cairo_pattern_add_color_stop_rgba(band, 0, accent.r, accent.g, accent.b, 0);
    cairo_pattern_add_color_stop_rgba(band, 0.5, accent.r, accent.g, accent.b, 0.9);
    cairo_pattern_add_color_stop_rgba(band, 1, accent.r, accent.g, accent.b, 0);
    cairo_set_source(cr, band);
    cairo_rectangle(cr, 0, 12, c.w, 2);
    cairo_rectangle(cr, 0, c.h - 14, c.w, 2);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    // The title box spans x = 40 to w - 40 and y = 18 to 70. The tagline below it is fitted to w -
    // 120 px and at most 17 px, on baseline 88.
    boxText(cr, stageArt(stage).title, 40, 18, c.w - 80, 52, WHITE, accent, INK, 48);
    double size = fitSize(cr, stageArt(stage).tagline, c.w - 120, 20, 17, false);
    outlinedText(cr, stageArt(stage).tagline, c.w / 2, 88, size, ICE, INK, 1.5, 1, false);
}

void paintLoadingWords(cairo_t* cr, const Cell& c) {
    int v = c.variant() + c.index;
    // The startup loading picture uses only two fixed words chosen by index, and ignores the
    // tables.
    if (c.cut.slot == Slot::startupLoading) {
        boxText(cr, c.index == 0 ? "ZEPHRONAX" : "LOADING...", 6, 8, c.w - 12, c.h - 16, WHITE,
                c.index == 0 ? hex(0x7fc8ff) : GOLD, INK, 40);
        return;
    }
    // Entry 5 is the final stage's loading screen, which draws its words in red instead of gold.
    bool last = v == 5;
    // When there is a tip, the words take the top 62% of the cell and the tip gets the rest. With
    // h = 60 the split is 37.2: the words box is 35.2 px high and the tip is fitted into 22.8 px
    // on baseline 56.
    double split = LOADING_TIPS[v][0] ? c.h * 0.62 : c.h;
    boxText(cr, LOADING_WORDS[v], 4, 2, c.w - 8, split - 2, WHITE, last ? hex(0xff8080) : GOLD, INK, 34);
    if (LOADING_TIPS[v][0]) {
        double size = fitSize(cr, LOADING_TIPS[v], c.w - 16, c.h - split, 15, false);
        outlinedText(cr, LOADING_TIPS[v], c.w / 2, c.h - 4, size, ICE, INK, 1.5, 1, false);
    }
}

void paintPartNamePlate(cairo_t* cr, const Cell& c) {
    RGB part = partColour(c.index);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, c.w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, part.r, part.g, part.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.2, part.r, part.g, part.b, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 0.8, part.r, part.g, part.b, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, part.r, part.g, part.b, 0);
    cairo_set_source(cr, p);
    // This draws a parallelogram slanted 12 px. Its gradient is clear at both ends and 0.85 opaque
    // over the middle 60%.
    polygon(cr, {{14, 2}, {c.w - 2, 2}, {c.w - 14, c.h - 2}, {2, c.h - 2}});
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The part's name from PART_NAMES followed by " PART". The index must be a valid part, the
    // same index that partColour takes.
    std::string words = std::string(PART_NAMES[c.index]) + " PART";
    boxText(cr, words.c_str(), 24, 2, c.w - 48, c.h - 4, WHITE, lighten(part, 0.6), INK, 26);
}

void paintNamePlate(cairo_t* cr, const Cell& c) {
    // Index 0 takes a fixed blue. Later indices take the colour of part index - 1, so the name
    // list runs one ahead of the parts.
    RGB accent = c.index == 0 ? hex(0x4fa8ff) : partColour(c.index - 1);
    plate(cr, 0, 0, c.w, c.h, mix(PANEL, accent, 0.35), lighten(accent, 0.4), 10);
    boxText(cr, CHARACTER_NAMES[c.index], 12, 3, c.w - 24, c.h - 6, WHITE, lighten(accent, 0.5), INK, 28);
}

void paintSignFrame(cairo_t* cr, const Cell& c) {
    roundRect(cr, 1.5, 1.5, c.w - 3, c.h - 3, 6);
    setColour(cr, hex(0x06101f), 0.78);
    // fill_preserve keeps the rounded path so the gradient rim below is stroked on the same
    // outline.
    cairo_fill_preserve(cr);
    linear(cr, 0, 0, c.w, c.h, CYAN, hex(0x2a60ff));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (int k = 0; k < 4; ++k) {
        // k % 2 picks the right side and k / 2 picks the bottom. k = 0 to 3 gives the top-left,
        // top-right, bottom-left and bottom-right 6 px squares, filled together.
        double x = k % 2 ? c.w - 9 : 3, y = k / 2 ? c.h - 9 : 3;
        cairo_rectangle(cr, x, y, 6, 6);
    }
    setColour(cr, CYAN);
    cairo_fill(cr);
}

void paintSignMessage(cairo_t* cr, const Cell& c) {
    // Variants 5 to 10 map to messages 0 to 5. The clamp makes lower variants show the first
    // message and higher ones the last.
    const Message& m = SIGN_MESSAGES[std::clamp(c.variant() - 5, 0, 5)];
    paragraph(cr, m.lines, 3, 6, 3, c.w - 10, c.h - 6, hex(0xe8fbff), INK, 14);
}

void hazardStripes(cairo_t* cr, double x, double y, double w, double h, RGB a, RGB b) {
    cairo_save(cr);
    // Clipping to the box lets the stripes start before its left edge and run past its right
    // without spilling outside.
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    setColour(cr, a);
    cairo_paint(cr);
    setColour(cr, b);
    // Each stripe is a parallelogram h wide, repeating every 2h and leaning right. Starting at x -
    // h fills the left corner. With h = 9, stripes begin every 18 px.
    for (double s = x - h; s < x + w + h; s += 2 * h) polygon(cr, {{s, y + h}, {s + h, y}, {s + 2 * h, y}, {s + h, y + h}});
    cairo_fill(cr);
    cairo_restore(cr);
}

void paintWarning(cairo_t* cr, const Cell& c) {
    // There are two 9 px hazard bands, at the top and the bottom. The dark red middle band spans y
    // = 12 to h - 12 and holds the word.
    hazardStripes(cr, 2, 2, c.w - 4, 9, hex(0xffd000), INK);
    hazardStripes(cr, 2, c.h - 11, c.w - 4, 9, hex(0xffd000), INK);
    cairo_rectangle(cr, 2, 12, c.w - 4, c.h - 24);
    setColour(cr, hex(0x300008), 0.75);
    cairo_fill(cr);
    glow(cr, c.w / 2, c.h / 2, c.w * 0.45, hex(0xff2030), 0.45);
    boxText(cr, "WARNING", 8, 13, c.w - 16, c.h - 26, hex(0xffe0e0), hex(0xff2a2a), INK, 40);
}

void paintArrow(cairo_t* cr, const Cell& c) {
    double h = c.h, cy = h / 2;
    // The arrow points left: its head spans from x = 2 to 0.6 h, and a 12 px shaft runs to 0.55 w.
    // The right 40% of the cell is left for the "!!".
    polygon(cr, {{2, cy}, {h * 0.6, 2}, {h * 0.6, cy - 6}, {c.w * 0.55, cy - 6}, {c.w * 0.55, cy + 6}, {h * 0.6, cy + 6},
                 {h * 0.6, h - 2}});
    linear(cr, 0, 0, c.w * 0.55, 0, hex(0xffffff), hex(0xff3040));
    fillOutline(cr, INK, 2);
    boxText(cr, "!!", c.w * 0.58, 2, c.w * 0.4, h - 4, hex(0xfff0a0), hex(0xff4020), INK, 28);
}

void hudPanel(cairo_t* cr, double w, double h) {
    roundRect(cr, 0.5, 0.5, w - 1, h - 1, 5);
    linear(cr, 0, 0, 0, h, hex(0x2a3f66), hex(0x0d1528), 0.88, 0.88);
    fillOutline(cr, hex(0x7fb8ff), 1);
}

// A dark well with a thin border, into which the game draws a gauge or an icon. Coordinates are
// corner to corner, not width and height.
void slot(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    setColour(cr, hex(0x02050c), 0.9);
    cairo_fill_preserve(cr);
    setColour(cr, hex(0x456a9a));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Positions here are fixed pixels and do not scale with the cell. The energy slot, for example,
// reaches x = 115, so each cell must be at least that large. Roles other than the four HUD pieces
// draw nothing.
void paintHud(cairo_t* cr, const Cell& c) {
    switch (c.role()) {
        case Role::hudEnergyPlate:
            hudPanel(cr, c.w, c.h);
            boxText(cr, "EN", 2, 6, 20, 17, WHITE, ICE, INK, 13);
            slot(cr, 23, 7, 115, 22);
            break;
        case Role::hudChargePlate:
            hudPanel(cr, c.w, c.h);
            outlinedText(cr, "CHARGE", 6, 11, 9.5, GOLD, INK, 1.2, 0);
            slot(cr, 2.5, 13.5, 155.5, 26.5);
            break;
        case Role::hudPartPlate:
            hudPanel(cr, c.w, c.h);
            slot(cr, 27, 7, 65, 22);
            break;
        case Role::bossBarFrame:
            // The boss bar's frame starts 11 px down, leaving the top strip of the cell empty.
            roundRect(cr, 0.5, 11, c.w - 1, c.h - 11.5, 4);
            linear(cr, 0, 11, 0, c.h, hex(0x662030), hex(0x200810), 0.9, 0.9);
            fillOutline(cr, hex(0xff7080), 1.2);
            slot(cr, 3, 13, 95, 28);
            break;
        default: break;
    }
}

// Small emblems of the four parts, shared by the HUD icons and the carriers.
void partEmblem(cairo_t* cr, int part, double cx, double cy, double r) {
    RGB col = partColour(part);
    // save and translate centre the emblem on (cx, cy), so every shape below is laid out in
    // multiples of the radius r.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    linear(cr, 0, -r, 0, r, lighten(col, 0.35), darken(col, 0.35));
    fillOutline(cr, INK, 1.5);
    setColour(cr, WHITE);
    // Parts 0 to 2 leave their last white shape as the current path for the single fill at the
    // end. Any other value draws the drill.
    switch (part) {
        case 0:  // rocket
            polygon(cr, {{-r * 0.55, r * 0.25}, {r * 0.2, -r * 0.55}, {r * 0.55, -r * 0.2}, {-r * 0.25, r * 0.55}});
            cairo_fill(cr);
            polygon(cr, {{-r * 0.6, r * 0.6}, {-r * 0.35, r * 0.15}, {-r * 0.15, r * 0.35}});
            break;
        case 1:  // needle
            for (int k = -1; k <= 1; ++k) cairo_rectangle(cr, -r * 0.6, k * r * 0.35 - 1, r * 1.2, 2);
            cairo_fill(cr);
            polygon(cr, {{r * 0.6, -r * 0.5}, {r * 0.8, 0}, {r * 0.6, r * 0.5}});
            break;
        case 2:  // thunder
            polygon(cr, {{r * 0.15, -r * 0.75}, {-r * 0.45, r * 0.1}, {-r * 0.05, r * 0.1}, {-r * 0.2, r * 0.75},
                         {r * 0.45, -r * 0.15}, {r * 0.05, -r * 0.15}});
            break;
        default:  // drill
            polygon(cr, {{-r * 0.55, -r * 0.45}, {r * 0.7, 0}, {-r * 0.55, r * 0.45}});
            cairo_fill(cr);
            setColour(cr, darken(col, 0.5));
            for (int k = 0; k < 3; ++k) {
                cairo_move_to(cr, -r * 0.4 + k * r * 0.35, -r * 0.35 + k * r * 0.1);
                cairo_line_to(cr, -r * 0.25 + k * r * 0.35, r * 0.35 - k * r * 0.1);
            }
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            // The drill strokes its grooves and returns early, so it must restore the context
            // itself. Otherwise the translate would leak into the caller.
            cairo_restore(cr);
            return;
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

// The emblem sits 12 px in from the left edge with a radius of 10.5, so it fills a cell about 24
// px high.
void paintPartIcon(cairo_t* cr, const Cell& c) { partEmblem(cr, c.index, 12, c.h / 2, 10.5); }

void paintBombIcon(cairo_t* cr, const Cell& c) {
    // Index 0 is the ready bomb, with glow, gradient, fuse spark and shine. Any other index draws
    // a dull grey, empty one.
    bool ready = c.index == 0;
    double cx = c.w / 2, cy = c.h / 2 + 2;
    if (ready) glow(cr, cx, cy, 14, hex(0xff6a30), 0.7);
    cairo_arc(cr, cx, cy, 9, 0, 2 * M_PI);
    if (ready) linear(cr, 0, cy - 9, 0, cy + 9, hex(0xff9a6a), hex(0x8a1010));
    else setColour(cr, hex(0x303848), 0.8);
    fillOutline(cr, ready ? INK : hex(0x6a7890), 1.5);
    cairo_rectangle(cr, cx - 3, cy - 13, 6, 4);
    setColour(cr, ready ? hex(0xd0d8e0) : hex(0x505868));
    cairo_fill(cr);
    if (ready) {
        glow(cr, cx + 5, cy - 14, 5, GOLD, 1);
        ellipse(cr, cx - 3, cy - 3, 3, 2);
        setColour(cr, WHITE, 0.7);
        cairo_fill(cr);
    }
}

void paintResultsPlate(cairo_t* cr, const Cell& c) {
    roundRect(cr, 2, 2, c.w - 4, c.h - 4, 14);
    linear(cr, 0, 0, 0, c.h, hex(0x14284a), hex(0x060c18), 0.85, 0.85);
    fillOutline(cr, hex(0x6fb0ff), 2);
    // The header band above the first line of the tally, with a marker for each stage.
    roundRect(cr, 10, 8, c.w - 20, 24, 8);
    linear(cr, 10, 0, c.w - 10, 0, hex(0x2a5ab0), hex(0x0c1a36), 0.9, 0.3);
    cairo_fill(cr);
    outlinedText(cr, "MISSION REPORT", 24, 26, 15, ICE, INK, 1.5);
    // The six stage markers are right-aligned at 22 px steps: k = 5 sits at w - 40 and k = 0 at w
    // - 150. Their opacity rises from 0.35 to 0.85 along the row.
    for (int k = 0; k < 6; ++k) {
        const double x = c.w - 40 - 22 * (5 - k), y = 20;
        polygon(cr, {{x, y - 7}, {x + 7, y}, {x, y + 7}, {x - 7, y}});
        setColour(cr, CYAN, 0.35 + 0.1 * k);
        fillOutline(cr, INK, 1);
    }
    // Faint rules at fixed heights separate the sections of the tally, so this plate's layout
    // assumes a cell at least 351 px tall.
    for (double y : {62.0, 164.0, 230.0, 290.0, 350.0}) {
        cairo_rectangle(cr, 16, y, c.w - 32, 1);
        setColour(cr, hex(0x6fb0ff), 0.35);
        cairo_fill(cr);
    }
}

void paintTitleStrip(cairo_t* cr, const Cell& c) {
    double size = fitSize(cr, "(C) 2026 THE ZEPHRONAX TEAM", c.w - 4, c.h - 6, 13, false);
    outlinedText(cr, "(C) 2026 THE ZEPHRONAX TEAM", c.w / 2, c.h - 6, size, ICE, INK, 1.2, 1, false);
}

void paintCreditLine(cairo_t* cr, const Cell& c) {
    // Each credit row holds a heading and a name. Index 0 is the title row.
    const char* const* line = CREDITS[c.index];
    // A dark band fading at both ends keeps the words readable over any background.
    cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, c.w, 0);
    cairo_pattern_add_color_stop_rgba(band, 0, 0, 0, 0.05, 0);
    cairo_pattern_add_color_stop_rgba(band, 0.2, 0, 0, 0.05, 0.55);
    cairo_pattern_add_color_stop_rgba(band, 0.8, 0, 0, 0.05, 0.55);
    cairo_pattern_add_color_stop_rgba(band, 1, 0, 0, 0.05, 0);
    cairo_set_source(cr, band);
    cairo_paint(cr);
    cairo_pattern_destroy(band);
    if (c.index == 0) {
        // The title row uses only its first string and keeps 120 px clear on both sides.
        boxText(cr, line[0], 120, 2, c.w - 240, c.h - 4, WHITE, hex(0x7fc8ff), INK, 46);
        return;
    }
    // The other rows draw a gold heading on baseline 22 and a white name on baseline 46, each
    // shrunk to fit w - 40 px.
    double size = fitSize(cr, line[0], c.w - 40, 22, 20);
    outlinedText(cr, line[0], c.w / 2, 22, size, GOLD, INK, 2, 1);
    size = fitSize(cr, line[1], c.w - 40, 20, 18, false);
    outlinedText(cr, line[1], c.w / 2, 46, size, WHITE, INK, 2, 1, false);
}

}  // namespace

// Routes each role to its painter. The four HUD roles share paintHud, and any role not listed gets
// paintStandIn.
void paintText(cairo_t* cr, const Cell& c) {
    switch (c.role()) {
        case Role::glyph: paintGlyph(cr, c); break;
        case Role::bigDigit: paintDigit(cr, c, true, false); break;
        case Role::smallDigit: paintDigit(cr, c, false, false); break;
        case Role::bigTimes: paintDigit(cr, c, true, true); break;
        case Role::smallTimes: paintDigit(cr, c, false, true); break;
        case Role::labelPlate: paintLabel(cr, c); break;
        case Role::menuItem: paintMenuItem(cr, c); break;
        case Role::menuPlate: paintMenuPlate(cr, c); break;
        case Role::difficultyPlate: paintDifficulty(cr, c); break;
        case Role::stageWord: paintNumberedStageWord(cr, c); break;
        case Role::lastStageWord: paintStageWord(cr, c, "FINAL STAGE"); break;
        case Role::stageDigit: paintStageDigit(cr, c); break;
        case Role::subtitle: paintSubtitle(cr, c); break;
        case Role::loadingWords: paintLoadingWords(cr, c); break;
        case Role::partNamePlate: paintPartNamePlate(cr, c); break;
        case Role::namePlate: paintNamePlate(cr, c); break;
        case Role::signFrame: paintSignFrame(cr, c); break;
        case Role::signMessage: paintSignMessage(cr, c); break;
        case Role::signWarning: paintWarning(cr, c); break;
        case Role::signArrow: paintArrow(cr, c); break;
        case Role::hudEnergyPlate: case Role::hudChargePlate: case Role::hudPartPlate: case Role::bossBarFrame:
            paintHud(cr, c);
            break;
        case Role::partIcon: paintPartIcon(cr, c); break;
        case Role::bombIcon: paintBombIcon(cr, c); break;
        case Role::resultsPlate: paintResultsPlate(cr, c); break;
        case Role::titleStrip: paintTitleStrip(cr, c); break;
        case Role::creditLine: paintCreditLine(cr, c); break;
        default: paintStandIn(cr, c); break;
    }
}

// Exposes the emblem outside this file, for example to the carrier art, with the same centre and
// radius arguments.
void drawPartEmblem(cairo_t* cr, int part, double cx, double cy, double r) { partEmblem(cr, part, cx, cy, r); }

}  // namespace zx::art
