// Stage 6's music: the space fortress.
#include "instruments.h"
#include "stages/stage_assets.h"

namespace zx::assetgen::stage6 {

// Builds a fresh Song on each call; stageMusic(6) reaches it through the theme pointer in
// stage_assets.cpp's table. The designated initializers must keep the order of Song's members, so
// a field can be left out but not moved.
Song theme() {  // the space fortress: vast, tense, final
    // The choir voice is both the second lead and the pad here, and this song sets delayBeats,
    // which bossTheme leaves at Song's default.
    Song s{.file = "stage6.ogg", .bpm = 156, .lead = brightLead, .lead2 = choir, .bass = drivingBass, .pad = choir,
           .arp = sawArp, .kit = orchestraKit, .padLow = 50, .arpLow = 59, .delayBeats = 0.5, .roomSize = 0.85,
           .seed = 16};
    // Five sections in listed order: a four-bar opening and a four-bar close with no lead line,
    // around three eight-bar sections that carry one. In each, the chord list and the lead's
    // '|'-separated measures both come to .bars; a bar may hold two chords, as 'Em F#' does.
    s.sections = {
        {.bars = 4, .chords = "Bm | G | Em | F#", .bass = "r-------r-------", .arp = "0123012301230123",
         .drums = &timpani, .fill = &rollFill, .pad = true, .crash = true},
        {.bars = 8, .chords = "Bm | G | D | A | Bm | G | Em | F#",
         .lead = "o5 f+4. b8 b4 a8 f+8 | g4. b8 b4 a8 g8 | a4. f+8 d4 f+8 a8 | e2 c+4 e4 |"
                 " f+4. b8 o6 d4 c+8 o5 b8 | o6 d4. o5 b8 g4 b4 | e4 g4 b4 a8 g8 | f+2 a+2",
         .bass = "r-r-o-r-r-r-o-r-", .arp = "0123432101234321", .drums = &drive16, .fill = &tomFill, .pad = true,
         .crash = true},
        {.bars = 8, .chords = "G | A | F#m | Bm | G | A | F# | F#",
         .lead = "o6 d2 o5 b4 g4 | o6 c+2 o5 a4 e4 | a4. g8 f+4 c+4 | d4 f+4 b2 |"
                 " o6 d4. e8 d4 o5 b4 | o6 c+4. d8 e4 c+4 | c+2 o5 a+4 f+4 | f+1",
         .bass = "r.rr.rr.r.rr.ro.", .arp = "0213021302130213", .drums = &syncopated, .fill = &snareFill,
         .pad = true},
        {.bars = 8, .chords = "G | D/F# | Em | Bm | G | D | Em F# | Bm",
         .lead = "o5 b4. o6 c+8 d4 o5 b4 | a4. b8 a4 f+4 | g4. a8 g4 e4 | f+2 d2 |"
                 " b4. o6 c+8 d4 e4 | f+2 e4 d4 | e4 d4 c+4 o5 a+4 | b1",
         .bass = "r-r-r-r-o-r-r-r-", .arp = "0123432101234321", .drums = &drive16, .fill = &tomFill, .pad = true,
         .crash = true},
        {.bars = 4, .chords = "G | Em | F# | F#", .bass = "r.r.r.r.r.r.r.r.", .arp = "0123012301230123",
         .drums = &halfTime, .fill = &rollFill, .pad = true},
    };
    return s;
}

// The only stage function that the stage_assets.cpp table names as a boss track; stages 1 to 5
// leave boss null. It runs faster than theme (172 against 156 bpm) and takes organ as the second
// lead.
Song bossTheme() {  // the fortress's heart: organ, choir and a relentless drive
    Song s{.file = "stage6boss.ogg", .bpm = 172, .lead = brightLead, .lead2 = organ, .bass = drivingBass,
           .pad = choir, .arp = sawArp, .kit = orchestraKit, .padLow = 52, .arpLow = 61, .roomSize = 0.8,
           .seed = 19};
    // Four sections with no closing one after the last eight bars; only the second gives lead2 a
    // line, eight measures long like its chords.
    s.sections = {
        {.bars = 4, .chords = "F#m | D | Bm | C#", .bass = "r.r.r.r.r.r.r.r.", .arp = "0123012301230123",
         .drums = &timpani, .fill = &rollFill, .pad = true, .crash = true},
        {.bars = 8, .chords = "F#m | D | Bm | C# | F#m | D | E | C#",
         .lead = "o5 f+4. c+8 f+4 a4 | a4 b4 a4 f+4 | b4. a8 f+4 d4 | e+2 g+2 |"
                 " o6 c+4. o5 b8 a4 f+4 | o6 d4. c+8 o5 b4 a4 | g+4 b4 o6 e4 d4 | c+1",
         .lead2 = "o4 l2 a c+ | a f+ | f+ d | g+ e+ | a c+ | a f+ | g+ b | g+ e+", .bass = "r.rr.rr.r.rr.ro.",
         .arp = "0123432101234321", .drums = &blast, .fill = &tomFill, .pad = true, .crash = true},
        {.bars = 8, .chords = "D | E | C#m | F#m | D | E | C# | C#",
         .lead = "o6 f+2 e4 d4 | e2 d4 o5 b4 | o6 c+2 o5 b4 g+4 | a2 f+2 |"
                 " a4 b4 o6 d4 f+4 | g+4. f+8 e4 o5 b4 | o6 e+2 c+2 | o5 g+1",
         .bass = "r-r-o-r-r-r-o-r-", .arp = "0213021302130213", .drums = &drive16, .fill = &snareFill, .pad = true},
        {.bars = 8, .chords = "F#m | G | F#m | G | E | F | C#7 | C#7",
         .lead = "o6 c+4 o5 a4 f+4 c+4 | o6 d4 o5 b4 g4 d4 | o6 c+4 o5 a4 f+4 a4 | o6 d4 o5 b4 g4 b4 |"
                 " b4. o6 e8 e4 d4 | c4. f8 f4 e-4 | o5 c+4 e+4 g+4 b4 | o6 c+1",
         .bass = "r.r.r.r.r.r.r.r.", .arp = "0123432101234321", .drums = &blast, .fill = &rollFill, .pad = true,
         .crash = true},
    };
    return s;
}

}  // namespace zx::assetgen::stage6
