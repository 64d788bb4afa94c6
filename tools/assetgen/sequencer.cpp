/*
 * Turns a song description into finished stereo audio. The Arranger reads each section's chord
 * string into a timed chord list first, because every later step asks that list which chord sounds
 * at a tick. It then reads the note strings for lead, lead2 and riff, the sixteenth-step patterns
 * for bass, arpeggio and drums, and the pad flag, and builds one Arrangement from them. renderSong
 * plays each part through a Voicer into a Bus of dry, echo and room signals and adds the
 * synthesized drums. It then applies delay and reverb, folds the tail into a loop or fades it out,
 * removes any DC offset and normalizes to the song's loudness. One seeded Rng is used throughout,
 * so a seed gives the same output only while the order of calls stays the same.
 */
#include "sequencer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace zx::assetgen {

namespace {

// 24 splits into quarters (sixteenth = 6) and thirds, so WHOLE = 96 accepts the lengths 1, 2, 3,
// 4, 6, 8, 12, 16, 24, 32, 48 and 96 and rejects 5 or 64.
constexpr int TICKS_PER_BEAT = 24;
constexpr int WHOLE = 4 * TICKS_PER_BEAT;
constexpr int STEP = TICKS_PER_BEAT / 4;  // a sixteenth
// Loops always render this many extra seconds, whatever song.tail says, so the ringing can be
// folded back onto the start.
constexpr double LOOP_TAIL = 5.0;         // seconds of release, echo and reverb folded back into a loop

struct Note {
    // tick counts from the start of the song, and ticks is the written length before gate shortens
    // it.
    int tick = 0, ticks = 0;  // position and written length
    double pitch = 0, from = 0;  // from: the pitch a joined note slides from
    // 0.875 matches the MML default of q7, which is 7/8.
    double gate = 0.875;         // the part of the written length that sounds
    // 0.8 matches the MML default of v12, which is 12/15.
    float vel = 0.8f;
};

// voice indexes DrumVoice and the sample list built by drumVoices.
struct Hit {
    int tick;
    int voice;
    float vel;
};

// ---- Chords ----

struct Chord {
    // Both are pitch classes 0 to 11. bass differs from root only for slash chords, and intervals
    // count semitones above root.
    int root = 0, bass = 0;
    std::vector<int> intervals;
};

// The pad compares chords with this to decide how long one held chord lasts.
bool operator==(const Chord& a, const Chord& b) {
    return a.root == b.root && a.bass == b.bass && a.intervals == b.intervals;
}

struct Quality {
    const char* name;
    std::vector<int> intervals;
};

// The chord text between the root and any slash must equal one of these names exactly, so "" is
// the major triad and "M7" is unknown. An interval of 14 is a ninth.
const std::vector<Quality>& qualities() {
    static const std::vector<Quality> table = {
        {"", {0, 4, 7}},          {"m", {0, 3, 7}},           {"7", {0, 4, 7, 10}},     {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},    {"m7b5", {0, 3, 6, 10}},    {"dim", {0, 3, 6}},       {"dim7", {0, 3, 6, 9}},
        {"aug", {0, 4, 8}},       {"sus4", {0, 5, 7}},        {"sus2", {0, 2, 7}},      {"7sus4", {0, 5, 7, 10}},
        {"add9", {0, 4, 7, 14}},  {"madd9", {0, 3, 7, 14}},   {"5", {0, 7}},            {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},     {"9", {0, 4, 7, 10, 14}},   {"m9", {0, 3, 7, 10, 14}}, {"maj9", {0, 4, 7, 11, 14}},
        {"mmaj7", {0, 3, 7, 11}}, {"7b9", {0, 4, 7, 10, 13}},
    };
    return table;
}

// Reads one uppercase letter and at most one '#' or 'b', and moves at past them. For example "Bb"
// gives 11 - 1 = 10, and "Cb" gives -1, which the final step turns into 11.
int pitchClass(const std::string& s, size_t& at, const std::string& where) {
    static constexpr int letters[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (at >= s.size() || s[at] < 'A' || s[at] > 'G') throw std::runtime_error(where + ": bad chord " + s);
    int pc = letters[s[at++] - 'A'];
    if (at < s.size() && s[at] == '#') ++pc, ++at;
    else if (at < s.size() && s[at] == 'b') --pc, ++at;
    return (pc + 12) % 12;
}

// For example "F#m7/C#" gives root 6, the intervals of "m7" and bass 1. Without a slash, the bass
// equals the root. A root that is missing or lowercase, or a quality not in the table, throws with
// the caller's where.
Chord parseChord(const std::string& s, const std::string& where) {
    Chord c;
    size_t at = 0;
    c.root = pitchClass(s, at, where);
    size_t slash = s.find('/', at);
    std::string quality = s.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
    for (const Quality& q : qualities()) {
        if (quality == q.name) c.intervals = q.intervals;
    }
    if (c.intervals.empty()) throw std::runtime_error(where + ": unknown chord " + s);
    c.bass = c.root;
    if (slash != std::string::npos) {
        at = slash + 1;
        c.bass = pitchClass(s, at, where);
    }
    return c;
}

// The chord's tones from low upward, one of each pitch class (a ninth folds into the octave).
std::vector<int> voicing(const Chord& c, int low, size_t most) {
    std::vector<int> intervals = c.intervals;
    if (intervals.size() > most) {
        auto fifth = std::find(intervals.begin(), intervals.end(), 7);
        intervals.erase(fifth != intervals.end() ? fifth : intervals.end() - 1);
    }
    std::vector<int> tones;
    for (int iv : intervals) {
        int pc = (c.root + iv) % 12;
        tones.push_back(low + ((pc - low) % 12 + 12) % 12);
    }
    std::sort(tones.begin(), tones.end());
    tones.erase(std::unique(tones.begin(), tones.end()), tones.end());
    return tones;
}

// Gives the lowest pitch at or above low with pitch class pc. For example, pc 4 with low 40 gives
// 40, and pc 5 gives 41.
int inRange(int pc, int low) { return low + ((pc - low) % 12 + 12) % 12; }

// ---- Note strings ----

std::string expandRepeats(const std::string& s, const std::string& where) {
    size_t open = s.rfind('[');
    if (open == std::string::npos) {
        if (s.find(']') != std::string::npos) throw std::runtime_error(where + ": unmatched ]");
        return s;
    }
    size_t close = s.find(']', open);
    if (close == std::string::npos) throw std::runtime_error(where + ": unmatched [");
    size_t end = close + 1;
    int count = 0;
    while (end < s.size() && std::isdigit(static_cast<unsigned char>(s[end]))) count = count * 10 + (s[end++] - '0');
    if (count == 0) count = 2;
    std::string body = s.substr(open + 1, close - open - 1), repeated;
    for (int i = 0; i < count; ++i) repeated += body + " ";
    return expandRepeats(s.substr(0, open) + repeated + s.substr(end), where);
}

// Holds references to the text and the label, which must outlive the reader. at is the cursor
// shared by parseMml and these helpers.
struct MmlReader {
    const std::string& s;
    size_t at = 0;
    const std::string& where;

    // parseMml calls this before every command, so whitespace may stand anywhere between commands
    // but not inside a number.
    bool more() {
        while (at < s.size() && std::isspace(static_cast<unsigned char>(s[at]))) ++at;
        return at < s.size();
    }
    // Leaves the cursor unchanged and returns fallback when no digit follows.
    int number(int fallback) {
        if (at >= s.size() || !std::isdigit(static_cast<unsigned char>(s[at]))) return fallback;
        int n = 0;
        while (at < s.size() && std::isdigit(static_cast<unsigned char>(s[at]))) n = n * 10 + (s[at++] - '0');
        return n;
    }
    // A number n gives WHOLE / n ticks, and each dot adds half of the previous addition, using
    // integer halving. For example "4." is 24 + 12 = 36, "8.." is 12 + 6 + 3 = 21 and "16.." is 6
    // + 3 + 1 = 10.
    int length(int fallback) {
        int ticks = fallback;
        if (at < s.size() && std::isdigit(static_cast<unsigned char>(s[at]))) {
            int n = number(0);
            if (n <= 0 || WHOLE % n != 0) throw std::runtime_error(where + ": bad length " + std::to_string(n));
            ticks = WHOLE / n;
        }
        for (int add = ticks / 2; at < s.size() && s[at] == '.'; add /= 2) ++at, ticks += add;
        return ticks;
    }
};

// Reads MML-style text into notes whose ticks count from 0, and reports the phrase length through
// total. Note letters and 'r' use the current default length, set by 'l'. Octave, default length,
// velocity and gate carry forward to the following notes.
std::vector<Note> parseMml(const char* text, int barTicks, int& total, const std::string& where) {
    std::string s = expandRepeats(text, where);
    MmlReader r{s, 0, where};
    static constexpr int letters[7] = {9, 11, 0, 2, 4, 5, 7};
    std::vector<Note> notes;
    int tick = 0, octave = 4, deflt = WHOLE / 8;
    double gate = 0.875;
    float vel = 0.8f;
    // Only notes and rests change this, so "c4 o5 ^4" still extends the c, and "c4^4^4" chains
    // several ties.
    bool lastWasNote = false;
    while (r.more()) {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[r.at++])));
        if (c >= 'a' && c <= 'g') {
            // Octave 4 c gives 12 * 5 + 0 = 60. Any run of '+', '#' and '-' signs adds up, so
            // "c++" is 62.
            int pitch = 12 * (octave + 1) + letters[c - 'a'];
            while (r.at < s.size() && (s[r.at] == '+' || s[r.at] == '#' || s[r.at] == '-')) {
                pitch += s[r.at++] == '-' ? -1 : 1;
            }
            int ticks = r.length(deflt);
            // from starts equal to pitch. join in renderSong later sets it for notes that should
            // slide.
            notes.push_back({tick, ticks, static_cast<double>(pitch), static_cast<double>(pitch), gate, vel});
            tick += ticks;
            lastWasNote = true;
        } else if (c == 'r') {
            tick += r.length(deflt);
            lastWasNote = false;
        } else if (c == '^') {
            int ticks = r.length(deflt);
            // A tie lengthens the written length, so the gate fraction later applies to the joined
            // whole.
            if (lastWasNote) notes.back().ticks += ticks;
            tick += ticks;
        } else if (c == 'o') {
            // A bare 'o' goes back to octave 4.
            octave = r.number(4);
        } else if (c == '<') {
            --octave;
        } else if (c == '>') {
            ++octave;
        } else if (c == 'l') {
            deflt = r.length(deflt);
        } else if (c == 'v') {
            // A bare 'v' gives 12/15 = 0.8.
            vel = static_cast<float>(r.number(12)) / 15.0f;
        } else if (c == 'q') {
            // A bare 'q' gives 7/8, and q8 gives 1.0 with no gap between notes.
            gate = r.number(7) / 8.0;
        } else if (c == '|') {
            // Checks the position at each bar line. With barTicks 96 and tick 120, this throws
            // "bar line at beat 1.000000 of bar 2".
            if (tick % barTicks != 0) {
                throw std::runtime_error(where + ": bar line at beat " + std::to_string(double(tick % barTicks) / TICKS_PER_BEAT) +
                                         " of bar " + std::to_string(tick / barTicks + 1));
            }
        } else {
            throw std::runtime_error(where + ": unexpected '" + std::string(1, c) + "'");
        }
    }
    total = tick;
    return notes;
}

// ---- Arrangement ----

struct Arrangement {
    // Riff notes and bass steps both go into bass and play with the bass patch. ticks is the
    // length of the whole song.
    std::vector<Note> lead, lead2, bass, arp, pad;
    std::vector<Hit> drums;
    int ticks = 0;
};

// drumVoices and mixDrums use this order as array indexes. The tom lane adds the position of a
// letter in "hmlft" to TOM_HI, so TOM_HI through TIMPANI must stay contiguous in that order.
// DRUM_VOICES is the count, 14.
enum DrumVoice { KICK, SNARE, CLAP, HAT, HAT_SOFT, OPEN_HAT, TOM_HI, TOM_MID, TOM_LOW, TOM_FLOOR, TIMPANI, CRASH, RIDE, BELL, DRUM_VOICES };

// Drops spaces and bar lines so patterns can be laid out by bar. A null pattern gives an empty
// string.
std::string stripped(const char* p) {
    std::string out;
    for (; p != nullptr && *p != 0; ++p) {
        if (*p != ' ' && *p != '|') out += *p;
    }
    return out;
}

struct ChordAt {
    int tick;
    Chord chord;
};

// run must lay the chords before arranging, because the bass, arpeggio and pad all look chords up
// through chordAt.
class Arranger {
public:
    // For example, 4 beats make a 96-tick bar.
    explicit Arranger(const Song& song) : song_(song), barTicks_(song.beats * TICKS_PER_BEAT) {}

    // Each repeat of a section is arranged again at the next position. Labels number the sections
    // from 1 in song order, not per repeat.
    Arrangement run() {
        layChords();
        int tick = 0;
        int index = 0;
        for (const Section& sec : song_.sections) {
            for (int rep = 0; rep < sec.repeat; ++rep) {
                std::string where = std::string(song_.file) + " section " + std::to_string(index + 1);
                arrange(sec, tick, where);
                tick += sec.bars * barTicks_;
            }
            ++index;
        }
        out_.ticks = tick;
        return out_;
    }

private:
    // Splits each chord string into bars at '|' and into chords at spaces. Chords share their bar
    // equally, and "." places nothing, so the chord before it goes on sounding. Bars cycle when
    // the section has more bars than it lists. For example, "C G | Am" over 4 bars puts C at 0, G
    // at 48, Am at 96, C at 192, G at 240 and Am at 288.
    void layChords() {
        int tick = 0, index = 0;
        for (const Section& sec : song_.sections) {
            std::string where = std::string(song_.file) + " section " + std::to_string(++index);
            std::vector<std::vector<std::string>> bars(1);
            std::string token;
            auto flush = [&] {
                if (!token.empty()) bars.back().push_back(token);
                token.clear();
            };
            for (const char* p = sec.chords; *p != 0; ++p) {
                if (*p == '|') {
                    flush();
                    bars.emplace_back();
                } else if (*p == ' ') {
                    flush();
                } else {
                    token += *p;
                }
            }
            flush();
            // A trailing '|' leaves an empty last bar, which is dropped here.
            if (bars.back().empty()) bars.pop_back();
            if (bars.empty()) throw std::runtime_error(where + ": no chords");
            for (int rep = 0; rep < sec.repeat; ++rep) {
                for (int b = 0; b < sec.bars; ++b) {
                    const std::vector<std::string>& bar = bars[b % bars.size()];
                    // Integer division: three chords in a 96-tick bar start 32 ticks apart.
                    int share = barTicks_ / static_cast<int>(bar.size());
                    for (size_t k = 0; k < bar.size(); ++k) {
                        if (bar[k] == ".") continue;
                        Chord c = parseChord(bar[k], where);
                        // Adding 120 keeps the sum non-negative for transpositions down to -120
                        // semitones.
                        c.root = (c.root + sec.transpose + 120) % 12;
                        c.bass = (c.bass + sec.transpose + 120) % 12;
                        chords_.push_back({tick + b * barTicks_ + static_cast<int>(k) * share, c});
                    }
                }
                tick += sec.bars * barTicks_;
            }
        }
        // chordAt wraps lookups by this total, so a lookup past the end finds the song's opening
        // chords.
        songTicks_ = tick;
    }

    // chords_ was filled in rising tick order, which upper_bound needs. This returns the last
    // chord starting at or before tick. A tick before the first chord gets the song's last chord,
    // as if the song had looped.
    const Chord& chordAt(int tick) const {
        tick %= songTicks_;
        auto it = std::upper_bound(chords_.begin(), chords_.end(), tick,
                                   [](int t, const ChordAt& c) { return t < c.tick; });
        return it == chords_.begin() ? chords_.back().chord : std::prev(it)->chord;
    }

    // A null text adds no part. The phrase repeats until it fills the section, so its length must
    // divide the section length. A 2-bar phrase fills 8 bars four times, while a 3-bar phrase
    // throws.
    void melody(const char* text, int start, int length, int transpose, std::vector<Note>& out, const std::string& where) {
        if (text == nullptr) return;
        int total = 0;
        std::vector<Note> notes = parseMml(text, barTicks_, total, where);
        if (total <= 0 || length % total != 0) {
            throw std::runtime_error(where + ": the melody lasts " + std::to_string(double(total) / barTicks_) +
                                     " bars, which does not fill " + std::to_string(length / barTicks_));
        }
        for (int at = 0; at < length; at += total) {
            for (Note n : notes) {
                n.tick += start + at;
                n.pitch += transpose;
                // from is reset to the transposed pitch, so join sees matching values.
                n.from = n.pitch;
                out.push_back(n);
            }
        }
    }

    // Runs a step pattern: each step either starts a note (pitch given by the chord there), holds
    // the note before ('-') or rests ('.').
    template <typename PitchOf>
    void steps(const char* pattern, int start, int bars, std::vector<Note>& out, double gate, PitchOf pitchOf) {
        std::string pat = stripped(pattern);
        if (pat.empty()) return;
        int count = bars * song_.beats * 4;
        // open is cleared before any further push_back, so it only ever points at the note just
        // added.
        Note* open = nullptr;
        for (int k = 0; k < count; ++k) {
            char c = pat[k % pat.size()];
            int tick = start + k * STEP;
            if (c == '-') {
                if (open != nullptr) open->ticks += STEP;
                continue;
            }
            open = nullptr;
            if (c == '.') continue;
            int pitch = pitchOf(c, tick);
            // A negative pitch makes the step a rest, and the '-' holds after it do nothing
            // because open is null.
            if (pitch < 0) continue;
            float vel = std::isupper(static_cast<unsigned char>(c)) ? 1.0f : 0.78f;
            out.push_back({tick, STEP, static_cast<double>(pitch), static_cast<double>(pitch), gate, vel});
            open = &out.back();
        }
    }

    void arrange(const Section& sec, int start, const std::string& where) {
        int length = sec.bars * barTicks_;
        melody(sec.lead, start, length, sec.transpose, out_.lead, where + " lead");
        melody(sec.lead2, start, length, sec.transpose, out_.lead2, where + " lead2");
        melody(sec.riff, start, length, sec.transpose, out_.bass, where + " riff");

        // Bass letters (case only sets the accent): r is the chord's bass note, which is the slash
        // note when there is one, and o is that an octave up. f is the fifth, l is the fifth an
        // octave down, t is the third, s is the seventh, and a is a semitone below the next bar's
        // bass. f, l, t and s count from the chord root placed in the bass range, not from the
        // slash note.
        steps(sec.bass, start, sec.bars, out_.bass, 0.85, [&](char c, int tick) {
            const Chord& ch = chordAt(tick);
            int root = inRange(ch.bass, song_.bassLow);
            int chordRoot = inRange(ch.root, song_.bassLow);
            auto tone = [&](int iv, int fallback) {
                for (int i : ch.intervals) {
                    // The first interval in chord order that matches wins. Minor chords give the
                    // minor third for 't', maj7 chords give 11 for 's', and dim or aug chords give
                    // their altered fifth for 'f'. For sus4 {0, 5, 7}, 't' finds nothing and falls
                    // back to a major third.
                    if (i % 12 == iv || (iv == 4 && i == 3) || (iv == 10 && i == 11) || (iv == 7 && (i == 6 || i == 8))) {
                        return chordRoot + i % 12;
                    }
                }
                return chordRoot + fallback;
            };
            switch (std::tolower(static_cast<unsigned char>(c))) {
            case 'r': return root;
            case 'o': return root + 12;
            case 'f': return tone(7, 7);
            case 'l': return tone(7, 7) - 12;
            case 't': return tone(4, 4);
            // A chord without a seventh gives the octave of the root (fallback 12).
            case 's': return tone(10, 12);
            case 'a': {
                // Finds the start of the next bar relative to the section. For example, with next
                // bass pc 5 and bassLow 28, inRange gives 29, so the step plays 28.
                int next = ((tick - start) / barTicks_ + 1) * barTicks_ + start;
                return inRange(chordAt(next).bass, song_.bassLow) - 1;
            }
            default: throw std::runtime_error(where + ": bad bass step '" + std::string(1, c) + "'");
            }
        });

        steps(sec.arp, start, sec.bars, out_.arp, 0.8, [&](char c, int tick) {
            if (c < '0' || c > '9') throw std::runtime_error(where + ": bad arpeggio step '" + std::string(1, c) + "'");
            std::vector<int> tones = voicing(chordAt(tick), song_.arpLow, 4);
            int i = c - '0';
            // A digit beyond the tone count climbs octaves. With a three-tone triad, '4' plays
            // tones[1] + 12.
            return tones[i % tones.size()] + 12 * (i / static_cast<int>(tones.size()));
        });

        // Each chord is held for as long as chordAt returns the same chord, checked a sixteenth at
        // a time, as one note per voicing tone with gate 1.0. A held chord ends at the section
        // boundary, and a chord change between sixteenths is caught at the next step.
        if (sec.pad) {
            for (int t = start; t < start + length;) {
                int end = t + STEP;
                while (end < start + length && chordAt(end) == chordAt(t)) end += STEP;
                for (int p : voicing(chordAt(t), song_.padLow, 4)) {
                    out_.pad.push_back({t, end - t, static_cast<double>(p), static_cast<double>(p), 1.0, 0.8f});
                }
                t = end;
            }
        }

        drums(sec, start, where);
    }

    // The crash flag adds one crash on the section's first tick. The five lanes are read through
    // member pointers. When a fill is given, the section's last bar reads the fill from its own
    // first step. A lane that is empty in the fill stays silent in that bar, even if the main
    // pattern has it.
    void drums(const Section& sec, int start, const std::string& where) {
        int perBar = song_.beats * 4;
        int count = sec.bars * perBar;
        if (sec.crash) out_.drums.push_back({start, CRASH, 1.0f});
        if (sec.drums == nullptr) return;
        const char* Drums::*lanes[5] = {&Drums::kick, &Drums::snare, &Drums::hat, &Drums::tom, &Drums::cymbal};
        for (int lane = 0; lane < 5; ++lane) {
            std::string main = stripped(sec.drums->*lanes[lane]);
            std::string fill = sec.fill != nullptr ? stripped(sec.fill->*lanes[lane]) : "";
            for (int k = 0; k < count; ++k) {
                bool inFill = sec.fill != nullptr && k >= count - perBar;
                const std::string& pat = inFill ? fill : main;
                if (pat.empty()) continue;
                char c = pat[(inFill ? k % perBar : k) % pat.size()];
                if (c == '.') continue;
                int tick = start + k * STEP;
                // The cymbal lane's first step is skipped when the crash flag has already struck
                // there.
                if (tick == start && sec.crash && lane == 4) continue;
                auto add = [&](int voice, float vel) { out_.drums.push_back({tick, voice, vel}); };
                bool loud = std::isupper(static_cast<unsigned char>(c));
                float vel = loud ? 1.0f : 0.8f;
                switch (lane) {
                // Any character other than '.' plays the kick, and 'o' plays it softly at 0.5.
                case 0: add(KICK, c == 'o' ? 0.5f : vel); break;
                case 1:
                    if (c == 'c' || c == 'C') add(CLAP, vel);
                    // In the snare lane, 'c' is a clap, 'C' is a clap and a snare, x or X is a
                    // snare and 'o' is a ghost snare at 0.3. Other letters play nothing.
                    if (c == 'C' || c == 'x' || c == 'X' || c == 'o') add(SNARE, c == 'o' ? 0.3f : vel);
                    break;
                case 2:
                    if (c == 'o') add(OPEN_HAT, 0.8f);
                    else add(c == 'p' ? HAT_SOFT : HAT, c == 'p' ? 0.5f : vel);
                    break;
                case 3: {
                    // 'h', 'm', 'l' and 'f' select the four toms, and 't' selects TIMPANI.
                    static constexpr const char* names = "hmlft";
                    const char* p = std::strchr(names, std::tolower(static_cast<unsigned char>(c)));
                    if (p == nullptr) throw std::runtime_error(where + ": bad tom step");
                    add(TOM_HI + static_cast<int>(p - names), vel);
                    break;
                }
                case 4:
                    if (c == 'c' || c == 'C') add(CRASH, vel);
                    else if (c == 'r') add(RIDE, 0.7f);
                    else if (c == 'b') add(BELL, 0.8f);
                    else throw std::runtime_error(where + ": bad cymbal step");
                    break;
                }
            }
        }
    }

    // Only a reference to the song is kept, so the Song must outlive the Arranger. run returns a
    // copy of out_.
    const Song& song_;
    int barTicks_;
    int songTicks_ = 0;
    std::vector<ChordAt> chords_;
    Arrangement out_;
};

// ---- Voices ----

struct Table {
    // SIZE is a power of two, so masking with SIZE - 1 wraps the index. The extra last entry lets
    // v[i + 1] be read at i = SIZE - 1.
    static constexpr int SIZE = 4096;
    std::vector<float> v;
    // Reads with linear interpolation. Phase 0.25 lands exactly on sample 1024, and phase 1.0
    // wraps to sample 0.
    float at(double phase) const {
        double x = phase * SIZE;
        int i = static_cast<int>(x);
        float f = static_cast<float>(x - i);
        i &= SIZE - 1;
        return v[i] + (v[i + 1] - v[i]) * f;
    }
};

const Table& sineTable() {
    static const Table t = [] {
        Table t;
        t.v.resize(Table::SIZE + 1);
        // One sine cycle. The extra entry repeats the start of the cycle.
        for (int i = 0; i <= Table::SIZE; ++i) t.v[i] = static_cast<float>(std::sin(2 * PI * i / Table::SIZE));
        return t;
    }();
    return t;
}

// Drawbar organ: the fundamental with a few soft harmonics.
const Table& organTable() {
    static const Table t = [] {
        // Harmonics 1 to 6, with the fifth left out. The weights sum to 2.19, so scaling by 0.5
        // keeps the peak within 1.095.
        static constexpr double weights[6] = {1.0, 0.55, 0.3, 0.22, 0.0, 0.12};
        Table t;
        t.v.resize(Table::SIZE + 1);
        for (int i = 0; i <= Table::SIZE; ++i) {
            double s = 0;
            for (int h = 0; h < 6; ++h) s += weights[h] * std::sin(2 * PI * (h + 1) * i / Table::SIZE);
            t.v[i] = static_cast<float>(s * 0.5);
        }
        return t;
    }();
    return t;
}

// Keeps only the fractional part, in [0, 1), for negative phases too.
void wrapPhase(double& p) { p -= std::floor(p); }

// A rational curve that reaches exactly 1 at x = 3 (3 * 36 / 108), so the clamps join it without a
// step.
float saturate(float x) {
    if (x > 3) return 1;
    if (x < -3) return -1;
    return x * (27 + x * x) / (27 + 9 * x * x);
}

// Each part adds its signal to dry and also to the mono echo and room sends. renderSong processes
// the sends only after every part and the drums are in.
struct Bus {
    Stereo dry;
    Mono echo, room;
    explicit Bus(size_t frames) : dry(frames), echo(frames), room(frames) {}
    size_t size() const { return dry.size(); }
};

// The attack rises linearly, and the level then falls toward sustain, covering e^-3 (about 95%) of
// the gap in decay seconds. After the gate, the release falls from the level reached to zero along
// a squared curve. For example, with sustain 0.5 the level is 0.5 + 0.5 * e^-3 ≈ 0.525 one decay
// after the attack.
double envelope(const Patch& p, double t, double gate) {
    auto held = [&](double x) {
        if (x < p.attack) return x / p.attack;
        return p.sustain + (1 - p.sustain) * std::exp(-(x - p.attack) * 3 / p.decay);
    };
    if (t < gate) return held(t);
    double x = (t - gate) / p.release;
    if (x >= 1) return 0;
    return held(gate) * (1 - x) * (1 - x);
}

// Renders notes of one patch onto a bus, turning ticks into seconds with secondsPerTick. The patch
// and the bus are referenced, not copied.
class Voicer {
public:
    Voicer(const Patch& p, Bus& bus, double secondsPerTick) : p_(p), bus_(bus), spt_(secondsPerTick) {}

    // Renders from the note's start through its gate plus the release, clipped at the bus end.
    // Notes starting past the end are skipped. Up to seven unison voices spread across ±detune/2
    // cents and ±spread in pan. For example, 3 voices with detune 20 sit at -10, 0 and +10 cents.
    void play(const Note& n, Rng& rng) {
        size_t begin = secondsToFrames(n.tick * spt_);
        if (begin >= bus_.size()) return;
        double gate = n.ticks * spt_ * n.gate;
        size_t frames = std::min(secondsToFrames(gate + p_.release), bus_.size() - begin);
        double base = midiToHz(n.pitch + 12 * p_.octave);
        int voices = std::clamp(p_.voices, 1, 7);
        Osc osc[7], mod[7];
        double ratio[7];
        float gl[7], gr[7];
        for (int v = 0; v < voices; ++v) {
            double offset = voices == 1 ? 0.0 : static_cast<double>(v) / (voices - 1) - 0.5;
            ratio[v] = std::exp2(p_.detune * offset / 1200.0);
            double pan = std::clamp(p_.pan + p_.spread * offset * 2, -1.0, 1.0);
            // This is constant-power panning: pan -1 gives gains 1 and 0, and pan 0 gives 0.707 on
            // each side.
            gl[v] = static_cast<float>(std::cos((pan + 1) * PI / 4));
            gr[v] = static_cast<float>(std::sin((pan + 1) * PI / 4));
            // Random start phases come from the shared generator, so every note's draws shift the
            // draws of later notes.
            osc[v].phase = rng.uniform();
            mod[v].phase = 0;
        }
        Osc sub;
        Svf fl, fr, formant[4];
        formant[0].tune(750, 4);
        formant[1].tune(1150, 5);
        // The right channel gets copies tuned the same as the left, so each channel keeps its own
        // filter state.
        formant[2] = formant[0];
        formant[3] = formant[1];
        // The filter is bypassed only when the cutoff is at least 18000 and there is no filter
        // envelope.
        bool filtered = p_.cutoff < 18000 || p_.envCutoff > 0;
        std::vector<float> string;
        size_t writeAt = 0;
        double stringLength = 0;
        float last = 0;
        // This is a Karplus-Strong string. The loop is filled with lowpassed noise, and the 0.5
        // subtracted from the length makes up for the half-sample delay of the two-point average.
        // Only the first unison voice's pan is used.
        if (p_.wave == Wave::Pluck) {
            stringLength = RATE / base - 0.5;
            string.assign(static_cast<size_t>(stringLength) + 4, 0.0f);
            OnePole tone;
            tone.tune(p_.cutoff);
            for (float& s : string) s = tone.lowpass(rng.bipolar());
        }
        const Table& sine = sineTable();
        const Table& organ = organTable();
        // Dividing by sqrt(voices) keeps unison from getting louder as voices are added.
        float gain = static_cast<float>(p_.gain * n.vel / std::sqrt(static_cast<double>(voices)));
        float drive = static_cast<float>(1 + p_.drive);
        // Scales the signal so an input of 1 still comes out at 1. For example, p_.drive 2 gives
        // drive 3, and saturate(3) is 1.
        float driveNorm = p_.drive > 0 ? 1.0f / saturate(drive) : 1.0f;
        double freq = base, fmIndex = p_.fmIndex;
        for (size_t i = 0; i < frames; ++i) {
            double t = static_cast<double>(i) / RATE;
            // Modulation is updated every 32 frames. Glide eases from the slide pitch to the
            // target along a squared curve over glide seconds. Vibrato fades in over 0.3 s after
            // its delay. The FM index decays to a floor of 12%. The filter envelope scales with
            // velocity.
            if (i % 32 == 0) {
                double semis = 0;
                if (p_.glide > 0 && n.from != n.pitch && t < p_.glide) {
                    double x = 1 - t / p_.glide;
                    semis = (n.from - n.pitch) * x * x;
                }
                if (p_.vibrato > 0 && t > p_.vibratoDelay) {
                    semis += p_.vibrato * std::min(1.0, (t - p_.vibratoDelay) / 0.3) * std::sin(2 * PI * p_.vibratoRate * t);
                }
                freq = base * std::exp2(semis / 12);
                fmIndex = p_.fmIndex * (0.12 + 0.88 * std::exp(-t / p_.fmDecay));
                if (filtered) {
                    double cut = p_.cutoff + p_.envCutoff * n.vel * std::exp(-t / p_.filterDecay);
                    fl.tune(cut, p_.q);
                    fr.tune(cut, p_.q);
                }
            }
            float l = 0, r = 0;
            if (p_.wave == Wave::Pluck) {
                // Reads stringLength samples behind the write point with a fractional blend, and
                // writes back the average of two outputs damped by 0.997.
                double readAt = static_cast<double>(writeAt) - stringLength;
                if (readAt < 0) readAt += static_cast<double>(string.size());
                size_t a = static_cast<size_t>(readAt);
                float frac = static_cast<float>(readAt - a);
                float y = string[a % string.size()] * (1 - frac) + string[(a + 1) % string.size()] * frac;
                string[writeAt] = 0.5f * (y + last) * 0.997f;
                last = y;
                if (++writeAt == string.size()) writeAt = 0;
                l = y * gl[0];
                r = y * gr[0];
            } else {
                for (int v = 0; v < voices; ++v) {
                    double inc = freq * ratio[v] / RATE;
                    float s = 0;
                    switch (p_.wave) {
                    case Wave::Saw:
                    case Wave::Choir: s = osc[v].saw(inc); break;
                    case Wave::Square: s = osc[v].square(inc); break;
                    case Wave::Pulse: s = osc[v].square(inc, 0.25); break;
                    case Wave::Triangle: s = osc[v].triangle(inc); break;
                    case Wave::Sine:
                        s = sine.at(osc[v].phase);
                        osc[v].phase += inc;
                        wrapPhase(osc[v].phase);
                        break;
                    case Wave::Organ:
                        s = organ.at(osc[v].phase);
                        osc[v].phase += inc;
                        wrapPhase(osc[v].phase);
                        break;
                    case Wave::Fm: {
                        float m = sine.at(mod[v].phase);
                        mod[v].phase += inc * p_.fmRatio;
                        wrapPhase(mod[v].phase);
                        double ph = osc[v].phase + fmIndex * m;
                        s = sine.at(ph - std::floor(ph));
                        osc[v].phase += inc;
                        wrapPhase(osc[v].phase);
                        break;
                    }
                    case Wave::Noise: s = rng.bipolar(); break;
                    // The pluck string was already handled above, so this case only completes the
                    // switch.
                    case Wave::Pluck: break;
                    }
                    l += s * gl[v];
                    r += s * gr[v];
                }
            }
            // The sub oscillator runs an octave below, at half the frequency, and goes equally to
            // both sides.
            if (p_.sub > 0) {
                float s = sine.at(sub.phase) * static_cast<float>(p_.sub);
                sub.phase += freq * 0.5 / RATE;
                wrapPhase(sub.phase);
                l += s * 0.7071f;
                r += s * 0.7071f;
            }
            // Two band-passes at 750 Hz and 1150 Hz, plus a little dry signal, shape the saw into
            // a choir sound.
            if (p_.wave == Wave::Choir) {
                formant[0].run(l);
                formant[1].run(l);
                formant[2].run(r);
                formant[3].run(r);
                l = formant[0].band * 0.9f + formant[1].band * 0.6f + l * 0.12f;
                r = formant[2].band * 0.9f + formant[3].band * 0.6f + r * 0.12f;
            }
            if (filtered) {
                fl.run(l);
                fr.run(r);
                l = fl.low;
                r = fr.low;
            }
            if (p_.drive > 0) {
                l = saturate(l * drive) * driveNorm;
                r = saturate(r * drive) * driveNorm;
            }
            // The envelope is applied after drive, so the saturation stays the same while the note
            // fades.
            float amp = static_cast<float>(envelope(p_, t, gate)) * gain;
            l *= amp;
            r *= amp;
            size_t at = begin + i;
            bus_.dry.l[at] += l;
            bus_.dry.r[at] += r;
            float mono = (l + r) * 0.5f;
            // The sends take the mono sum after the envelope, scaled by the patch's delay and
            // reverb amounts.
            bus_.echo[at] += mono * static_cast<float>(p_.delay);
            bus_.room[at] += mono * static_cast<float>(p_.reverb);
        }
    }

private:
    const Patch& p_;
    Bus& bus_;
    double spt_;
};

// ---- Drums ----

Mono metal(double secs, double decay, double scale, Rng& rng, double highpass, double noiseMix) {
    static constexpr double freqs[6] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
    Mono m(secondsToFrames(secs));
    Osc osc[6];
    Svf band, high;
    band.tune(10000, 0.9);
    high.tune(highpass, 0.7);
    for (size_t i = 0; i < m.size(); ++i) {
        float s = 0;
        for (int k = 0; k < 6; ++k) s += osc[k].square(freqs[k] * scale / RATE);
        s = s / 6 + rng.bipolar() * static_cast<float>(noiseMix);
        band.run(s);
        high.run(band.band);
        double t = static_cast<double>(i) / RATE;
        m[i] = high.high * static_cast<float>(std::min(1.0, t / 0.0008) * std::exp(-t / decay));
    }
    return m;
}

// Renders one sample per DrumVoice from the kit, once per song. Every hit reuses these samples,
// only with a different gain and pan.
std::vector<Mono> drumVoices(const Kit& k, Rng& rng) {
    std::vector<Mono> v(DRUM_VOICES);
    {
        Mono& m = v[KICK];
        // Five decay constants leave the tail at e^-5, about 0.7%.
        m.resize(secondsToFrames(k.kickDecay * 5));
        double phase = 0;
        for (size_t i = 0; i < m.size(); ++i) {
            double t = static_cast<double>(i) / RATE;
            // The pitch starts at kickPitch + kickSweep and falls to kickPitch with a 30 ms time
            // constant.
            phase += (k.kickPitch + k.kickSweep * std::exp(-t / 0.03)) / RATE;
            float body = static_cast<float>(std::sin(2 * PI * phase) * std::exp(-t / k.kickDecay));
            float click = rng.bipolar() * static_cast<float>(k.kickClick * std::exp(-t / 0.0015));
            m[i] = saturate((body + click) * 1.6f);
        }
    }
    {
        Mono& m = v[SNARE];
        m.resize(secondsToFrames(k.snareDecay * 5));
        Svf hp, lp;
        hp.tune(k.snareBright, 0.7);
        lp.tune(9000, 0.7);
        for (size_t i = 0; i < m.size(); ++i) {
            double t = static_cast<double>(i) / RATE;
            // Two sines with a frequency ratio of 1.62 decay over 40 ms. Under them is noise
            // band-limited between snareBright and 9 kHz.
            double tone = (std::sin(2 * PI * k.snareTone * t) + 0.5 * std::sin(2 * PI * k.snareTone * 1.62 * t)) * std::exp(-t / 0.04);
            hp.run(rng.bipolar());
            lp.run(hp.high);
            m[i] = static_cast<float>(tone * k.snareBody + lp.low * std::exp(-t / k.snareDecay) * 1.3);
        }
    }
    {
        Mono& m = v[CLAP];
        m.resize(secondsToFrames(0.6));
        Svf bp;
        bp.tune(1200, 1.5);
        for (size_t i = 0; i < m.size(); ++i) {
            double t = static_cast<double>(i) / RATE;
            double env = 0;
            // Three 4 ms bursts, 11 ms apart, followed by a tail from 33 ms with a 120 ms decay.
            // Taking the maximum keeps overlapping bursts from stacking.
            for (int b = 0; b < 3; ++b) {
                double dt = t - 0.011 * b;
                if (dt >= 0) env = std::max(env, std::exp(-dt / 0.004));
            }
            if (t > 0.033) env = std::max(env, std::exp(-(t - 0.033) / 0.12));
            bp.run(rng.bipolar());
            m[i] = static_cast<float>(bp.band * env * 2.5);
        }
    }
    v[HAT] = metal(k.hatDecay * 6, k.hatDecay, 1.0, rng, 7000, 0.5);
    v[HAT_SOFT] = metal(k.hatDecay * 5, k.hatDecay * 0.7, 1.02, rng, 8000, 0.5);
    v[OPEN_HAT] = metal(k.openDecay * 5, k.openDecay, 1.0, rng, 6500, 0.5);
    // Index 4 is TIMPANI, which gets a fixed 1 s decay, a 15% pitch drop instead of 60% and an
    // added partial at 1.5 times the frequency. Every tom also gets a 30 ms noise thump through a
    // 900 Hz lowpass.
    static constexpr double toms[5] = {220, 165, 120, 92, 70};
    for (int t = 0; t < 5; ++t) {
        Mono& m = v[TOM_HI + t];
        bool timpani = TOM_HI + t == TIMPANI;
        double decay = timpani ? 1.0 : k.tomDecay;
        m.resize(secondsToFrames(decay * 5));
        double phase = 0;
        OnePole lp;
        lp.tune(900);
        for (size_t i = 0; i < m.size(); ++i) {
            double time = static_cast<double>(i) / RATE;
            double f = toms[t] * (1 + (timpani ? 0.15 : 0.6) * std::exp(-time / 0.05));
            phase += f / RATE;
            double s = std::sin(2 * PI * phase) + (timpani ? 0.35 * std::sin(2 * PI * phase * 1.5) : 0.0);
            m[i] = static_cast<float>(s * std::exp(-time / decay) + lp.lowpass(rng.bipolar()) * std::exp(-time / 0.03));
        }
    }
    v[CRASH] = metal(k.crashDecay * 5, k.crashDecay, 1.7, rng, 3500, 1.5);
    v[RIDE] = metal(1.0 * 4, 1.0, 2.3, rng, 5000, 0.25);
    v[BELL] = metal(1.2 * 4, 1.2, 3.1, rng, 2500, 0.05);
    return v;
}

// Hits on the second sixteenth of each eighth are moved late by swing * 2 ticks, the same rule
// swung applies to notes. Each hit's level varies by ±5%, and snare and clap send 1.3 times as
// much to the room. Drums send nothing to the echo, and hits are cut at the bus end.
void mixDrums(const Song& song, const std::vector<Hit>& hits, Bus& bus, double spt, double swing, Rng& rng) {
    std::vector<Mono> voices = drumVoices(song.kit, rng);
    // Indexed in DrumVoice order, so both arrays need exactly DRUM_VOICES entries.
    static constexpr float pans[DRUM_VOICES] = {0, 0.05f, -0.1f, 0.3f, 0.3f, 0.3f, -0.35f, -0.05f, 0.25f, 0.4f, 0, -0.35f, 0.4f, 0.4f};
    const double levels[DRUM_VOICES] = {song.kit.kick, song.kit.snare, song.kit.snare, song.kit.hat, song.kit.hat,
                                        song.kit.hat, song.kit.tom, song.kit.tom, song.kit.tom, song.kit.tom,
                                        song.kit.tom * 1.2, song.kit.cymbal, song.kit.cymbal * 0.7, song.kit.cymbal * 0.8};
    for (const Hit& h : hits) {
        double tick = h.tick + (h.tick % 12 == 6 ? swing * 2 : 0.0);
        size_t begin = secondsToFrames(tick * spt);
        const Mono& s = voices[h.voice];
        float g = static_cast<float>(h.vel * levels[h.voice] * song.kit.gain * (1 + 0.05 * rng.bipolar()));
        float gl = std::cos((pans[h.voice] + 1) * static_cast<float>(PI) / 4) * g;
        float gr = std::sin((pans[h.voice] + 1) * static_cast<float>(PI) / 4) * g;
        float room = static_cast<float>(song.kit.reverb * (h.voice == SNARE || h.voice == CLAP ? 1.3 : 1.0));
        for (size_t i = 0; i < s.size() && begin + i < bus.size(); ++i) {
            bus.dry.l[begin + i] += s[i] * gl;
            bus.dry.r[begin + i] += s[i] * gr;
            bus.room[begin + i] += s[i] * g * room;
        }
    }
}

}  // namespace

// Counts ticks the way run does, without the tail. For example, 8 bars of 4 beats at 120 bpm give
// 768 ticks × 60 / 2880 = 16 s.
double songSeconds(const Song& song) {
    int ticks = 0;
    for (const Section& s : song.sections) ticks += s.bars * s.repeat * song.beats * TICKS_PER_BEAT;
    return ticks * 60.0 / (song.bpm * TICKS_PER_BEAT);
}

Stereo renderSong(const Song& song) {
    Arrangement a = Arranger(song).run();
    // For example, 120 bpm gives 60 / 2880 s per tick.
    double spt = 60.0 / (song.bpm * TICKS_PER_BEAT);
    size_t length = secondsToFrames(a.ticks * spt);
    size_t frames = length + secondsToFrames(song.loop ? LOOP_TAIL : song.tail);
    Bus bus(frames);
    // A single generator drives every random draw.
    Rng rng(song.seed);

    // Swing: the off sixteenths come late.
    auto swung = [&](std::vector<Note>& notes) {
        for (Note& n : notes) {
            // Ticks ≡ 6 mod 12 are the off sixteenths. The shift is truncated, so swing 1.5 moves
            // them 3 ticks and swing 1.25 moves them 2.
            if (song.swing > 0 && n.tick % 12 == 6) n.tick += static_cast<int>(song.swing * 2);
        }
    };
    // A note that starts where the one before it ends slides from it.
    auto join = [](std::vector<Note>& notes) {
        for (size_t i = 1; i < notes.size(); ++i) {
            // Only notes that touch exactly become slides, and they slide only if the patch sets
            // glide.
            if (notes[i - 1].tick + notes[i - 1].ticks == notes[i].tick) notes[i].from = notes[i - 1].pitch;
        }
    };
    // Joining happens before swing moves the ticks, so slides are judged on straight positions.
    join(a.lead);
    join(a.lead2);
    // This order fixes the sequence of random draws, so reordering the parts changes the sound for
    // the same seed.
    const std::pair<const Patch*, std::vector<Note>*> parts[] = {
        {&song.pad, &a.pad}, {&song.bass, &a.bass}, {&song.arp, &a.arp}, {&song.lead2, &a.lead2}, {&song.lead, &a.lead}};
    for (const auto& [patch, notes] : parts) {
        swung(*notes);
        Voicer voicer(*patch, bus, spt);
        for (Note& n : *notes) {
            // Every part but the pad gets ±4% velocity variation.
            if (patch != &song.pad) n.vel *= static_cast<float>(1 + 0.04 * rng.bipolar());
            voicer.play(n, rng);
        }
    }
    mixDrums(song, a.drums, bus, spt, song.swing, rng);

    // The delay time is delayBeats in seconds, so 0.75 beats at 120 bpm is 0.375 s.
    pingPong(bus.echo, bus.dry, song.delayBeats * 60.0 / song.bpm, song.delayFeedback, song.delayWet);
    Reverb(song.roomSize, 0.35).process(bus.room, bus.dry, song.roomWet);

    Stereo out = std::move(bus.dry);
    if (song.loop) {
        // What rings on past the end sounds again at the start, as it does in a loop.
        for (size_t i = length; i < frames; ++i) {
            out.l[i % length] += out.l[i];
            out.r[i % length] += out.r[i];
        }
        out.resize(length);
    } else {
        // Fades over the shorter of 0.5 s and half the tail, along a squared curve. i counts back
        // from the end, so the last frame goes to 0.
        size_t fade = secondsToFrames(std::min(0.5, song.tail * 0.5));
        for (size_t i = 0; i < fade; ++i) {
            float g = static_cast<float>(i) / static_cast<float>(fade);
            out.l[frames - 1 - i] *= g * g;
            out.r[frames - 1 - i] *= g * g;
        }
    }

    // Remove any offset. A loop runs the filter round twice so that it starts in the state its
    // own end leaves, and the seam stays smooth.
    for (Mono* ch : {&out.l, &out.r}) {
        float x1 = 0, y1 = 0;
        for (int pass = song.loop ? 0 : 1; pass < 2; ++pass) {
            for (float& v : *ch) {
                float y = v - x1 + 0.9995f * y1;
                x1 = v;
                y1 = y;
                if (pass == 1) v = y;
            }
        }
    }

    double sum = 0;
    for (size_t i = 0; i < out.size(); ++i) sum += out.l[i] * out.l[i] + out.r[i] * out.r[i];
    double rms = std::sqrt(sum / (2.0 * static_cast<double>(out.size())));
    // Scales the RMS of both channels to song.loudness in dBFS. For example, -14 dB targets about
    // 0.2, so an RMS of 0.05 gets a gain of about 4. Silence keeps a gain of 1.
    float gain = rms > 0 ? static_cast<float>(std::pow(10.0, song.loudness / 20.0) / rms) : 1.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        out.l[i] = softLimit(out.l[i] * gain, 0.6f, 0.89f);
        out.r[i] = softLimit(out.r[i] * gain, 0.6f, 0.89f);
    }
    return out;
}

}  // namespace zx::assetgen
