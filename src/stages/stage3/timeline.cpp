// Stage 3, the desert ruins: the whole timeline.
//
// Kinds used (record kinds as in stage/timeline.h):
//   enemies   1, 4  turret gunships from the right (4 dives toward the ship from its own edge)
//             5     weaving fighter; param 512 weaves one way, 0 the other
//             6     fighter that curves from its edge toward the middle
//             8     raider that crosses in legs and drops missiles; param is its heading
//             9     carrier drop point; param 100 and 101 the parts on offer, 102 the first again
//             13    rock rider: rises from the sand to its band (param) and throws rocks
//             15    light turret ship
//             16    cannon ship: holds its lane (gate 1 above, 2 in the middle, 3 below) while it lives
//             19    swoop stream: param 0 four fighters at a time, 1 one at a time
//   boss list 5     the mid-boss, which holds the timeline while it lives
//             8     tank: holds gate 4 while it lives
//             9     walker that strides in, stands and lobs shells
//             20    rubble generator
//             1     the boss
//   signs     2, 3 portraits, 4 the message window, 6 and 7 messages, 8 the warning
#include "stages/stage3/stage3.h"

namespace zx::stage3 {

constexpr TimelineRow TIMELINE{{
    // Opening: turning fighters peel off the top and bottom edges toward the middle.
    {106, 380, -170, 512, 90},
    {106, 380, -170, 512, 92},
    {106, 380, 170, 512, 97},
    {106, 380, 170, 512, 99},
    // The first cannon ship takes the middle lane; the fighter behind it flies only once it is down.
    {116, 380, 0, 512, 104},
    {105, 380, -150, 0, 107},
    {105, 380, 150, 512, 107},
    {2105, 380, 0, 512, 114},
    // Turret gunships, then the carriers from the left with the parts on offer.
    {101, 380, -110, 512, 117},
    {101, 380, 110, 512, 117},
    {109, -380, -100, 100, 122},
    {109, -380, 100, 101, 122},
    // Swoop streams from the edges, and gunships that dive from them.
    {119, 380, -200, 1, 126},
    {119, 380, 200, 1, 131},
    {104, 380, -200, 512, 136},
    {104, 380, 200, 512, 136},
    // Raiders cross in legs, dropping missiles; light turret ships hold the middle.
    {108, 380, -120, 512, 140},
    {108, 380, 120, 512, 143},
    {115, 380, -60, 512, 146},
    {115, 380, 60, 512, 146},
    // A cannon ship holds the top lane: the upper wave behind it flies only once it is down.
    {116, 380, -150, 512, 150},
    {105, 380, 150, 512, 153},
    {1105, 380, -150, 0, 155},
    {1105, 380, -190, 0, 157},
    {1106, 380, -200, 512, 159},
    {1106, 380, -200, 512, 161},
    {108, 380, 100, 512, 162},
    {119, 380, 200, 1, 163},
    // A cannon ship holds the bottom lane, with its own gated wave; the top lane is busy meanwhile.
    {116, 380, 150, 512, 167},
    {101, 380, -100, 512, 170},
    {3105, 380, 170, 512, 171},
    {3105, 380, 190, 512, 173},
    {115, 380, -40, 512, 175},
    {3108, 380, 150, 512, 177},
    {119, 380, -200, 0, 180},
    {108, 380, -60, 512, 183},
    {108, 380, 60, 512, 185},
    {101, 380, 0, 512, 189},
    // A cannon ship in the middle, light turret ships beside it.
    {116, 380, 0, 512, 193},
    {115, 380, -160, 512, 197},
    {115, 380, 160, 512, 197},
    {119, 380, 200, 1, 199},
    // A breath: the rock rider rises from the sand and throws rocks; a few fighters.
    {113, 340, 300, 140, 203},
    {105, 380, -160, 0, 208},
    {106, 380, -180, 512, 215},
    // Build to the peak before the mid-boss: streams, an upper cannon ship with its gated wave, raiders.
    {119, 380, -200, 1, 222},
    {119, 380, 200, 1, 224},
    {116, 380, -150, 512, 227},
    {108, 380, 140, 512, 230},
    {1108, 380, -150, 512, 233},
    {101, 380, 80, 512, 234},
    {1105, 380, -170, 0, 236},
    {1105, 380, -130, 0, 238},
    {104, 380, 200, 512, 240},
    {104, 380, -200, 512, 241},
    {119, 380, 200, 0, 244},
    {108, 380, -80, 512, 247},
    {108, 380, 80, 512, 249},
    // The ground comes alive: rolling rubble, walkers stride in and lob shells.
    {20, 350, 130, 0, 253},
    {9, 380, 130, 512, 256},
    {9, 420, 130, 512, 259},
    {9, 350, 130, 512, 262},
    {9, 400, 130, 512, 265},
    // Quiet before the mid-boss, which the commander announces.
    {100002, -100, -74, 0, 268},
    {100004, 5, -74, 0, 268},
    {100006, -64, -103, 0, 268},
    {9, 380, 130, 512, 271},
    {9, 420, 130, 512, 274},
    {9, 360, 130, 512, 277},
    // The mid-boss holds the timeline while it lives: until about 360 the records play only after a quick kill.
    {5, 380, 126, 512, 280},
    {105, 380, -150, 0, 300},
    {119, 380, -200, 1, 305},
    {101, 380, -120, 512, 309},
    {108, 380, -60, 512, 313},
    {108, 380, 60, 512, 315},
    // Tanks take the ground: the walkers behind them come only while no tank holds it.
    {8, 380, 107, 512, 320},
    {116, 380, -150, 512, 323},
    {4009, 400, 130, 512, 326},
    {1105, 380, -150, 0, 327},
    {4009, 380, 130, 512, 330},
    {1106, 380, -200, 512, 331},
    {4108, 380, 140, 512, 333},
    {4009, 420, 130, 512, 335},
    {119, 380, -200, 1, 337},
    {109, -380, 0, 102, 340},
    {4009, 360, 130, 512, 342},
    {101, 380, -120, 512, 344},
    {4009, 400, 130, 512, 346},
    {8, 380, 107, 512, 350},
    {4009, 380, 130, 512, 353},
    {108, 380, -80, 512, 355},
    {4009, 420, 130, 512, 357},
    {116, 380, 0, 512, 360},
    {4105, 380, 150, 512, 362},
    {4009, 350, 130, 512, 364},
    {115, 380, -150, 512, 367},
    {4009, 400, 130, 512, 369},
    {119, 380, -200, 0, 374},
    {4009, 380, 130, 512, 377},
    {8, 380, 107, 512, 380},
    {108, 380, -120, 512, 383},
    {4009, 420, 130, 512, 385},
    {4108, 380, 150, 512, 387},
    {101, 380, -60, 512, 390},
    {4009, 360, 130, 512, 392},
    {116, 380, 0, 512, 396},
    {4009, 400, 130, 512, 399},
    {108, 380, -150, 512, 402},
    {4106, 380, 180, 512, 404},
    {4009, 380, 130, 512, 407},
    {8, 380, 107, 512, 410},
    {119, 380, 200, 1, 413},
    {108, 380, -80, 512, 418},
    {4009, 350, 130, 512, 421},
    // The rise to the boss: the last cannon ships, streams and raiders from every side.
    {116, 380, -150, 512, 425},
    {4106, 380, 180, 512, 427},
    {108, 380, 60, 512, 428},
    {1105, 380, -150, 0, 430},
    {1105, 380, -190, 0, 432},
    {4009, 400, 130, 512, 434},
    {119, 380, -200, 1, 436},
    {8, 380, 107, 512, 440},
    {101, 380, -100, 512, 442},
    {108, 380, -40, 512, 444},
    {116, 380, 0, 512, 447},
    {4009, 380, 130, 512, 449},
    {115, 380, -120, 512, 454},
    {115, 380, 120, 512, 454},
    {108, 380, -100, 512, 456},
    {119, 380, 200, 1, 458},
    // The boss approaches: the warning and the commander's alarm; then the fortress comes down.
    {200000, 0, 0, 0, 470},
    {100003, -100, -74, 0, 470},
    {100004, 5, -74, 0, 470},
    {100007, -64, -103, 0, 470},
    {100008, -92, 130, 0, 480},
    {1, 280, -496, 512, 480},
}};

}  // namespace zx::stage3
