// The generated sounds, read back as the game's mixer would read them.
#include "assetgen/loudness.h"
#include "audio/music.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace zx {
namespace {

// One file's libsndfile header together with every frame of its samples.
struct Decoded {
    SF_INFO info{};
    std::vector<float> samples;  // interleaved
};

// Opens the file under ZX_GAME_DIR and reads all its frames as floats. It returns false when the
// file won't open or the read comes back short, so callers can assert on the whole file at once.
bool decode(const std::string& file, Decoded& out) {
    std::string path = std::string(ZX_GAME_DIR) + "/" + file;
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &out.info);
    if (f == nullptr) return false;
    // Sizes the buffer to frames times channels, because sf_readf_float counts in frames and
    // writes every channel of each one.
    out.samples.resize(static_cast<size_t>(out.info.frames * out.info.channels));
    sf_count_t got = sf_readf_float(f, out.samples.data(), out.info.frames);
    sf_close(f);
    return got == out.info.frames;
}

// Gives the largest absolute sample value, or 0 when the vector is empty.
float peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

using assetgen::loudestDb;
using assetgen::rmsDb;
using assetgen::volumeDb;

TEST(SoundFiles, EveryEffectIsAShortMonoWavThatNeverClips) {
    // Starts at cue 1, so cue 0 is never decoded.
    for (int n = 1; n < CUE_COUNT; ++n) {
        const char* file = soundBank[n].path;
        Decoded d;
        ASSERT_TRUE(decode(file, d)) << file;
        EXPECT_EQ(d.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16) << file;
        EXPECT_EQ(d.info.samplerate, 44100) << file;
        EXPECT_EQ(d.info.channels, 1) << file;
        // Seconds from frames at 44100 Hz: for example, 882 frames is the 0.02 s floor and 352800
        // frames is the 8 s ceiling.
        double secs = static_cast<double>(d.info.frames) / 44100;
        EXPECT_GE(secs, 0.02) << file;
        EXPECT_LE(secs, 8.0) << file;
        float p = peak(d.samples);
        // A 16-bit sample at its positive maximum, 32767, reads back as 32767/32768, so a peak
        // below that value means no sample touches full scale.
        EXPECT_LT(p, 32767.0f / 32768.0f) << file;  // no sample at full scale
        EXPECT_GT(p, 0.1f) << file;                  // not near silent; its level in the mix is checked below
    }
}

// One distinct music file, with loops true when its slot's mode is MUSIC_LOOP.
struct Track {
    std::string file;
    bool loops;
};

// Walks every slot of every set, skips empty slots, and keeps each path only once, in the order it
// is first seen. The mode of that first slot decides whether the track counts as a loop.
std::vector<Track> musicFiles() {
    std::vector<Track> tracks;
    std::set<std::string> seen;
    for (const MusicSet& set : musicSets) {
        for (int s = 0; s < MUSIC_SLOTS; ++s) {
            if (set.files[s] != nullptr && seen.insert(set.files[s]).second) {
                tracks.push_back({set.files[s], set.modes[s] == MUSIC_LOOP});
            }
        }
    }
    return tracks;
}

TEST(SoundFiles, EveryMusicFileIsStereoVorbisAtAHealthyLevel) {
    std::vector<Track> tracks = musicFiles();
    // The sets share files, so only 20 distinct tracks remain after duplicates are removed.
    ASSERT_EQ(tracks.size(), 20u);
    for (const Track& t : tracks) {
        Decoded d;
        ASSERT_TRUE(decode(t.file, d)) << t.file;
        EXPECT_EQ(d.info.format, SF_FORMAT_OGG | SF_FORMAT_VORBIS) << t.file;
        EXPECT_EQ(d.info.samplerate, 44100) << t.file;
        EXPECT_EQ(d.info.channels, 2) << t.file;
        double secs = static_cast<double>(d.info.frames) / 44100;
        // A looping track must last at least 15 s and a one-shot at least 3 s.
        EXPECT_GE(secs, t.loops ? 15.0 : 3.0) << t.file;
        EXPECT_LE(secs, 90.0) << t.file;
        EXPECT_LT(peak(d.samples), 0.99f) << t.file;
        // RMS level over both channels' interleaved samples together.
        double level = rmsDb(d.samples.data(), d.samples.size());
        EXPECT_GT(level, -30.0) << t.file;
        EXPECT_LT(level, -18.0) << t.file;
    }
}

// A loop's last sample must lead into its first as any two neighbours do, and neither end may
// fall silent: no click and no gap at the seam.
TEST(SoundFiles, EveryLoopJoinsItsEndToItsStart) {
    for (const Track& t : musicFiles()) {
        if (!t.loops) continue;
        Decoded d;
        ASSERT_TRUE(decode(t.file, d)) << t.file;
        size_t frames = static_cast<size_t>(d.info.frames);
        const size_t window = 2205;  // 50 ms
        for (int ch = 0; ch < 2; ++ch) {
            // Picks channel ch of frame i out of the interleaved buffer.
            auto at = [&](size_t i) { return d.samples[2 * i + static_cast<size_t>(ch)]; };
            float steepest = 0;
            // Finds the largest step between neighbouring samples within the first and the last 50
            // ms.
            for (size_t i = 1; i < window; ++i) {
                steepest = std::max(steepest, std::fabs(at(i) - at(i - 1)));
                steepest = std::max(steepest, std::fabs(at(frames - i) - at(frames - i - 1)));
            }
            // The wrap from the last sample to the first may be at most 1.5 times that steepest
            // step, plus 0.001 of slack. For example, a steepest step of 0.02 allows a jump of up
            // to 0.031.
            EXPECT_LE(std::fabs(at(0) - at(frames - 1)), steepest * 1.5f + 1e-3f) << t.file << " channel " << ch;
            std::vector<float> head(window), tail(window);
            for (size_t i = 0; i < window; ++i) {
                head[i] = at(i);
                // The tail is the last window of frames, ending at the final frame.
                tail[i] = at(frames - window + i);
            }
            EXPECT_GT(rmsDb(head.data(), window), -45.0) << t.file << " starts silent";
            EXPECT_GT(rmsDb(tail.data(), window), -45.0) << t.file << " ends silent";
        }
    }
}

// The mix as it plays: each effect at its cue's volume lands within a range around the music, the
// light ones (shots, ticks) at most 10 dB under it and the loudest alarms at most 4 dB over it.
TEST(SoundFiles, EffectsSitInARangeAroundTheMusic) {
    double musicSum = 0;
    std::vector<Track> tracks = musicFiles();
    for (const Track& t : tracks) {
        Decoded d;
        ASSERT_TRUE(decode(t.file, d)) << t.file;
        musicSum += rmsDb(d.samples.data(), d.samples.size());
    }
    // The music level is the mean of the tracks' dB values, not the dB of their mean power.
    double music = musicSum / static_cast<double>(tracks.size());
    // These start values are replaced by any effect whose level in the mix lies below 0 dB and
    // above -200 dB.
    double quietest = 0, loudest = -200;
    for (int n = 1; n < CUE_COUNT; ++n) {
        Decoded d;
        ASSERT_TRUE(decode(soundBank[n].path, d)) << soundBank[n].path;
        // An effect's level in the mix is its loudest stretch plus its cue volume in dB. With
        // music at -24 dB, for example, every effect must land between -34 and -20 dB.
        double inMix = loudestDb(d.samples.data(), static_cast<size_t>(d.info.frames), d.info.channels) +
                       volumeDb(soundBank[n].volume);
        EXPECT_GE(inMix, music - 10) << soundBank[n].path;
        EXPECT_LE(inMix, music + 4) << soundBank[n].path;
        quietest = std::min(quietest, inMix);
        loudest = std::max(loudest, inMix);
    }
    // Only a report; the asserts above already decide whether the test passes.
    std::printf("music at %.1f dB RMS; effects in the mix from %.1f to %.1f dB (loudest 100 ms)\n", music, quietest,
                loudest);
}

}  // namespace
}  // namespace zx
