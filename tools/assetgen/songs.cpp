// The music: one song per file of the music sets, each written as sections of chords, melodies
// and patterns for the sequencer. Each stage's theme is in its own file (stages/stageN_music.cpp).
#include "instruments.h"
#include "sounds.h"
#include "stages/stage_assets.h"

namespace zx::assetgen {

namespace {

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
           .loudness = MUSIC_LOUDNESS - 2, .tail = 3.0, .seed = 21};
    s.sections = {
        {.bars = 2, .chords = "Am F | E7 Am", .lead = "o5 e4. d8 c4 o4 a4 | b4 g+4 a2", .bass = "r-------r-------",
         .pad = true},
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
           .pad = strings, .arp = pulseArp, .kit = softKit, .loudness = MUSIC_LOUDNESS - 1, .tail = 3.0, .seed = 29};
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
    // Each file has its own serial number, in this order.
    std::vector<Song (*)()> songs{title};
    for (int stage = 1; stage <= 6; ++stage) songs.push_back(stageMusic(stage).theme);
    songs.insert(songs.end(), {warning, boss1});
    for (int stage = 1; stage <= 6; ++stage) {
        if (stageMusic(stage).boss != nullptr) songs.push_back(stageMusic(stage).boss);
    }
    songs.insert(songs.end(), {clear, gameOver, mes0, mes1, mes2, mes3, mes4, gogohDemo, allClear, ending});

    std::vector<SoundJob> jobs;
    uint32_t serial = 0x5A580000;
    for (Song (*make)() : songs) {
        Song song = make();
        jobs.push_back({song.file, songSeconds(song), [make, serial](const std::string& path) {
                            writeOgg(path, renderSong(make()), 0.4, serial);
                        }});
        ++serial;
    }
    return jobs;
}

}  // namespace zx::assetgen
