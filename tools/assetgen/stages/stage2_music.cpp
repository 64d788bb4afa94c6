// Stage 2's music: the open sky.
#include "instruments.h"
#include "stages/stage_assets.h"

namespace zx::assetgen::stage2 {

// Builds the stage's Song and returns it by value. It has five sections, played in order: a
// four-bar intro without a lead, the eight-bar main tune, an eight-bar second tune with a second
// lead line, the main tune again with .transpose = 2, and a four-bar close in half time.
Song theme() {  // open sky: soaring and free
    // Designated initializers have to follow the order in which Song declares its members, so a
    // new field must go in that order or the code will not compile. Members left out keep their
    // defaults.
    Song s{.file = "stage2.ogg", .bpm = 150, .lead = squareLead, .lead2 = bell, .bass = drivingBass, .pad = warmPad,
           .arp = pulseArp, .arpLow = 64, .delayBeats = 0.5, .seed = 12};
    // The main tune is shared by the second and fourth sections, so one edit changes both. Its
    // eight '|'-separated bars match their .bars = 8.
    const char* a = "o5 l8 c+ e a e4 c+ e4 | b4 g+ e4. b4 | a4 f+ c+4. a4 | f+2 e4 d4 |"
                    " c+ e a > c+4 < b a e | g+4. e b4 g+4 | a4 f+ a > d4 c+ < b | b2. r4";
    // Each chord list has one '|'-separated entry per bar, four or eight to match .bars. "Dmaj7 E"
    // puts two chords in one bar.
    s.sections = {
        {.bars = 4, .chords = "Amaj7 | E/G# | F#m7 | Dmaj7 E", .bass = "r-------r-------", .arp = "0123012301230123",
         .drums = &hatsOnly, .fill = &snareFill, .pad = true},
        {.bars = 8, .chords = "A | E/G# | F#m | D | A | E | D | E", .lead = a, .bass = "r--r--r-r--r--o-",
         .arp = "0123432101234321", .drums = &syncopated, .fill = &tomFill, .pad = true, .crash = true},
        {.bars = 8, .chords = "Bm7 | C#m7 | Dmaj7 | E | Bm7 | C#m7 | D | E",
         .lead = "o5 f+2 d4 o4 b4 | o5 g+2 e4 c+4 | a2 f+4 d4 | e4 g+8 b8 o6 e4. o5 b8 |"
                 " o6 d2. c+8 o5 b8 | o6 c+2. o5 b8 g+8 | a2 f+4 a4 | g+2 b2",
         .lead2 = "o6 l4 f+ d f+ a | g+ e g+ b | a f+ a o7 c+ | o6 b g+ e g+ | f+ d f+ a | g+ e c+ e | f+ d a f+ | e1",
         .bass = "r-r-r-r-r-r-r-r-", .arp = "0213021302130213", .drums = &drive16, .fill = &snareFill, .pad = true},
        {.bars = 8, .chords = "A | E/G# | F#m | D | A | E | D | E", .lead = a, .bass = "r--r--r-r--r--o-",
         .arp = "0123432101234321", .drums = &syncopated, .fill = &tomFill, .pad = true, .crash = true,
         .transpose = 2},
        {.bars = 4, .chords = "F#m | D | Bm | E", .lead = "o5 c+1 | d1 | d1 | e2. r4", .bass = "r-------r-------",
         .arp = "0.1.2.3.4.3.2.1.", .drums = &halfTime, .fill = &snareFill, .pad = true},
    };
    return s;
}

}  // namespace zx::assetgen::stage2
