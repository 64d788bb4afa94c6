// Stage 3, the desert ruins: the whole timeline. What the params say: a weaving fighter weaves one
// way with 512 and the other with 0; a raider crosses in legs on the heading of its param, dropping
// missiles; a carrier drop point offers the parts with 100 and 101, and the first again with 102; a
// swoop stream sends its fighters four at a time with 0, one at a time with 1; the rock rider rises
// from the sand to the band its param names. A cannon ship holds its lane while it lives (the upper
// lane closes gate 1, the middle gate 2, the lower gate 3), a tank holds the ground (gate 4), and the
// mid-boss holds the timeline.
#include "bosses/boss_kinds.h"
#include "effects/markers.h"
#include "enemies/enemy_kinds.h"
#include "stages/stage3/stage3.h"

namespace zx::stage3 {

constexpr TimelineRow TIMELINE{{
    // Opening: turning fighters peel off the top and bottom edges toward the middle.
    {ENEMY + TURNING_FIGHTER, 380, -170, 512, 90},
    {ENEMY + TURNING_FIGHTER, 380, -170, 512, 92},
    {ENEMY + TURNING_FIGHTER, 380, 170, 512, 97},
    {ENEMY + TURNING_FIGHTER, 380, 170, 512, 99},
    // The first cannon ship takes the middle lane; the fighter behind it flies only once it is down.
    {ENEMY + CANNON_SHIP, 380, 0, 512, 104},
    {ENEMY + WEAVING_FIGHTER, 380, -150, 0, 107},
    {ENEMY + WEAVING_FIGHTER, 380, 150, 512, 107},
    {GATE_2 + ENEMY + WEAVING_FIGHTER, 380, 0, 512, 114},
    // Turret gunships, then the carriers from the left with the parts on offer.
    {ENEMY + TURRET_GUNSHIP, 380, -110, 512, 117},
    {ENEMY + TURRET_GUNSHIP, 380, 110, 512, 117},
    {ENEMY + CARRIER_DROP, -380, -100, 100, 122},
    {ENEMY + CARRIER_DROP, -380, 100, 101, 122},
    // Swoop streams from the edges, and gunships that dive from them.
    {ENEMY + SWOOP_STREAM, 380, -200, 1, 126},
    {ENEMY + SWOOP_STREAM, 380, 200, 1, 131},
    {ENEMY + SWEEPING_GUNSHIP, 380, -200, 512, 136},
    {ENEMY + SWEEPING_GUNSHIP, 380, 200, 512, 136},
    // Raiders cross in legs, dropping missiles; light turret ships hold the middle.
    {ENEMY + RAIDER, 380, -120, 512, 140},
    {ENEMY + RAIDER, 380, 120, 512, 143},
    {ENEMY + LIGHT_TURRET_SHIP, 380, -60, 512, 146},
    {ENEMY + LIGHT_TURRET_SHIP, 380, 60, 512, 146},
    // A cannon ship holds the top lane: the upper wave behind it flies only once it is down.
    {ENEMY + CANNON_SHIP, 380, -150, 512, 150},
    {ENEMY + WEAVING_FIGHTER, 380, 150, 512, 153},
    {GATE_1 + ENEMY + WEAVING_FIGHTER, 380, -150, 0, 155},
    {GATE_1 + ENEMY + WEAVING_FIGHTER, 380, -190, 0, 157},
    {GATE_1 + ENEMY + TURNING_FIGHTER, 380, -200, 512, 159},
    {GATE_1 + ENEMY + TURNING_FIGHTER, 380, -200, 512, 161},
    {ENEMY + RAIDER, 380, 100, 512, 162},
    {ENEMY + SWOOP_STREAM, 380, 200, 1, 163},
    // A cannon ship holds the bottom lane, with its own gated wave; the top lane is busy meanwhile.
    {ENEMY + CANNON_SHIP, 380, 150, 512, 167},
    {ENEMY + TURRET_GUNSHIP, 380, -100, 512, 170},
    {GATE_3 + ENEMY + WEAVING_FIGHTER, 380, 170, 512, 171},
    {GATE_3 + ENEMY + WEAVING_FIGHTER, 380, 190, 512, 173},
    {ENEMY + LIGHT_TURRET_SHIP, 380, -40, 512, 175},
    {GATE_3 + ENEMY + RAIDER, 380, 150, 512, 177},
    {ENEMY + SWOOP_STREAM, 380, -200, 0, 180},
    {ENEMY + RAIDER, 380, -60, 512, 183},
    {ENEMY + RAIDER, 380, 60, 512, 185},
    {ENEMY + TURRET_GUNSHIP, 380, 0, 512, 189},
    // A cannon ship in the middle, light turret ships beside it.
    {ENEMY + CANNON_SHIP, 380, 0, 512, 193},
    {ENEMY + LIGHT_TURRET_SHIP, 380, -160, 512, 197},
    {ENEMY + LIGHT_TURRET_SHIP, 380, 160, 512, 197},
    {ENEMY + SWOOP_STREAM, 380, 200, 1, 199},
    // A breath: the rock rider rises from the sand and throws rocks; a few fighters.
    {ENEMY + ROCK_RIDER, 340, 300, 140, 203},
    {ENEMY + WEAVING_FIGHTER, 380, -160, 0, 208},
    {ENEMY + TURNING_FIGHTER, 380, -180, 512, 215},
    // Build to the peak before the mid-boss: streams, an upper cannon ship with its gated wave, raiders.
    {ENEMY + SWOOP_STREAM, 380, -200, 1, 222},
    {ENEMY + SWOOP_STREAM, 380, 200, 1, 224},
    {ENEMY + CANNON_SHIP, 380, -150, 512, 227},
    {ENEMY + RAIDER, 380, 140, 512, 230},
    {GATE_1 + ENEMY + RAIDER, 380, -150, 512, 233},
    {ENEMY + TURRET_GUNSHIP, 380, 80, 512, 234},
    {GATE_1 + ENEMY + WEAVING_FIGHTER, 380, -170, 0, 236},
    {GATE_1 + ENEMY + WEAVING_FIGHTER, 380, -130, 0, 238},
    {ENEMY + SWEEPING_GUNSHIP, 380, 200, 512, 240},
    {ENEMY + SWEEPING_GUNSHIP, 380, -200, 512, 241},
    {ENEMY + SWOOP_STREAM, 380, 200, 0, 244},
    {ENEMY + RAIDER, 380, -80, 512, 247},
    {ENEMY + RAIDER, 380, 80, 512, 249},
    // The ground comes alive: rolling rubble, walkers stride in and lob shells.
    {SCENERY_GENERATOR, 350, 130, 0, 253},
    {WALKER, 380, 130, 512, 256},
    {WALKER, 420, 130, 512, 259},
    {WALKER, 350, 130, 512, 262},
    {WALKER, 400, 130, 512, 265},
    // Quiet before the mid-boss, which the commander announces.
    {SIGN + COMMANDER_PORTRAIT, -100, -74, 0, 268},
    {SIGN + NAME_PLATE, 5, -74, 0, 268},
    {SIGN + ESCAPED_MESSAGE, -64, -103, 0, 268},
    {WALKER, 380, 130, 512, 271},
    {WALKER, 420, 130, 512, 274},
    {WALKER, 360, 130, 512, 277},
    // The mid-boss holds the timeline while it lives: until about 360 the records play only after a quick kill.
    {MID_BOSS, 380, 126, 512, 280},
    {ENEMY + WEAVING_FIGHTER, 380, -150, 0, 300},
    {ENEMY + SWOOP_STREAM, 380, -200, 1, 305},
    {ENEMY + TURRET_GUNSHIP, 380, -120, 512, 309},
    {ENEMY + RAIDER, 380, -60, 512, 313},
    {ENEMY + RAIDER, 380, 60, 512, 315},
    // Tanks take the ground: the walkers behind them come only while no tank holds it.
    {TANK, 380, 107, 512, 320},
    {ENEMY + CANNON_SHIP, 380, -150, 512, 323},
    {GATE_4 + WALKER, 400, 130, 512, 326},
    {GATE_1 + ENEMY + WEAVING_FIGHTER, 380, -150, 0, 327},
    {GATE_4 + WALKER, 380, 130, 512, 330},
    {GATE_1 + ENEMY + TURNING_FIGHTER, 380, -200, 512, 331},
    {GATE_4 + ENEMY + RAIDER, 380, 140, 512, 333},
    {GATE_4 + WALKER, 420, 130, 512, 335},
    {ENEMY + SWOOP_STREAM, 380, -200, 1, 337},
    {ENEMY + CARRIER_DROP, -380, 0, 102, 340},
    {GATE_4 + WALKER, 360, 130, 512, 342},
    {ENEMY + TURRET_GUNSHIP, 380, -120, 512, 344},
    {GATE_4 + WALKER, 400, 130, 512, 346},
    {TANK, 380, 107, 512, 350},
    {GATE_4 + WALKER, 380, 130, 512, 353},
    {ENEMY + RAIDER, 380, -80, 512, 355},
    {GATE_4 + WALKER, 420, 130, 512, 357},
    {ENEMY + CANNON_SHIP, 380, 0, 512, 360},
    {GATE_4 + ENEMY + WEAVING_FIGHTER, 380, 150, 512, 362},
    {GATE_4 + WALKER, 350, 130, 512, 364},
    {ENEMY + LIGHT_TURRET_SHIP, 380, -150, 512, 367},
    {GATE_4 + WALKER, 400, 130, 512, 369},
    {ENEMY + SWOOP_STREAM, 380, -200, 0, 374},
    {GATE_4 + WALKER, 380, 130, 512, 377},
    {TANK, 380, 107, 512, 380},
    {ENEMY + RAIDER, 380, -120, 512, 383},
    {GATE_4 + WALKER, 420, 130, 512, 385},
    {GATE_4 + ENEMY + RAIDER, 380, 150, 512, 387},
    {ENEMY + TURRET_GUNSHIP, 380, -60, 512, 390},
    {GATE_4 + WALKER, 360, 130, 512, 392},
    {ENEMY + CANNON_SHIP, 380, 0, 512, 396},
    {GATE_4 + WALKER, 400, 130, 512, 399},
    {ENEMY + RAIDER, 380, -150, 512, 402},
    {GATE_4 + ENEMY + TURNING_FIGHTER, 380, 180, 512, 404},
    {GATE_4 + WALKER, 380, 130, 512, 407},
    {TANK, 380, 107, 512, 410},
    {ENEMY + SWOOP_STREAM, 380, 200, 1, 413},
    {ENEMY + RAIDER, 380, -80, 512, 418},
    {GATE_4 + WALKER, 350, 130, 512, 421},
    // The rise to the boss: the last cannon ships, streams and raiders from every side.
    {ENEMY + CANNON_SHIP, 380, -150, 512, 425},
    {GATE_4 + ENEMY + TURNING_FIGHTER, 380, 180, 512, 427},
    {ENEMY + RAIDER, 380, 60, 512, 428},
    {GATE_1 + ENEMY + WEAVING_FIGHTER, 380, -150, 0, 430},
    {GATE_1 + ENEMY + WEAVING_FIGHTER, 380, -190, 0, 432},
    {GATE_4 + WALKER, 400, 130, 512, 434},
    {ENEMY + SWOOP_STREAM, 380, -200, 1, 436},
    {TANK, 380, 107, 512, 440},
    {ENEMY + TURRET_GUNSHIP, 380, -100, 512, 442},
    {ENEMY + RAIDER, 380, -40, 512, 444},
    {ENEMY + CANNON_SHIP, 380, 0, 512, 447},
    {GATE_4 + WALKER, 380, 130, 512, 449},
    {ENEMY + LIGHT_TURRET_SHIP, 380, -120, 512, 454},
    {ENEMY + LIGHT_TURRET_SHIP, 380, 120, 512, 454},
    {ENEMY + RAIDER, 380, -100, 512, 456},
    {ENEMY + SWOOP_STREAM, 380, 200, 1, 458},
    // The boss approaches: the warning and the commander's alarm; then the fortress comes down.
    {BOSS_APPROACH, 0, 0, 0, 470},
    {SIGN + OPERATOR_PORTRAIT, -100, -74, 0, 470},
    {SIGN + NAME_PLATE, 5, -74, 0, 470},
    {SIGN + BOSS_AHEAD_MESSAGE, -64, -103, 0, 470},
    {SIGN + WARNING_SIGN, -92, 130, 0, 480},
    {BOSS_BODY, 280, -496, 512, 480},
}};

}  // namespace zx::stage3
