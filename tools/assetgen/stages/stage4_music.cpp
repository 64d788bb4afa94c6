// Stage 4's music: the ocean fleet.
#include "instruments.h"
#include "stages/stage_assets.h"

namespace zx::assetgen::stage4 {

// Builds the stage's song in two steps: the fixed settings and voices first, then the sections,
// which are filled into the same object.
Song theme() {  // ocean fleet: grey steel, determined
    Song s{.file = "stage4.ogg", .bpm = 132, .lead = brassLead, .lead2 = strings, .bass = drivingBass,
           .pad = strings, .arp = sawArp, .kit = orchestraKit, .seed = 14};
    // The main eight-bar melody, one bar between each pair of bars: it matches the eight chords of
    // the second and fourth sections, which both play it.
    const char* a = "o5 d4. a8 a4 f8 d8 | e4. g8 g4 e8 c8 | d4 f4 b-4. a8 | a2 c+4 e4 |"
                    " f4. e8 d4 a4 | o6 c4. o5 b-8 a4 f4 | g4 b-4 a4 c+4 | d2. r4";
    // Five sections, each with as many chord entries as its bar count, so four bars take four
    // chords. The first carries no lead, and only the last drops the arpeggio and crash.
    s.sections = {
        {.bars = 4, .chords = "Dm | Bb | Gm | A", .bass = "r.r.r.r.r.r.r.r.", .drums = &march, .fill = &rollFill,
         .pad = true, .crash = true},
        {.bars = 8, .chords = "Dm | C | Bb | A | Dm | F | Gm A | Dm", .lead = a, .bass = "r.r.r.r.r.r.o.r.",
         .arp = "0.1.2.1.0.1.2.1.", .drums = &marchBeat, .fill = &snareFill, .pad = true, .crash = true},
        {.bars = 8, .chords = "Bb | F | C | Dm | Bb | F | Gm | A",
         .lead = "o5 f4. g8 f4 d4 | a4. b-8 a4 f4 | g4. a8 g4 e4 | f2 d4 a4 |"
                 " o6 d4. c8 o5 b-4 f4 | o6 c4. o5 b-8 a4 f4 | g4 b-4 o6 d4 c4 | o5 a2 o6 c+4 e4",
         .bass = "r-r-o-r-r-r-o-r-", .arp = "0123012301230123", .drums = &drive16, .fill = &tomFill, .pad = true,
         .crash = true},
        {.bars = 8, .chords = "Dm | C | Bb | A | Dm | F | Gm A | Dm", .lead = a,
         .lead2 = "o4 a1 | g1 | f1 | e1 | a1 | a1 | b-2 a2 | a1", .bass = "r.r.r.r.r.r.o.r.",
         .arp = "0123432101234321", .drums = &marchBeat, .fill = &rollFill, .pad = true, .crash = true},
        {.bars = 4, .chords = "Gm | Dm | Eb | A", .lead = "o5 b-2 g2 | a2 f2 | g2 e-2 | e1",
         .bass = "r-------r-------", .drums = &timpani, .fill = &rollFill, .pad = true},
    };
    // The song goes back with its sections filled in.
    return s;
}

}  // namespace zx::assetgen::stage4
