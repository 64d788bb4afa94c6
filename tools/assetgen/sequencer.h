// A small synthesiser and sequencer for the music. A song is a list of sections; each section
// has a chord progression, which drives the bass, arpeggio and pad patterns, and melodies
// written as note strings:
//
//   o4 c = middle C; c d e f g a b, + or # sharp, - flat; a length after the note (4 quarter,
//   8 eighth, 12 eighth triplet, 16 ...; dots lengthen by half); r rest; ^len ties more length on;
//   < > octave down and up; l8 default length; v0..15 loudness; q1..8 how much of each note
//   sounds; [ ... ]n repeats; | marks a bar line, which is checked.
//
// Chords: "Am F | C G7/B" holds one bar per |, the chords of a bar sharing it equally; "." keeps
// the chord before. Bass steps (sixteenths): r root, o octave up, f fifth, l fifth below, t third,
// s seventh, a chromatic approach to the next bar's root, upper case accented, - hold, . rest.
// Arpeggio steps: 0..9 index the chord's tones upward from the arpeggio's lowest note.
// Drum lanes (sixteenths): kick x X o; snare x X o, c clap; hats x X p closed, o open; toms
// h m l f, t timpani; cymbals c C crash, r ride, b bell.
#pragma once

#include <cstdint>
#include <vector>

#include "loudness.h"
#include "synth.h"

namespace zx::assetgen {

enum class Wave { Saw, Square, Pulse, Triangle, Sine, Fm, Pluck, Organ, Choir, Noise };

struct Patch {
    Wave wave = Wave::Saw;
    int voices = 1;
    double detune = 0;  // cents between the outermost voices
    double spread = 0;  // stereo width of the voices, 0..1
    double attack = 0.005, decay = 0.3, sustain = 0.7, release = 0.15;
    double cutoff = 8000, envCutoff = 0, filterDecay = 0.25, q = 0.7;
    double vibrato = 0, vibratoRate = 5.5, vibratoDelay = 0.3;  // vibrato depth in semitones
    double fmRatio = 1, fmIndex = 0, fmDecay = 0.4;
    double sub = 0;  // a sine an octave below
    double drive = 0;
    double glide = 0;  // seconds to slide between joined notes
    double gain = 0.25, pan = 0;
    double delay = 0, reverb = 0;  // send levels
    int octave = 0;
};

struct Kit {
    double kickPitch = 48, kickSweep = 140, kickDecay = 0.3, kickClick = 0.4;
    double snareTone = 185, snareDecay = 0.075, snareBody = 0.5, snareBright = 1800;
    double hatDecay = 0.04, openDecay = 0.3;
    double tomDecay = 0.28, crashDecay = 1.5;
    double kick = 1.0, snare = 0.7, hat = 0.3, tom = 0.6, cymbal = 0.25;
    double gain = 0.55, reverb = 0.12;
};

struct Drums {
    const char* kick = "";
    const char* snare = "";
    const char* hat = "";
    const char* tom = "";
    const char* cymbal = "";
};

struct Section {
    int bars = 4;
    const char* chords = "";
    const char* lead = nullptr;
    const char* lead2 = nullptr;
    const char* riff = nullptr;  // a written bass line, played with the bass patch
    const char* bass = nullptr;
    const char* arp = nullptr;
    const Drums* drums = nullptr;
    const Drums* fill = nullptr;  // replaces the drums of the last bar
    bool pad = false;
    bool crash = false;
    int transpose = 0;
    int repeat = 1;
};

struct Song {
    const char* file = "";
    double bpm = 120;
    int beats = 4;  // per bar
    bool loop = true;
    double swing = 0;  // 0..1 of a sixteenth, on the off sixteenths
    Patch lead{}, lead2{}, bass{}, pad{}, arp{};
    Kit kit{};
    std::vector<Section> sections{};
    int bassLow = 28, padLow = 55, arpLow = 60;
    double delayBeats = 0.75, delayFeedback = 0.3, delayWet = 0.6;
    double roomSize = 0.7, roomWet = 1.0;
    double loudness = MUSIC_LOUDNESS;  // RMS level, dB below full scale
    double tail = 2.5;      // seconds a track played once may ring after its last bar
    uint64_t seed = 1;
};

// The whole track, mixed and levelled; a looping song's end runs seamlessly into its start.
Stereo renderSong(const Song& song);
double songSeconds(const Song& song);

}  // namespace zx::assetgen
