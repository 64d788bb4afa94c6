// Building blocks of the sound generator: a seeded noise source, band-limited oscillators,
// filters, a delay and a reverb, and the writers of the two file formats.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace zx::assetgen {

constexpr int RATE = 44100;
constexpr double PI = 3.14159265358979323846;

using Mono = std::vector<float>;

struct Stereo {
    Mono l, r;
    explicit Stereo(size_t frames = 0) : l(frames), r(frames) {}
    size_t size() const { return l.size(); }
    void resize(size_t frames) {
        l.resize(frames);
        r.resize(frames);
    }
};

// xorshift64*: the same numbers on every machine, unlike the standard distributions.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) { next(); }
    uint64_t next() {
        s_ ^= s_ >> 12;
        s_ ^= s_ << 25;
        s_ ^= s_ >> 27;
        return s_ * 0x2545F4914F6CDD1Dull;
    }
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    float bipolar() { return static_cast<float>(uniform() * 2.0 - 1.0); }

private:
    uint64_t s_;
};

inline double midiToHz(double note) { return 440.0 * std::exp2((note - 69.0) / 12.0); }
inline size_t secondsToFrames(double s) { return static_cast<size_t>(s * RATE + 0.5); }

// Phase in [0, 1); the polyBLEP correction keeps saw and square edges from aliasing.
struct Osc {
    double phase = 0;
    float saw(double inc);
    float square(double inc, double width = 0.5);
    float triangle(double inc);
    float sine(double inc);
};

// Topology-preserving state-variable filter.
struct Svf {
    float g = 0, k = 1.4142f, a1 = 0, a2 = 0, a3 = 0;
    float ic1 = 0, ic2 = 0;
    float low = 0, band = 0, high = 0;
    void tune(double cutoff, double q);
    void run(float x);
};

struct OnePole {
    float a = 0, z = 0;
    void tune(double cutoff);
    float lowpass(float x) { return z += a * (x - z); }
};

// Freeverb-style stereo room.
class Reverb {
public:
    Reverb(double size, double damping);
    // Adds the reverberated send into out, wet times.
    void process(const Mono& send, Stereo& out, double wet);

private:
    struct Comb {
        std::vector<float> buf;
        size_t pos = 0;
        float store = 0;
    };
    struct Allpass {
        std::vector<float> buf;
        size_t pos = 0;
    };
    Comb combs_[2][8];
    Allpass passes_[2][4];
    float feedback_, damp_;
};

// Ping-pong echo with a darkening feedback path; adds into out.
void pingPong(const Mono& send, Stereo& out, double delaySeconds, double feedback, double wet);

// Memoryless soft limiter: linear below the knee, never above the ceiling.
float softLimit(float x, float knee, float ceiling);
float peakOf(const Mono& m);

void writeWav(const std::string& path, const Mono& samples);
void writeOgg(const std::string& path, const Stereo& samples, double quality, uint32_t serial);

}  // namespace zx::assetgen
