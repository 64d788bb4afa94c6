// The instruments, drum kits and drum patterns every song is written with.
#pragma once

#include "sequencer.h"

namespace zx::assetgen {

// ---- Instruments ----

inline constexpr Patch brightLead{.wave = Wave::Saw, .voices = 2, .detune = 14, .spread = 0.3, .attack = 0.01, .decay = 0.5,
                           .sustain = 0.8, .release = 0.18, .cutoff = 3500, .envCutoff = 3500, .filterDecay = 0.3,
                           .vibrato = 0.22, .vibratoDelay = 0.25, .glide = 0.04, .gain = 0.2, .delay = 0.3, .reverb = 0.3};
// Designated initializers must follow Patch's member order, and any field left out takes Patch's
// default: squareLead names no .voices, so it gets that default rather than an explicit count like
// brightLead's 2.
inline constexpr Patch squareLead{.wave = Wave::Square, .attack = 0.005, .decay = 0.4, .sustain = 0.75, .release = 0.12,
                           .cutoff = 4500, .envCutoff = 2000, .filterDecay = 0.2, .vibrato = 0.25, .vibratoRate = 6,
                           .vibratoDelay = 0.2, .glide = 0.03, .gain = 0.16, .delay = 0.35, .reverb = 0.25};
// brassLead sets .cutoff (1200) below .envCutoff (3200), while reedLead and rockLead set it the
// other way round, so the two fields are tuned independently in each patch.
inline constexpr Patch brassLead{.wave = Wave::Saw, .voices = 3, .detune = 12, .spread = 0.4, .attack = 0.03, .decay = 0.6,
                          .sustain = 0.75, .release = 0.2, .cutoff = 1200, .envCutoff = 3200, .filterDecay = 0.35,
                          .vibrato = 0.15, .vibratoDelay = 0.35, .gain = 0.22, .delay = 0.15, .reverb = 0.4};
inline constexpr Patch reedLead{.wave = Wave::Pulse, .attack = 0.03, .decay = 0.5, .sustain = 0.8, .release = 0.15,
                         .cutoff = 2400, .envCutoff = 800, .filterDecay = 0.3, .q = 1.2, .vibrato = 0.35,
                         .vibratoRate = 5, .vibratoDelay = 0.15, .glide = 0.07, .gain = 0.2, .delay = 0.3, .reverb = 0.45};
// Of the patches named ...Lead, only darkLead and rockLead set .drive; rockLead pairs the higher
// drive (2.5 against 1.2) with the lower .gain (0.13 against 0.15).
inline constexpr Patch darkLead{.wave = Wave::Square, .voices = 2, .detune = 10, .spread = 0.3, .attack = 0.005, .decay = 0.3,
                         .sustain = 0.6, .release = 0.1, .cutoff = 1500, .envCutoff = 3000, .filterDecay = 0.15,
                         .q = 1.4, .vibrato = 0.2, .vibratoDelay = 0.3, .drive = 1.2, .glide = 0.02, .gain = 0.15,
                         .delay = 0.35, .reverb = 0.25};
inline constexpr Patch rockLead{.wave = Wave::Saw, .voices = 2, .detune = 8, .spread = 0.2, .attack = 0.005, .decay = 0.4,
                         .sustain = 0.85, .release = 0.15, .cutoff = 2800, .envCutoff = 1500, .filterDecay = 0.2,
                         .vibrato = 0.3, .vibratoRate = 5.8, .vibratoDelay = 0.2, .drive = 2.5, .glide = 0.05,
                         .gain = 0.13, .delay = 0.25, .reverb = 0.3};
inline constexpr Patch ePiano{.wave = Wave::Fm, .attack = 0.003, .decay = 1.6, .sustain = 0.0, .release = 0.4, .fmRatio = 1,
                       .fmIndex = 0.25, .fmDecay = 0.5, .gain = 0.28, .delay = 0.25, .reverb = 0.4};
inline constexpr Patch bell{.wave = Wave::Fm, .attack = 0.002, .decay = 1.4, .sustain = 0.0, .release = 0.5, .fmRatio = 3.5,
                     .fmIndex = 0.35, .fmDecay = 0.3, .gain = 0.13, .pan = -0.3, .delay = 0.45, .reverb = 0.5};
// drivingBass and acidBass give no .attack, so both take Patch's default; acidBass has the lower
// .cutoff (350 against 500), the higher .envCutoff (2600 against 2200) and almost three times the
// .q (3.0 against 1.1).
inline constexpr Patch drivingBass{.wave = Wave::Saw, .decay = 0.25, .sustain = 0.55, .release = 0.05, .cutoff = 500,
                            .envCutoff = 2200, .filterDecay = 0.1, .q = 1.1, .drive = 0.6, .gain = 0.34};
inline constexpr Patch acidBass{.wave = Wave::Saw, .decay = 0.2, .sustain = 0.4, .release = 0.04, .cutoff = 350,
                         .envCutoff = 2600, .filterDecay = 0.09, .q = 3.0, .drive = 1.0, .gain = 0.3};
// The only patch here that sets .octave. Its explicit .sub = 0.0 differs from leaving .sub out
// only while Patch's default for it is nonzero; organ's explicit .vibratoDelay = 0.0 is the same
// case.
inline constexpr Patch roundBass{.wave = Wave::Triangle, .attack = 0.005, .decay = 0.5, .sustain = 0.7, .release = 0.08,
                          .sub = 0.0, .drive = 0.4, .gain = 0.5, .octave = 1};
inline constexpr Patch stringBass{.wave = Wave::Saw, .voices = 2, .detune = 8, .attack = 0.02, .decay = 0.6, .sustain = 0.8,
                           .release = 0.15, .cutoff = 700, .envCutoff = 900, .filterDecay = 0.2, .gain = 0.32};
// warmPad's .detune of 22 is the widest here. With three voices each, it and strings carry the
// lowest gains, 0.075 and 0.07, against 0.13 to 0.22 for the ...Lead patches.
inline constexpr Patch warmPad{.wave = Wave::Saw, .voices = 3, .detune = 22, .spread = 0.8, .attack = 0.35, .decay = 1.0,
                        .sustain = 0.8, .release = 0.7, .cutoff = 2000, .gain = 0.075, .reverb = 0.5};
inline constexpr Patch strings{.wave = Wave::Saw, .voices = 3, .detune = 16, .spread = 0.9, .attack = 0.45, .decay = 1.0,
                        .sustain = 0.85, .release = 0.9, .cutoff = 2600, .vibrato = 0.06, .vibratoDelay = 0.4,
                        .gain = 0.07, .reverb = 0.6};
inline constexpr Patch choir{.wave = Wave::Choir, .voices = 3, .detune = 18, .spread = 0.8, .attack = 0.5, .decay = 1.0,
                      .sustain = 0.9, .release = 1.0, .vibrato = 0.08, .vibratoRate = 4.5, .vibratoDelay = 0.3,
                      .gain = 0.16, .reverb = 0.7};
inline constexpr Patch organ{.wave = Wave::Organ, .voices = 2, .detune = 6, .spread = 0.6, .attack = 0.01, .decay = 1.0,
                      .sustain = 0.9, .release = 0.2, .vibrato = 0.05, .vibratoRate = 6.5, .vibratoDelay = 0.0,
                      .gain = 0.09, .reverb = 0.45};
inline constexpr Patch pulseArp{.wave = Wave::Pulse, .attack = 0.002, .decay = 0.16, .sustain = 0.0, .release = 0.05,
                         .cutoff = 2500, .envCutoff = 3000, .filterDecay = 0.08, .gain = 0.1, .pan = 0.25,
                         .delay = 0.45, .reverb = 0.25};
inline constexpr Patch sawArp{.wave = Wave::Saw, .attack = 0.002, .decay = 0.14, .sustain = 0.0, .release = 0.04,
                       .cutoff = 1200, .envCutoff = 4000, .filterDecay = 0.06, .q = 1.6, .gain = 0.09, .pan = -0.25,
                       .delay = 0.4, .reverb = 0.2};
inline constexpr Patch pluck{.wave = Wave::Pluck, .attack = 0.001, .decay = 2.0, .sustain = 0.0, .release = 0.3,
                      .cutoff = 5000, .gain = 0.3, .pan = 0.3, .delay = 0.3, .reverb = 0.4};

// ---- Drum kits ----

inline constexpr Kit rockKit{};
// rockKit{} takes every Kit default, and the other kits override only the fields they name, so
// changing a Kit default moves rockKit and every kit that leaves that field out.
inline constexpr Kit electroKit{.kickPitch = 44, .kickSweep = 120, .kickDecay = 0.42, .kickClick = 0.2, .snareTone = 200,
                         .snareDecay = 0.09, .hatDecay = 0.03, .openDecay = 0.18, .hat = 0.32, .gain = 0.55};
// softKit sets its pieces in falling order, kick 0.8, snare 0.45, hat 0.2 and cymbal 0.18; mes0,
// mes2 and ending in scene_songs.cpp ask for this kit.
inline constexpr Kit softKit{.kickDecay = 0.25, .kickClick = 0.15, .snareDecay = 0.06, .snareBody = 0.3, .hatDecay = 0.03,
                      .kick = 0.8, .snare = 0.45, .hat = 0.2, .cymbal = 0.18, .gain = 0.45, .reverb = 0.2};
inline constexpr Kit orchestraKit{.kickDecay = 0.4, .kickClick = 0.1, .snareDecay = 0.1, .tomDecay = 0.4, .crashDecay = 2.2,
                           .tom = 0.8, .cymbal = 0.3, .gain = 0.55, .reverb = 0.3};

// ---- Drum patterns ----

inline constexpr Drums hatsOnly{.kick = "x...............", .hat = "x.x.x.x.x.x.x.x."};
// Every lane string here is 16 characters long, and lanes left out take Drums' defaults; positions
// below count from 0. rockBeat kicks at 0, 6 and 8 and has snare at 4 and 12; marchBeat and
// shuffle reuse its kick string.
inline constexpr Drums rockBeat{.kick = "x.....x.x.......", .snare = "....x.......x...", .hat = "x.x.x.x.x.x.x.x."};
// rockOpen adds a kick at 14 and puts 'o' in the hat lane at 6 and 14; drive16 keeps rockOpen's
// kick string and fills every hat position.
inline constexpr Drums rockOpen{.kick = "x.....x.x.....x.", .snare = "....x.......x...", .hat = "x.x.x.o.x.x.x.o."};
inline constexpr Drums drive16{.kick = "x.....x.x.....x.", .snare = "....x.......x..o", .hat = "XpxpXpxpXpxpXpxp"};
// syncopated and bounce share the same kick (0, 3, 6, 8, 11, 14) and snare strings and differ only
// in the hat lane.
inline constexpr Drums syncopated{.kick = "x..x..x.x..x..x.", .snare = "....x.......x...", .hat = "XpxpXpxpXpxpXpxp"};
inline constexpr Drums fourFloor{.kick = "x...x...x...x...", .snare = "....c.......c...", .hat = "x.o.x.o.x.o.x.o."};
inline constexpr Drums fourFloorBusy{.kick = "x...x...x...x..o", .snare = "....c.......c...", .hat = "xpopxpopxpopxpop",
                              .tom = "..........h....."};
inline constexpr Drums march{.kick = "x.......x.......", .snare = "X.xxx.x.X.xxx.x.", .cymbal = "c..............."};
inline constexpr Drums marchBeat{.kick = "x.....x.x.......", .snare = "x.o.X.o.x.ooX.o.", .hat = "x.x.x.x.x.x.x.x."};
inline constexpr Drums handDrums{.kick = "x.......x.......", .snare = "....c.......c...", .hat = "p.pp.pp.p.pp.pp.",
                          .tom = "l..m..l.h.m.l..."};
inline constexpr Drums handDrumsBusy{.kick = "x.....x.x.......", .snare = "....c.......c..c", .hat = "pxpp.pxpp.pxpp.p",
                              .tom = "l.mm.ml.h.mhl.m."};
// gallop kicks on twelve positions, every one except 2, 6, 10 and 14.
inline constexpr Drums gallop{.kick = "xx.xxx.xxx.xxx.x", .snare = "....X.......X...", .hat = "x.x.x.x.x.x.x.x."};
inline constexpr Drums blast{.kick = "x.x.x.x.x.x.x.x.", .snare = "....X..o....X.o.", .cymbal = "r.r.r.r.r.r.r.r."};
inline constexpr Drums halfTime{.kick = "x.........x.....", .snare = "........X.......", .hat = "x.x.x.x.x.x.x.x."};
// timpani and timpaniRoll use only the tom lane, with 't' at 0, 8, 12 and 14 and at all sixteen
// positions; gogohDemo, allClear and ending point sections at timpani.
inline constexpr Drums timpani{.tom = "t.......t...t.t."};
inline constexpr Drums timpaniRoll{.tom = "tttttttttttttttt"};
inline constexpr Drums brushes{.kick = "x.......x.......", .snare = "....o.......x...", .hat = "p.p.p.p.p.p.p.p."};
inline constexpr Drums jazzRide{.kick = "x.......x.......", .snare = "......o.......o.", .hat = "....x.......x...",
                         .cymbal = "r...r.r.r...r.r."};
inline constexpr Drums bounce{.kick = "x..x..x.x..x..x.", .snare = "....x.......x...", .hat = "x.x.x.x.x.x.x.x."};
inline constexpr Drums shuffle{.kick = "x.....x.x.......", .snare = "....x.......x...", .hat = "x.xxx.xxx.xxx.xx"};
// tomFill, snareFill and rollFill are what scene_songs.cpp passes as a section's .fill beside its
// main .drums pattern.
inline constexpr Drums tomFill{.kick = "x.......x.......", .snare = "....x.x.........", .tom = "........hhmmllff"};
inline constexpr Drums snareFill{.kick = "x.......x.......", .snare = "....x...xoxoXXXX", .hat = "x.x.x.x........."};
inline constexpr Drums rollFill{.kick = "x...............", .snare = "xxxxxxxxXXXXXXXX"};
inline constexpr Drums clapFill{.kick = "x...x...x...x...", .snare = "....c...c.c.cccc", .hat = "x.o.x.o........."};

}  // namespace zx::assetgen
