// The art families. Every painter draws one cell of the cut layout into a Cairo context whose
// origin is the cell's top-left corner and which is clipped to the cell (w x h).
//
// Orientation: enemies, bosses, attachments and the ship face LEFT in their cells (the game turns
// them by angle - 512); enemy bullets and player shots face RIGHT. Cells are drawn around their
// centre unless the game draws them from an offset (see the notes at each painter).
#pragma once

#include "gfx/layout.h"
#include "paint.h"

#include <cairo.h>

namespace zx::art {

struct Cell {
    const Cut& cut;
    int index;    // cell within the run, 0 .. cut.n - 1
    int row;      // the table row it fills
    int column;   // the table cell it fills
    int sheetX, sheetY;  // its top-left on the sheet
    double w, h;
    int stage;    // 1-6 for stage sets, 0 for start-up and scene pictures
    Role role() const { return cut.role; }
    int variant() const { return cut.variant; }
    Slot slot() const { return cut.slot; }
    uint64_t seed() const;  // stable per cell
};

using Painter = void (*)(cairo_t*, const Cell&);

// The names pictures print: the parts in weapon order, and the characters with the pilot first.
inline constexpr const char* PART_NAMES[4] = {"ROCKET", "NEEDLE", "THUNDER", "DRILL"};
inline constexpr const char* CHARACTER_NAMES[5] = {"KAI", "RUBY", "JADE", "VOLTA", "AMBER"};

// One painter per family file. Each dispatches on the cell's role.
void paintPlayer(cairo_t* cr, const Cell& c);      // art_player.cpp: ship, parts, shots, carriers, docking
void paintText(cairo_t* cr, const Cell& c);        // art_text.cpp: font, digits, plates, HUD, signs' words
void paintEnemy(cairo_t* cr, const Cell& c);       // art_enemies.cpp: enemies, bosses, attachments
void paintBullet(cairo_t* cr, const Cell& c);      // art_bullets.cpp: enemy bullets and muzzle flashes
void paintEffect(cairo_t* cr, const Cell& c);      // art_effects.cpp: explosions, sparks, smoke, debris
void paintBackground(cairo_t* cr, const Cell& c);  // art_backgrounds.cpp: far strips, near tiles, scenery
void paintScene(cairo_t* cr, const Cell& c);       // art_scenes.cpp: portraits, scene pictures, dialogue

// The family that paints a role.
Painter painterFor(Role role);
// Paints a cell: a cell of a stage's image set as that stage's art says, else by its role's family.
void paintCell(cairo_t* cr, const Cell& c);

// Shared pictures that several families draw.
void drawPartEmblem(cairo_t* cr, int part, double cx, double cy, double r);  // art_text.cpp
// The ship seen from the side, nose right, filling (0, 0, w, h); bank -2..2 tilts it, frame 0/1
// flickers the engine, fist false draws it without the rocket fist.
void drawShip(cairo_t* cr, double w, double h, int bank, int frame, bool fist);  // art_player.cpp

// An engine's flame pointing right from (x, y), len long and r high; flicker 0..1 over a run.
void exhaust(cairo_t* cr, double x, double y, double len, double r, RGB col, double flicker);  // art_enemies.cpp
// A round lamp with its glow, lit or dark.
void lamp(cairo_t* cr, double x, double y, double r, RGB col, bool on);  // art_enemies.cpp
// The cast (art_characters.cpp): who 0 is the pilot, 1-4 the part characters in weapon order, 5 the
// commander, 6 the operator.
enum class Face { calm, talk, smile, grin, shout, determined, smirk, closed, wink };
// Head and shoulders filling (0, 0, w, h), on a panel in the character's colour when asked.
void drawBust(cairo_t* cr, int who, double w, double h, Face face, bool backdrop);
// Standing in the character's own pose, feet on the bottom of the box (x, y, w, h).
void drawFigure(cairo_t* cr, int who, double x, double y, double w, double h);
// A part character flying, head first, along angle (radians from the +x axis), fitted into the
// box; frame 0 or 1.
void drawFlying(cairo_t* cr, int who, double x, double y, double w, double h, double angle, int frame);
// The pilot from the waist up, waving; frame 0 or 1.
void drawWaving(cairo_t* cr, double w, double h, int frame);

// The places of the scene pictures (art_vistas.cpp).
void paintStarfield(cairo_t* cr, double w, double h, uint64_t seed, RGB nebula, RGB nebula2);
// A globe lit from the screen direction (sunX, sunY); spin turns its lands.
void paintPlanet(cairo_t* cr, double cx, double cy, double r, double spin, double sunX, double sunY, uint32_t seed);
// damage 0 whole, 1 breaking up.
void paintFortress(cairo_t* cr, double cx, double cy, double r, double damage);
// One of the armada's cruisers, nose to the left, s pixels from nose to stern.
void paintCruiser(cairo_t* cr, double x, double y, double s);
void paintCloud(cairo_t* cr, double x, double y, double w, RGB lit, RGB shade, uint64_t seed);
// Sky, sun and sea filling (0, 0, w, h); horizon as a share of h; a headland with its lighthouse.
void paintDawnSea(cairo_t* cr, double w, double h, double horizon, double sunX, bool coast);
void paintCloudSea(cairo_t* cr, double w, double h, uint64_t seed);
void paintDesertDusk(cairo_t* cr, double w, double h, uint64_t seed);
void paintNightSky(cairo_t* cr, double w, double h, uint64_t seed);

// A simple stand-in for a role whose family has no art yet: a shaded plate with its name.
void paintStandIn(cairo_t* cr, const Cell& c);

}  // namespace zx::art
