// The music: one song per file of the music sets, each written as sections of chords, melodies
// and patterns for the sequencer. Each stage's theme is in its own file (stages/stageN_music.cpp).
#include "instruments.h"
#include "scene_songs.h"
#include "sounds.h"
#include "stages/stage_assets.h"

namespace zx::assetgen {

namespace {

// Describes four songs (the title theme, the boss warning, the stage boss theme and the victory
// fanfare) as Song values built from instruments, a tempo, a seed and a list of sections.
// musicJobs gathers these with each stage's theme and boss song and the scene songs into one
// ordered list of song functions. It turns each into a SoundJob weighted by the song's length in
// seconds, with a serial number that goes up by one per song in list order. Each job calls its
// song function again when it runs and renders the result to an Ogg file.
Song title() {
    Song s{.file = "title.ogg", .bpm = 128, .loop = false, .lead = brassLead, .lead2 = bell, .bass = drivingBass,
           .pad = strings, .arp = pulseArp, .kit = orchestraKit, .tail = 3.0, .seed = 10};
    // Each section's chord string has one '|'-separated entry per bar, matching .bars. The first
    // section has 4 bars and 4 entries, and its last entry holds two chords (Gsus4 then G).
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
    // The lead is changed after the initializer, because a designated initializer can only set the
    // whole field.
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
    // The same riff opens the first section and returns in the closing half-time section.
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
    // The two brass voices share an instrument. The second is moved left and turned down so it
    // sits under the lead.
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

}  // namespace

std::vector<SoundJob> musicJobs() {
    // Each file has its own serial number, in this order.
    std::vector<Song (*)()> songs{title};
    for (int stage = 1; stage <= 6; ++stage) songs.push_back(stageMusic(stage).theme);
    songs.insert(songs.end(), {warning, boss1});
    for (int stage = 1; stage <= 6; ++stage) {
        // Stages whose boss pointer is null have no boss song and add nothing here.
        if (stageMusic(stage).boss != nullptr) songs.push_back(stageMusic(stage).boss);
    }
    songs.push_back(clear);
    for (Song (*song)() : sceneSongs()) songs.push_back(song);

    std::vector<SoundJob> jobs;
    // This is the first song's serial. Each later song gets the next value, so the fourth song in
    // the list gets this value plus 3.
    uint32_t serial = 0x5A580000;
    for (Song (*make)() : songs) {
        // The song is built once here only to learn its file name and length. The job builds it
        // again when it runs.
        Song song = make();
        // The lambda keeps the function pointer and serial by value, not the rendered song.
        // Nothing is rendered until the job runs, and each job stays independent of the others.
        jobs.push_back({song.file, songSeconds(song), [make, serial](const std::string& path) {
                            writeOgg(path, renderSong(make()), 0.4, serial);
                        }});
        ++serial;
    }
    return jobs;
}

}  // namespace zx::assetgen
