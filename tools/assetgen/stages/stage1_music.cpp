// Stage 1's music: the coast at dawn.
#include "instruments.h"
#include "stages/stage_assets.h"

namespace zx::assetgen::stage1 {

// Five sections of 4, 8, 8, 8 and 4 bars, 32 bars in all. Each chord string has one '|'-separated
// entry per bar, so "G A" packs two chords into the fourth bar of the intro. The intro has no lead
// line and plays over hats only. The middle sections bring in the melody, with different drum
// patterns and fills, and the last section drops back to hats only.
Song theme() {  // coast at dawn: hopeful and bright
    Song s{.file = "stage1.ogg", .bpm = 140, .lead = brightLead, .bass = drivingBass, .pad = warmPad, .arp = pulseArp,
           .seed = 11};
    s.sections = {
        {.bars = 4, .chords = "D | A/C# | Bm | G A", .bass = "r-------r-------", .arp = "0123432101234321",
         .drums = &hatsOnly, .fill = &snareFill, .pad = true},
        {.bars = 8, .chords = "D | A/C# | Bm | G | D | A | G | A",
         .lead = "o5 l8 d e f+4 a4 f+ e | e4. c+ < a4 > e4 | d c+ d f+ b4 a4 | g4. a b4 a g |"
                 " f+4 a4 > d4. c+ | < e4 c+ < a b4 > c+4 | d4 < b g > d4 e4 | e2. r4",
         .bass = "r-r-o-r-r-r-o-r-", .arp = "0123432101234321", .drums = &rockBeat, .fill = &tomFill, .pad = true,
         .crash = true},
        {.bars = 8, .chords = "Em7 | F#m7 | G | A | Bm | A/C# | G | A",
         .lead = "o5 l8 r e g b^8 a g e | r f+ a > c+^8 < b a f+ | g4 b4 > d4 < b4 | a2 > c+4 e4 |"
                 " d4. c+ < b4 a4 | a4. g f+4 e4 | d4 e f+ g4 b4 | a2 b4 > c+4",
         .bass = "r.rr..r.r.rr..a.", .arp = "0123012301230123", .drums = &rockOpen, .fill = &snareFill,
         .pad = true},
        {.bars = 8, .chords = "G | A | F#m | Bm | G | A | D | D",
         .lead = "o6 l8 d4. < b^4 g4 | a4. e^4 > c+4 | c+4. < a^4 f+4 | b4 a b > d4 f+4 |"
                 " e4. d < b4 g4 | a4. b > c+4 e4 | f+2^8 e d e | d2. r4",
         .bass = "r-r-r-r-o-r-r-r-", .arp = "0123432101234321", .drums = &drive16, .fill = &tomFill, .pad = true,
         .crash = true},
        {.bars = 4, .chords = "Bm | G | D | A", .lead = "o5 f+2. e4 | d2 < b2 | > d1 | c+2. r4",
         .bass = "r-----r---r-----", .arp = "0.2.1.3.0.2.1.3.", .drums = &hatsOnly, .fill = &snareFill, .pad = true},
    };
    return s;
}

}  // namespace zx::assetgen::stage1
