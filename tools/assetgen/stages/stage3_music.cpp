// Stage 3's music: the desert ruins.
#include "instruments.h"
#include "stages/stage_assets.h"

namespace zx::assetgen::stage3 {

// Builds this stage's Song in four sections: a four-bar intro on the riff, the eight-bar main
// tune, a second eight-bar tune with a bass line instead of the riff, and the main tune again over
// busier hand drums with a tom fill.
Song theme() {  // desert ruins: old, hot and mysterious
    // There is no .lead2, and .padLow and .arpLow are both 52. The fields still follow the order
    // in which Song declares them.
    Song s{.file = "stage3.ogg", .bpm = 116, .lead = reedLead, .bass = stringBass, .pad = choir, .arp = pluck,
           .padLow = 52, .arpLow = 52, .roomSize = 0.85, .seed = 13};
    // Shared by every section except the third, which plays its .bass pattern instead.
    const char* riff = "o2 l8 e. e16 f e g+ f e d";
    // Eight '|'-separated bars, used by both the second and the fourth sections.
    const char* a = "o5 e4. f8 g+4 f8 e8 | f4 a4 g+8 f8 e4 | e2^8 d8 e8 f8 | a4. g+8 f4 d4 |"
                    " a4. g+8 a4 o6 c4 | o5 b4. a8 g4 b4 | a4 g8 f8 e4 f4 | e2. r4";
    s.sections = {
        {.bars = 4, .chords = "E | F | E | Dm E", .riff = riff, .arp = "0.1.2.1.0.1.2.3.", .drums = &handDrums,
         .pad = true},
        {.bars = 8, .chords = "E | F | E | Dm | Am | G | F | E", .lead = a, .riff = riff, .arp = "0.1.2.1.0.1.2.3.",
         .drums = &handDrums, .pad = true, .crash = true},
        {.bars = 8, .chords = "Am | G | F | E | Am | G | F | E",
         .lead = "o6 c4. o5 b8 a4 e4 | d4 g4 b4 a8 g8 | a4. g8 f4 c4 | e4 f8 g+8 b4 g+4 |"
                 " o6 e2 d8 c8 o5 b4 | o6 d4. c8 o5 b4 g4 | a4 b8 a8 g+4 f4 | e1",
         .bass = "r--r--r-r--r-f-o", .arp = "0120312031203120", .drums = &handDrumsBusy, .fill = &tomFill,
         .pad = true},
        {.bars = 8, .chords = "E | F | E | Dm | Am | G | F | E", .lead = a, .riff = riff, .arp = "0.1.2.1.0.1.2.3.",
         .drums = &handDrumsBusy, .fill = &tomFill, .pad = true, .crash = true},
    };
    return s;
}

}  // namespace zx::assetgen::stage3
