// Stage 5's music: the industrial night.
#include "instruments.h"
#include "stages/stage_assets.h"

namespace zx::assetgen::stage5 {

// Builds the whole song by value: the shared settings first, then the sections in the order they
// play.
Song theme() {  // industrial night: dark, mechanical, relentless
    Song s{.file = "stage5.ogg", .bpm = 145, .lead = darkLead, .bass = acidBass, .pad = warmPad, .arp = sawArp,
           .kit = electroKit, .arpLow = 60, .delayBeats = 0.75, .delayFeedback = 0.4, .roomSize = 0.6, .seed = 15};
    // The main melody is eight bars split by "|", matching the eight-bar sections that use it. It
    // is kept in one string because the second and fifth sections both play it, so editing it
    // changes both.
    const char* a = "o5 l8 c c e- c g c f e- | c c e- c b- a- g4 | c c e- c a- c g e- | d d f d b-4 a- g |"
                    " o5 g4. f8 e-4 d4 | c2 e-4 g4 | a-4. g8 f4 c4 | b2 o6 d4 f4";
    // Each chord string has one chord per bar, matching .bars (4 or 8). Every bass and arp pattern
    // is 16 characters long. The four-bar first and fourth sections have no lead and no pad.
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

}  // namespace zx::assetgen::stage5
