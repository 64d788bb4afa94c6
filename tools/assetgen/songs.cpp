// The music: one song per file of the music sets, each written as sections of chords, melodies
// and patterns for the sequencer.
#include "sequencer.h"
#include "sounds.h"

namespace zx::assetgen {

namespace {

// ---- Instruments ----

constexpr Patch brightLead{.wave = Wave::Saw, .voices = 2, .detune = 14, .spread = 0.3, .attack = 0.01, .decay = 0.5,
                           .sustain = 0.8, .release = 0.18, .cutoff = 3500, .envCutoff = 3500, .filterDecay = 0.3,
                           .vibrato = 0.22, .vibratoDelay = 0.25, .glide = 0.04, .gain = 0.2, .delay = 0.3, .reverb = 0.3};
constexpr Patch squareLead{.wave = Wave::Square, .attack = 0.005, .decay = 0.4, .sustain = 0.75, .release = 0.12,
                           .cutoff = 4500, .envCutoff = 2000, .filterDecay = 0.2, .vibrato = 0.25, .vibratoRate = 6,
                           .vibratoDelay = 0.2, .glide = 0.03, .gain = 0.16, .delay = 0.35, .reverb = 0.25};
constexpr Patch brassLead{.wave = Wave::Saw, .voices = 3, .detune = 12, .spread = 0.4, .attack = 0.03, .decay = 0.6,
                          .sustain = 0.75, .release = 0.2, .cutoff = 1200, .envCutoff = 3200, .filterDecay = 0.35,
                          .vibrato = 0.15, .vibratoDelay = 0.35, .gain = 0.22, .delay = 0.15, .reverb = 0.4};
constexpr Patch reedLead{.wave = Wave::Pulse, .attack = 0.03, .decay = 0.5, .sustain = 0.8, .release = 0.15,
                         .cutoff = 2400, .envCutoff = 800, .filterDecay = 0.3, .q = 1.2, .vibrato = 0.35,
                         .vibratoRate = 5, .vibratoDelay = 0.15, .glide = 0.07, .gain = 0.2, .delay = 0.3, .reverb = 0.45};
constexpr Patch darkLead{.wave = Wave::Square, .voices = 2, .detune = 10, .spread = 0.3, .attack = 0.005, .decay = 0.3,
                         .sustain = 0.6, .release = 0.1, .cutoff = 1500, .envCutoff = 3000, .filterDecay = 0.15,
                         .q = 1.4, .vibrato = 0.2, .vibratoDelay = 0.3, .drive = 1.2, .glide = 0.02, .gain = 0.15,
                         .delay = 0.35, .reverb = 0.25};
constexpr Patch rockLead{.wave = Wave::Saw, .voices = 2, .detune = 8, .spread = 0.2, .attack = 0.005, .decay = 0.4,
                         .sustain = 0.85, .release = 0.15, .cutoff = 2800, .envCutoff = 1500, .filterDecay = 0.2,
                         .vibrato = 0.3, .vibratoRate = 5.8, .vibratoDelay = 0.2, .drive = 2.5, .glide = 0.05,
                         .gain = 0.13, .delay = 0.25, .reverb = 0.3};
constexpr Patch ePiano{.wave = Wave::Fm, .attack = 0.003, .decay = 1.6, .sustain = 0.0, .release = 0.4, .fmRatio = 1,
                       .fmIndex = 0.25, .fmDecay = 0.5, .gain = 0.28, .delay = 0.25, .reverb = 0.4};
constexpr Patch bell{.wave = Wave::Fm, .attack = 0.002, .decay = 1.4, .sustain = 0.0, .release = 0.5, .fmRatio = 3.5,
                     .fmIndex = 0.35, .fmDecay = 0.3, .gain = 0.13, .pan = -0.3, .delay = 0.45, .reverb = 0.5};
constexpr Patch drivingBass{.wave = Wave::Saw, .decay = 0.25, .sustain = 0.55, .release = 0.05, .cutoff = 500,
                            .envCutoff = 2200, .filterDecay = 0.1, .q = 1.1, .drive = 0.6, .gain = 0.34};
constexpr Patch acidBass{.wave = Wave::Saw, .decay = 0.2, .sustain = 0.4, .release = 0.04, .cutoff = 350,
                         .envCutoff = 2600, .filterDecay = 0.09, .q = 3.0, .drive = 1.0, .gain = 0.3};
constexpr Patch roundBass{.wave = Wave::Triangle, .attack = 0.005, .decay = 0.5, .sustain = 0.7, .release = 0.08,
                          .sub = 0.0, .drive = 0.4, .gain = 0.5, .octave = 1};
constexpr Patch stringBass{.wave = Wave::Saw, .voices = 2, .detune = 8, .attack = 0.02, .decay = 0.6, .sustain = 0.8,
                           .release = 0.15, .cutoff = 700, .envCutoff = 900, .filterDecay = 0.2, .gain = 0.32};
constexpr Patch warmPad{.wave = Wave::Saw, .voices = 3, .detune = 22, .spread = 0.8, .attack = 0.35, .decay = 1.0,
                        .sustain = 0.8, .release = 0.7, .cutoff = 2000, .gain = 0.075, .reverb = 0.5};
constexpr Patch strings{.wave = Wave::Saw, .voices = 3, .detune = 16, .spread = 0.9, .attack = 0.45, .decay = 1.0,
                        .sustain = 0.85, .release = 0.9, .cutoff = 2600, .vibrato = 0.06, .vibratoDelay = 0.4,
                        .gain = 0.07, .reverb = 0.6};
constexpr Patch choir{.wave = Wave::Choir, .voices = 3, .detune = 18, .spread = 0.8, .attack = 0.5, .decay = 1.0,
                      .sustain = 0.9, .release = 1.0, .vibrato = 0.08, .vibratoRate = 4.5, .vibratoDelay = 0.3,
                      .gain = 0.16, .reverb = 0.7};
constexpr Patch organ{.wave = Wave::Organ, .voices = 2, .detune = 6, .spread = 0.6, .attack = 0.01, .decay = 1.0,
                      .sustain = 0.9, .release = 0.2, .vibrato = 0.05, .vibratoRate = 6.5, .vibratoDelay = 0.0,
                      .gain = 0.09, .reverb = 0.45};
constexpr Patch pulseArp{.wave = Wave::Pulse, .attack = 0.002, .decay = 0.16, .sustain = 0.0, .release = 0.05,
                         .cutoff = 2500, .envCutoff = 3000, .filterDecay = 0.08, .gain = 0.1, .pan = 0.25,
                         .delay = 0.45, .reverb = 0.25};
constexpr Patch sawArp{.wave = Wave::Saw, .attack = 0.002, .decay = 0.14, .sustain = 0.0, .release = 0.04,
                       .cutoff = 1200, .envCutoff = 4000, .filterDecay = 0.06, .q = 1.6, .gain = 0.09, .pan = -0.25,
                       .delay = 0.4, .reverb = 0.2};
constexpr Patch pluck{.wave = Wave::Pluck, .attack = 0.001, .decay = 2.0, .sustain = 0.0, .release = 0.3,
                      .cutoff = 5000, .gain = 0.3, .pan = 0.3, .delay = 0.3, .reverb = 0.4};

// ---- Drum kits ----

constexpr Kit rockKit{};
constexpr Kit electroKit{.kickPitch = 44, .kickSweep = 120, .kickDecay = 0.42, .kickClick = 0.2, .snareTone = 200,
                         .snareDecay = 0.09, .hatDecay = 0.03, .openDecay = 0.18, .hat = 0.32, .gain = 0.55};
constexpr Kit softKit{.kickDecay = 0.25, .kickClick = 0.15, .snareDecay = 0.06, .snareBody = 0.3, .hatDecay = 0.03,
                      .kick = 0.8, .snare = 0.45, .hat = 0.2, .cymbal = 0.18, .gain = 0.45, .reverb = 0.2};
constexpr Kit orchestraKit{.kickDecay = 0.4, .kickClick = 0.1, .snareDecay = 0.1, .tomDecay = 0.4, .crashDecay = 2.2,
                           .tom = 0.8, .cymbal = 0.3, .gain = 0.55, .reverb = 0.3};

// ---- Drum patterns ----

constexpr Drums hatsOnly{.kick = "x...............", .hat = "x.x.x.x.x.x.x.x."};
constexpr Drums rockBeat{.kick = "x.....x.x.......", .snare = "....x.......x...", .hat = "x.x.x.x.x.x.x.x."};
constexpr Drums rockOpen{.kick = "x.....x.x.....x.", .snare = "....x.......x...", .hat = "x.x.x.o.x.x.x.o."};
constexpr Drums drive16{.kick = "x.....x.x.....x.", .snare = "....x.......x..o", .hat = "XpxpXpxpXpxpXpxp"};
constexpr Drums syncopated{.kick = "x..x..x.x..x..x.", .snare = "....x.......x...", .hat = "XpxpXpxpXpxpXpxp"};
constexpr Drums fourFloor{.kick = "x...x...x...x...", .snare = "....c.......c...", .hat = "x.o.x.o.x.o.x.o."};
constexpr Drums fourFloorBusy{.kick = "x...x...x...x..o", .snare = "....c.......c...", .hat = "xpopxpopxpopxpop",
                              .tom = "..........h....."};
constexpr Drums march{.kick = "x.......x.......", .snare = "X.xxx.x.X.xxx.x.", .cymbal = "c..............."};
constexpr Drums marchBeat{.kick = "x.....x.x.......", .snare = "x.o.X.o.x.ooX.o.", .hat = "x.x.x.x.x.x.x.x."};
constexpr Drums handDrums{.kick = "x.......x.......", .snare = "....c.......c...", .hat = "p.pp.pp.p.pp.pp.",
                          .tom = "l..m..l.h.m.l..."};
constexpr Drums handDrumsBusy{.kick = "x.....x.x.......", .snare = "....c.......c..c", .hat = "pxpp.pxpp.pxpp.p",
                              .tom = "l.mm.ml.h.mhl.m."};
constexpr Drums gallop{.kick = "xx.xxx.xxx.xxx.x", .snare = "....X.......X...", .hat = "x.x.x.x.x.x.x.x."};
constexpr Drums blast{.kick = "x.x.x.x.x.x.x.x.", .snare = "....X..o....X.o.", .cymbal = "r.r.r.r.r.r.r.r."};
constexpr Drums halfTime{.kick = "x.........x.....", .snare = "........X.......", .hat = "x.x.x.x.x.x.x.x."};
constexpr Drums timpani{.tom = "t.......t...t.t."};
constexpr Drums timpaniRoll{.tom = "tttttttttttttttt"};
constexpr Drums brushes{.kick = "x.......x.......", .snare = "....o.......x...", .hat = "p.p.p.p.p.p.p.p."};
constexpr Drums jazzRide{.kick = "x.......x.......", .snare = "......o.......o.", .hat = "....x.......x...",
                         .cymbal = "r...r.r.r...r.r."};
constexpr Drums bounce{.kick = "x..x..x.x..x..x.", .snare = "....x.......x...", .hat = "x.x.x.x.x.x.x.x."};
constexpr Drums shuffle{.kick = "x.....x.x.......", .snare = "....x.......x...", .hat = "x.xxx.xxx.xxx.xx"};
constexpr Drums tomFill{.kick = "x.......x.......", .snare = "....x.x.........", .tom = "........hhmmllff"};
constexpr Drums snareFill{.kick = "x.......x.......", .snare = "....x...xoxoXXXX", .hat = "x.x.x.x........."};
constexpr Drums rollFill{.kick = "x...............", .snare = "xxxxxxxxXXXXXXXX"};
constexpr Drums clapFill{.kick = "x...x...x...x...", .snare = "....c...c.c.cccc", .hat = "x.o.x.o........."};

// ---- Songs ----

Song title() {
    Song s{.file = "title.ogg", .bpm = 128, .loop = false, .lead = brassLead, .lead2 = bell, .bass = drivingBass,
           .pad = strings, .arp = pulseArp, .kit = orchestraKit, .tail = 3.0, .seed = 10};
    s.sections = {
        {.bars = 4, .chords = "C | Ab | Bb | Gsus4 G", .lead2 = "o6 l8 c g e g c g e g | c a- e- a- c a- e- a- |"
                                                            " d b- f b- d b- f b- | d g d g d g b g",
         .bass = "r---------------", .drums = &timpani, .fill = &timpaniRoll, .pad = true, .crash = true},
        {.bars = 8, .chords = "C | G/B | Am | F | C | G | F | G",
         .lead = "o5 c4. g8 g2 | f8 e8 d8 e8 d4 o4 b4 | o5 c4. o4 a8 o5 e4 c4 | f2 a2 |"
                 " g4. e8 c4 e4 | d4. o4 b8 g4 b4 | o5 c4 d4 e4 f4 | g2. r4",
         .bass = "r-r-r-r-r-r-r-r-", .arp = "0123432101234321", .drums = &marchBeat, .fill = &snareFill,
         .pad = true, .crash = true},
        {.bars = 8, .chords = "F | G | Em | Am | F | G | C | C",
         .lead = "o5 a4. g8 f4 a4 | b4. a8 g4 b4 | o6 c4 o5 b4 g4 e4 | a2. g8 a8 |"
                 " o6 c4. o5 a8 f4 o6 c4 | d4. c8 o5 b4 o6 d4 | e1 | ^2. r4",
         .bass = "r-r-o-r-r-r-o-r-", .arp = "0123432101234321", .drums = &drive16, .fill = &tomFill,
         .pad = true, .crash = true},
        {.bars = 3, .chords = "Ab | Bb | C", .lead = "o5 e-2 c2 | f2 d2 | e1",
         .lead2 = "o6 l8 c e- a- e- c e- a- e- | d f b- f d f b- f | c1", .bass = "r-r-r-r-r-r-r-r-",
         .drums = &rockBeat, .fill = &timpaniRoll, .pad = true, .crash = true},
        {.bars = 1, .chords = "C", .lead = "o5 c1", .bass = "r---------------", .pad = true, .crash = true},
    };
    return s;
}

Song stage1() {  // coast at dawn: hopeful and bright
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

Song stage2() {  // open sky: soaring and free
    Song s{.file = "stage2.ogg", .bpm = 150, .lead = squareLead, .lead2 = bell, .bass = drivingBass, .pad = warmPad,
           .arp = pulseArp, .arpLow = 64, .delayBeats = 0.5, .seed = 12};
    const char* a = "o5 l8 c+ e a e4 c+ e4 | b4 g+ e4. b4 | a4 f+ c+4. a4 | f+2 e4 d4 |"
                    " c+ e a > c+4 < b a e | g+4. e b4 g+4 | a4 f+ a > d4 c+ < b | b2. r4";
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

Song stage3() {  // desert ruins: old, hot and mysterious
    Song s{.file = "stage3.ogg", .bpm = 116, .lead = reedLead, .bass = stringBass, .pad = choir, .arp = pluck,
           .padLow = 52, .arpLow = 52, .roomSize = 0.85, .seed = 13};
    const char* riff = "o2 l8 e. e16 f e g+ f e d";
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

Song stage4() {  // ocean fleet: grey steel, determined
    Song s{.file = "stage4.ogg", .bpm = 132, .lead = brassLead, .lead2 = strings, .bass = drivingBass,
           .pad = strings, .arp = sawArp, .kit = orchestraKit, .seed = 14};
    const char* a = "o5 d4. a8 a4 f8 d8 | e4. g8 g4 e8 c8 | d4 f4 b-4. a8 | a2 c+4 e4 |"
                    " f4. e8 d4 a4 | o6 c4. o5 b-8 a4 f4 | g4 b-4 a4 c+4 | d2. r4";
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
    return s;
}

Song stage5() {  // industrial night: dark, mechanical, relentless
    Song s{.file = "stage5.ogg", .bpm = 145, .lead = darkLead, .bass = acidBass, .pad = warmPad, .arp = sawArp,
           .kit = electroKit, .arpLow = 60, .delayBeats = 0.75, .delayFeedback = 0.4, .roomSize = 0.6, .seed = 15};
    const char* a = "o5 l8 c c e- c g c f e- | c c e- c b- a- g4 | c c e- c a- c g e- | d d f d b-4 a- g |"
                    " o5 g4. f8 e-4 d4 | c2 e-4 g4 | a-4. g8 f4 c4 | b2 o6 d4 f4";
    s.sections = {
        {.bars = 4, .chords = "Cm | Cm | Ab | Bb", .bass = "RrorRrorRrorRror", .arp = "0.1.2.0.1.2.0.1.",
         .drums = &fourFloor, .fill = &clapFill},
        {.bars = 8, .chords = "Cm | Cm | Ab | Bb | Cm | Cm | Fm | G", .lead = a, .bass = "RrorRrorRrorRror",
         .arp = "0120120120120120", .drums = &fourFloorBusy, .fill = &clapFill, .pad = true, .crash = true},
        {.bars = 8, .chords = "Ab | Eb | Bb | Cm | Ab | Eb | Fm | G",
         .lead = "o6 c2 e-4 c4 | o5 b-2 g4 e-4 | f4. g8 f4 d4 | e-2 g2 |"
                 " o6 c4. d8 e-4 c4 | o5 b-4. o6 c8 o5 b-4 g4 | a-4 g4 f4 a-4 | g2 b2",
         .bass = "RrrrRrroRrrrRrro", .arp = "0123012301230123", .drums = &fourFloorBusy, .fill = &tomFill,
         .pad = true, .crash = true},
        {.bars = 4, .chords = "Cm | Cm | Ab | G", .bass = "R.r.R.r.R.r.R.ro", .arp = "0123432101234321",
         .drums = &fourFloor, .fill = &clapFill},
        {.bars = 8, .chords = "Cm | Cm | Ab | Bb | Cm | Cm | Fm | G", .lead = a, .bass = "RrorRrorRrorRror",
         .arp = "0120120120120120", .drums = &fourFloorBusy, .fill = &clapFill, .pad = true, .crash = true},
    };
    return s;
}

Song stage6() {  // the space fortress: vast, tense, final
    Song s{.file = "stage6.ogg", .bpm = 156, .lead = brightLead, .lead2 = choir, .bass = drivingBass, .pad = choir,
           .arp = sawArp, .kit = orchestraKit, .padLow = 50, .arpLow = 59, .delayBeats = 0.5, .roomSize = 0.85,
           .seed = 16};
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

Song warning() {  // the boss draws near: a siren over a held diminished chord
    Song s{.file = "warning.ogg", .bpm = 150, .loop = false, .lead = darkLead, .bass = drivingBass, .pad = strings,
           .kit = orchestraKit, .tail = 1.5, .seed = 17};
    s.lead.glide = 0.18;
    s.lead.vibrato = 0;
    s.sections = {
        {.bars = 3, .chords = "Cdim7", .lead = "o5 l4 c f+ c f+ | c f+ c f+ | c f+ c f+", .bass = "r-r-r-r-r-r-r-r-",
         .drums = &timpaniRoll, .pad = true, .crash = true},
        {.bars = 1, .chords = "Cdim7", .lead = "o5 c1", .bass = "r---------------", .pad = true, .crash = true},
    };
    return s;
}

Song boss1() {  // the stage bosses: fast, hard, chromatic
    Song s{.file = "boss1.ogg", .bpm = 168, .lead = rockLead, .bass = drivingBass, .pad = warmPad, .arp = sawArp,
           .seed = 18};
    const char* riff = "o2 l16 e e e8 e e e8 g8 e8 b-8 a8";
    s.sections = {
        {.bars = 8, .chords = "Em | Em | C | B | Em | Em | C | B",
         .lead = "o5 e4 b4 a4 g4 | f+4 g4 a4 b4 | o6 c4. o5 b8 a4 g4 | f+2 d+2 |"
                 " e4 b4 o6 e4 d4 | c4 o5 b4 a4 g4 | a4. g8 e4 c4 | b2 d+2",
         .riff = riff, .drums = &gallop, .fill = &tomFill, .crash = true},
        {.bars = 8, .chords = "Am | Em | Am | B | Am | Em | C | B",
         .lead = "o6 c2 o5 b4 a4 | g2 e4 g4 | a4 b4 o6 c4 e4 | d+2 o5 b2 |"
                 " o6 e4. d8 c4 o5 a4 | b4. a8 g4 e4 | g4 a4 b4 o6 c4 | d+1",
         .bass = "r.rrr.rrr.rrr.rr", .arp = "0123012301230123", .drums = &blast, .fill = &snareFill, .pad = true,
         .crash = true},
        {.bars = 4, .chords = "Em | C | Am | B", .riff = riff, .arp = "0120120120120120", .drums = &halfTime,
         .fill = &tomFill},
    };
    return s;
}

Song stage6boss() {  // the fortress's heart: organ, choir and a relentless drive
    Song s{.file = "stage6boss.ogg", .bpm = 172, .lead = brightLead, .lead2 = organ, .bass = drivingBass,
           .pad = choir, .arp = sawArp, .kit = orchestraKit, .padLow = 52, .arpLow = 61, .roomSize = 0.8,
           .seed = 19};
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

Song clear() {  // a boss beaten: a short fanfare
    Song s{.file = "clear.ogg", .bpm = 140, .loop = false, .lead = brassLead, .lead2 = brassLead, .bass = drivingBass,
           .pad = strings, .kit = orchestraKit, .tail = 2.2, .seed = 20};
    s.lead2.pan = -0.35;
    s.lead2.gain = 0.14;
    s.sections = {
        {.bars = 2, .chords = "C | F G", .lead = "o5 g8 g8 g8 o6 c4. o5 g8 o6 c8 | c4 o5 a8 o6 c8 d4 o5 b4",
         .lead2 = "o5 e8 e8 e8 g4. e8 g8 | a4 f8 a8 b4 g4", .bass = "r-r-r-r-r-r-r-r-", .drums = &marchBeat,
         .fill = &rollFill, .pad = true, .crash = true},
        {.bars = 1, .chords = "C", .lead = "o6 c1", .lead2 = "o5 e1", .bass = "r---------------", .drums = &timpani,
         .pad = true, .crash = true},
    };
    return s;
}

Song gameOver() {  // the ship is lost: a slow, falling phrase
    Song s{.file = "gameover.ogg", .bpm = 80, .loop = false, .lead = ePiano, .bass = roundBass, .pad = strings,
           .loudness = -20, .tail = 3.0, .seed = 21};
    s.sections = {
        {.bars = 2, .chords = "Am F | E7 Am", .lead = "o5 e4. d8 c4 o4 a4 | b4 g+4 a2", .bass = "r-------r-------",
         .pad = true},
    };
    return s;
}

Song mes0() {  // the pilot alone: gentle and thoughtful
    Song s{.file = "mes0.ogg", .bpm = 92, .swing = 0.5, .lead = ePiano, .lead2 = bell, .bass = roundBass,
           .pad = warmPad, .kit = softKit, .loudness = -20, .seed = 22};
    s.sections = {
        {.bars = 8, .chords = "Fmaj7 | Am7 | Bbmaj7 | C7 | Fmaj7 | Am7 | Gm7 | C7",
         .lead = "o5 a4. g8 f4 e4 | e2. c4 | d4. f8 a4 f4 | g2. r4 |"
                 " a4. b-8 o6 c4 o5 a4 | g4. e8 c4 e4 | f4. d8 o4 b-4 o5 d4 | e2 g2",
         .bass = "r---f---r---a---", .drums = &brushes, .pad = true},
        {.bars = 4, .chords = "Dm7 | Gm7 | Bbmaj7 | C7",
         .lead = "o5 f2 a2 | b-2 d2 | a1 | g2. r4",
         .lead2 = "o6 l8 f a f d c d f a | d f d o5 b- a b- o6 d f | d f a f d f a f | e g e c e g o7 c4", .bass = "r---f---r---a---", .drums = &brushes, .pad = true},
    };
    return s;
}

Song mes1() {  // the rocket's pilot: hot-blooded rock
    Song s{.file = "mes1.ogg", .bpm = 124, .lead = rockLead, .bass = drivingBass, .pad = warmPad, .seed = 23};
    s.sections = {
        {.bars = 8, .chords = "G | F | C | G | G | F | C | D",
         .lead = "o5 d4 g4 b4. a8 | a4 f4 c4. d8 | e4 g4 c4 e4 | d2. r4 |"
                 " g4 b4 o6 d4. c8 | o5 a4 f4 a4 o6 c4 | o5 g4. e8 c4 e4 | f+2 a2",
         .bass = "r-r-r-r-r-r-o-r-", .drums = &rockOpen, .fill = &tomFill, .pad = true, .crash = true},
        {.bars = 4, .chords = "Em | C | Am | D", .lead = "o5 b2 g2 | e2 g2 | a4. g8 e4 c4 | d2 f+2",
         .bass = "r-r-r-r-r-r-r-r-", .drums = &drive16, .fill = &snareFill, .pad = true},
    };
    return s;
}

Song mes2() {  // the needle's pilot: cool and calm
    Song s{.file = "mes2.ogg", .bpm = 100, .swing = 0.7, .lead = bell, .lead2 = ePiano, .bass = roundBass,
           .pad = warmPad, .kit = softKit, .loudness = -20, .seed = 24};
    s.lead.pan = 0.1;
    s.lead.gain = 0.2;
    s.sections = {
        {.bars = 8, .chords = "Dm9 | G9 | Dm9 | G9 | Bbmaj7 | A7 | Dm9 | A7",
         .lead = "o5 a4 f8 e8^4 c4 | d4 o4 b8 a8^2 | o5 r8 f8 a8 o6 c8^4 o5 a4 | b4. a8 f4 d4 |"
                 " d4 f4 a4 f4 | e4. c+8 g4 e4 | f2 e4 d4 | c+2. r4",
         .lead2 = "o4 l2 f a | f b | f a | f b | f a | g c+ | f a | e g", .bass = "r---t---f---a---",
         .drums = &jazzRide, .pad = true},
    };
    return s;
}

Song mes3() {  // the thunder's pilot: bright and bouncing
    Song s{.file = "mes3.ogg", .bpm = 132, .lead = squareLead, .lead2 = bell, .bass = drivingBass, .pad = warmPad,
           .arp = pulseArp, .seed = 25};
    s.sections = {
        {.bars = 8, .chords = "Bb | Gm | Eb | F | Bb | Gm | Cm F | Bb",
         .lead = "o5 q5 f8 f8 d8 f8 b-4 f4 | g8 g8 d8 g8 b-4 a4 | g8 f8 e-8 f8 g4 b-4 | a4 c4 f2 |"
                 " f8 f8 d8 f8 b-4 o6 d4 | d8 c8 o5 b-8 a8 g4 d4 | e-4 g4 f4 a4 | b-2. r4",
         .bass = "r.r.o.r.r.r.o.r.", .arp = "0.2.1.3.0.2.1.3.", .drums = &bounce, .fill = &snareFill,
         .pad = true, .crash = true},
        {.bars = 4, .chords = "Eb | F | Dm | Gm",
         .lead = "o5 g4 b-4 o6 e-4 d4 | c2 o5 a4 f4 | f4 a4 o6 d4 c4 | o5 b-4 a4 g4 f4",
         .bass = "r-r-r-r-r-r-r-r-", .arp = "0123012301230123", .drums = &bounce, .fill = &tomFill, .pad = true},
    };
    return s;
}

Song mes4() {  // the drill's pilot: stubborn, a heavy blues shuffle
    Song s{.file = "mes4.ogg", .bpm = 96, .swing = 1.0, .lead = rockLead, .bass = drivingBass, .pad = organ,
           .seed = 26};
    s.sections = {
        {.bars = 12, .chords = "A7 | D7 | A7 | A7 | D7 | D7 | A7 | A7 | E7 | D7 | A7 | E7", .lead = "o5 a8 o6 c8 o5 a8 e8 g4 a4 | f+4. e8 d4 c4 | e4 g4 a4 e4 | c4 d8 e-8 e2 |"
                 " d4 f+4 a4 o6 c4 | d4. c8 o5 a4 f+4 | a8 o6 c8 o5 a8 e8 g4 a4 | e2. r4 |"
                 " b4. g+8 e4 d4 | a4. f+8 d4 c4 | c+4 e4 a4 g4 | g+2 b2",
         .bass = "r-t-f-s-o-s-f-t-", .drums = &shuffle, .fill = &tomFill, .pad = true, .crash = true},
    };
    return s;
}

Song gogohDemo() {  // before the last stage: the fortress waits
    Song s{.file = "gogohdemo.ogg", .bpm = 80, .loop = false, .lead = brassLead, .lead2 = choir, .bass = stringBass,
           .pad = strings, .arp = sawArp, .kit = orchestraKit, .roomSize = 0.9, .tail = 3.0, .seed = 27};
    s.sections = {
        {.bars = 4, .chords = "Cm | Ab | Fm | G",
         .lead = "o4 c4. d8 e-2 | c4. d8 e-2 | f4. g8 a-2 | g1", .bass = "r---------------", .drums = &timpani,
         .pad = true, .crash = true},
        {.bars = 2, .chords = "Db | G", .lead = "o4 a-2 f2 | g2 b2", .lead2 = "o5 f1 | d1", .bass = "r-------r-------",
         .arp = "0123012301230123", .drums = &timpaniRoll, .pad = true},
        {.bars = 1, .chords = "Cm", .lead = "o5 c1", .lead2 = "o5 e-1", .bass = "r---------------", .pad = true,
         .crash = true},
    };
    return s;
}

Song allClear() {  // every stage cleared
    Song s{.file = "allclear.ogg", .bpm = 132, .loop = false, .lead = brassLead, .lead2 = bell, .bass = drivingBass,
           .pad = strings, .arp = pulseArp, .kit = orchestraKit, .tail = 3.0, .seed = 28};
    s.sections = {
        {.bars = 3, .chords = "C | Am | F G", .lead = "o5 c4. g8 g2 | a4. e8 e2 | f4 a4 g4 b4",
         .lead2 = "o6 l8 c e g e c e g e | c e a e c e a e | c f a f d g b g", .bass = "r-r-r-r-r-r-r-r-",
         .drums = &marchBeat, .fill = &rollFill, .pad = true, .crash = true},
        {.bars = 1, .chords = "C", .lead = "o6 c1", .lead2 = "o7 c1", .bass = "r---------------", .pad = true,
         .crash = true},
    };
    return s;
}

Song ending() {  // the staff roll: the title theme, remembered
    Song s{.file = "ending.ogg", .bpm = 96, .loop = false, .lead = ePiano, .lead2 = bell, .bass = roundBass,
           .pad = strings, .arp = pulseArp, .kit = softKit, .loudness = -19, .tail = 3.0, .seed = 29};
    s.lead.gain = 0.34;
    s.sections = {
        {.bars = 4, .chords = "C | G/B | Am | F",
         .lead = "o5 c4. g8 g2 | f8 e8 d8 e8 d4 o4 b4 | o5 c4. o4 a8 o5 e4 c4 | f2 a2",
         .bass = "r-------r-------", .pad = true},
        {.bars = 4, .chords = "C | G | F | G", .lead = "o5 g4. e8 c4 e4 | d4. o4 b8 g4 b4 | o5 c4 d4 e4 f4 | g2. r4",
         .lead2 = "o6 l4 e g e c | d g d o5 b | o6 c f c o5 a | b o6 d g2", .bass = "r---f---r---f---",
         .drums = &brushes, .pad = true},
        {.bars = 2, .chords = "Ab Bb | C", .lead = "o5 e-2 f2 | e1", .bass = "r-------r-------", .pad = true,
         .crash = true},
    };
    return s;
}

}  // namespace

std::vector<SoundJob> musicJobs() {
    std::vector<SoundJob> jobs;
    uint32_t serial = 0x5A580000;
    for (Song (*make)() : {title, stage1, stage2, stage3, stage4, stage5, stage6, warning, boss1, stage6boss, clear,
                           gameOver, mes0, mes1, mes2, mes3, mes4, gogohDemo, allClear, ending}) {
        Song song = make();
        jobs.push_back({song.file, songSeconds(song), [make, serial](const std::string& path) {
                            writeOgg(path, renderSong(make()), 0.4, serial);
                        }});
        ++serial;
    }
    return jobs;
}

}  // namespace zx::assetgen
