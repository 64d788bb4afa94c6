// Loudness as the mix hears it, shared by the sound generator, which sets it, and the tests, which
// check it. A piece of music's level is its RMS over the whole track; an effect's is the RMS of its
// loudest 100 ms, a shorter sound counting as padded with silence, as the ear takes in a short sound.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zx::assetgen {

// Every track's RMS, in dB below full scale. The effects are set around it; their cue volumes keep
// them 10 to 20 dB down in the mix, so the music stays low enough for them to reach it.
constexpr double MUSIC_LOUDNESS = -24;
constexpr size_t LOUDNESS_WINDOW = 4410;  // 100 ms at 44.1 kHz

inline double powerDb(double meanSquare) { return 10 * std::log10(meanSquare + 1e-20); }

// RMS of interleaved samples, in dB.
inline double rmsDb(const float* samples, size_t count) {
    double sum = 0;
    for (size_t i = 0; i < count; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return powerDb(count > 0 ? sum / static_cast<double>(count) : 0);
}

// RMS of the loudest window of frames of interleaved samples, in dB.
inline double loudestDb(const float* samples, size_t frames, int channels, size_t window = LOUDNESS_WINDOW) {
    auto power = [&](size_t f) {
        double p = 0;
        for (int c = 0; c < channels; ++c) p += static_cast<double>(samples[f * channels + c]) * samples[f * channels + c];
        return p / channels;
    };
    double sum = 0, best = 0;
    for (size_t f = 0; f < frames; ++f) {
        sum += power(f);
        if (f >= window) sum -= power(f - window);
        best = std::max(best, sum);
    }
    return powerDb(best / static_cast<double>(window));
}

// What a cue's volume (the 0..10000 scale, 100 to a decibel) does to its sound's level, in dB.
constexpr double volumeDb(int volume) { return (volume - 10000) / 100.0; }

}  // namespace zx::assetgen
