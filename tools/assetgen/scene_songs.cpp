// The music of the scenes. Each interlude theme speaks for its character and loops under the
// dialogue; the pieces played once are cut to the length of their scene.
#include "scene_songs.h"

#include "instruments.h"

namespace zx::assetgen {

namespace {

// The score screen after a loss lasts 200 frames (3.4 s): one bar of a falling cadence that
// resolves before the opening's music takes over.
Song gameOver() {
    Song s{.file = "gameover.ogg", .bpm = 75, .loop = false, .lead = ePiano, .lead2 = bell, .bass = roundBass,
           .pad = strings, .loudness = MUSIC_LOUDNESS - 2, .tail = 0.5, .seed = 21};
    s.sections = {
        {.bars = 1, .chords = "Am F E7 Am", .lead = "o5 e8 d8 c8 o4 b8 a8 g+8 a4", .lead2 = "o6 e2 o5 a2",
         .bass = "r---r---r---r---", .pad = true},
    };
    return s;
}

Song mes0() {  // the pilot alone: gentle and thoughtful
    Song s{.file = "mes0.ogg", .bpm = 92, .swing = 0.5, .lead = ePiano, .lead2 = bell, .bass = roundBass,
           .pad = warmPad, .kit = softKit, .loudness = MUSIC_LOUDNESS - 2, .seed = 22};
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
           .pad = warmPad, .kit = softKit, .loudness = MUSIC_LOUDNESS - 2, .seed = 24};
    s.lead.pan = 0.1;
    s.lead.gain = 0.2;
    s.sections = {
        {.bars = 8, .chords = "Dm9 | G9 | Dm9 | G9 | Bbmaj7 | A7 | Dm9 | A7",
         .lead = "o5 a4 f8 e8^4 c4 | d4 o4 b8 a8^2 | o5 r8 f8 a8 o6 c8^4 o5 a4 | b4. a8 f4 d4 |"
                 " d4 f4 a4 f4 | e4. c+8 g4 e4 | f2 e4 d4 | c+2. r4",
         .lead2 = "o4 l2 f a | f b | f a | f b | f a | g c+ | f a | e g", .bass = "r---t---f---a---",
         .drums = &jazzRide, .pad = true},
        {.bars = 4, .chords = "Gm9 | C9 | Fmaj7 | Bbmaj7 A7",
         .lead = "o5 b-4. a8 g4 d4 | e4 g8 b-8^4 a4 | a2 f4 c4 | d4 f4 e4 c+4",
         .lead2 = "o4 l2 b- f | b- e | a e | f e", .bass = "r---f---r---a---", .drums = &jazzRide, .pad = true},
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

// Before the last stage, following its pictures: the fortress looms (three bars), the quick cuts
// of the team build (two), FINAL BATTLE breaks in (two) and the minor chord holds.
Song gogohDemo() {
    Song s{.file = "gogohdemo.ogg", .bpm = 92, .loop = false, .lead = brassLead, .lead2 = choir, .bass = stringBass,
           .pad = strings, .arp = sawArp, .kit = orchestraKit, .roomSize = 0.9, .tail = 2.5, .seed = 27};
    s.sections = {
        {.bars = 3, .chords = "Cm | Ab/C | Cm", .lead = "o4 c2. d8 e-8 | c2. o3 b-8 a-8 | g1",
         .lead2 = "o4 g1 | a-1 | g1", .bass = "r---------------", .drums = &timpani, .pad = true, .crash = true},
        {.bars = 2, .chords = "Fm | G7", .lead = "o4 f4. g8 a-4 b-4 | b4. o5 c8 d4 f4", .bass = "r.r.r.r.r.r.r.r.",
         .arp = "0123432101234321", .drums = &marchBeat, .fill = &rollFill, .pad = true},
        {.bars = 2, .chords = "Ab | Bb", .lead = "o5 e-2 c2 | d2 f2", .lead2 = "o5 c1 | d1", .bass = "r-r-r-r-r-r-r-o-",
         .arp = "0123012301230123", .drums = &marchBeat, .fill = &rollFill, .pad = true, .crash = true},
        {.bars = 1, .chords = "Cm", .lead = "o5 c1", .lead2 = "o5 e-1", .bass = "r---------------", .drums = &timpani,
         .pad = true, .crash = true},
    };
    return s;
}

// Every stage cleared: a fanfare that ends within the 400 frames of the ending's second half.
Song allClear() {
    Song s{.file = "allclear.ogg", .bpm = 120, .loop = false, .lead = brassLead, .lead2 = bell, .bass = drivingBass,
           .pad = strings, .arp = pulseArp, .kit = orchestraKit, .tail = 0.8, .seed = 28};
    s.sections = {
        {.bars = 2, .chords = "C | F G", .lead = "o5 c8 e8 g8 o6 c4 o5 g8 o6 c4 | d8 c8 o5 a8 o6 c8 d4 e8 f8",
         .lead2 = "o6 l8 c e g e c e g e | c f a f d g b g", .bass = "r-r-r-r-r-r-r-o-", .drums = &marchBeat,
         .fill = &rollFill, .pad = true, .crash = true},
        {.bars = 1, .chords = "C", .lead = "o6 e4 g4 o7 c2", .lead2 = "o7 c1", .bass = "r---------------",
         .drums = &timpani, .pad = true, .crash = true},
    };
    return s;
}

// The staff roll: the title theme remembered, quiet at first, then with the band, closing on its
// last chord before the roll's 1500 frames run out.
Song ending() {
    Song s{.file = "ending.ogg", .bpm = 96, .loop = false, .lead = ePiano, .lead2 = bell, .bass = roundBass,
           .pad = strings, .arp = pulseArp, .kit = softKit, .loudness = MUSIC_LOUDNESS - 1, .tail = 2.5, .seed = 29};
    s.lead.gain = 0.34;
    s.sections = {
        {.bars = 4, .chords = "C | G/B | Am | F",
         .lead = "o5 c4. g8 g2 | f8 e8 d8 e8 d4 o4 b4 | o5 c4. o4 a8 o5 e4 c4 | f2 a2",
         .bass = "r-------r-------", .pad = true},
        {.bars = 4, .chords = "C | G | F | G", .lead = "o5 g4. e8 c4 e4 | d4. o4 b8 g4 b4 | o5 c4 d4 e4 f4 | g2. r4",
         .lead2 = "o6 l4 e g e c | d g d o5 b | o6 c f c o5 a | b o6 d g2", .bass = "r---f---r---f---",
         .arp = "0.2.1.3.0.2.1.3.", .drums = &brushes, .pad = true},
        {.bars = 1, .chords = "Ab Bb C C", .lead = "o5 e-4 f4 g2", .lead2 = "o6 c4 d4 e2", .bass = "r---r---r-------",
         .drums = &timpani, .pad = true, .crash = true},
    };
    return s;
}

}  // namespace

std::vector<Song (*)()> sceneSongs() { return {gameOver, mes0, mes1, mes2, mes3, mes4, gogohDemo, allClear, ending}; }

}  // namespace zx::assetgen
