/*
 * Implements the sound generator's signal blocks and its two file writers. Each oscillator holds
 * only a phase in [0, 1) and returns one sample per call, moving inc cycles per sample. The
 * filters are tuned once and then fed one sample at a time, keeping their state between calls.
 * Reverb and pingPong read a whole mono send and add into an existing Stereo, so out must be at
 * least as long as the send. writeOgg rewrites the finished file's stream serial, so the caller's
 * serial replaces libsndfile's random one.
 */
#include "synth.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zx::assetgen {

namespace {

// Residual of a unit step at phase t for an oscillator advancing dt per sample.
float polyBlep(double t, double dt) {
    // Just after a wrap, t is rescaled to 0..1 and the residual climbs from -1 to 0: with dt 0.01
    // and t 0.005, t becomes 0.5 and gives 1 - 0.25 - 1 = -0.25.
    if (t < dt) {
        t /= dt;
        return static_cast<float>(t + t - t * t - 1.0);
    }
    // Just before the wrap, t is rescaled into (-1, 0] and the residual rises toward 1: t = -0.5
    // gives 0.25 - 1 + 1 = 0.25.
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return static_cast<float>(t * t + t + t + 1.0);
    }
    return 0.0f;
}

void advance(double& phase, double inc) {
    phase += inc;
    // Subtracting the floor wraps phase back into [0, 1) even for a negative inc or one above a
    // cycle: 0.2 - 0.5 gives 0.7.
    phase -= std::floor(phase);
}

}  // namespace

float Osc::saw(double inc) {
    // The plain ramp runs from -1 to 1 over a cycle; subtracting the residual rounds off its drop
    // over about one sample on each side of the wrap.
    float v = static_cast<float>(2.0 * phase - 1.0) - polyBlep(phase, inc);
    advance(phase, inc);
    return v;
}

// With width 0.25 the raw pulse averages 2 * 0.25 - 1 = -0.5, so once that mean is taken off the
// output swings between 1.5 and -0.5.
float Osc::square(double inc, double width) {
    // shifted wraps exactly when phase reaches width, so one polyBlep corrects the rise at phase 0
    // and the other the fall at width.
    double shifted = phase + (1.0 - width);
    shifted -= std::floor(shifted);
    // Less the mean, so that narrow pulses carry no offset.
    float v = (phase < width ? 1.0f : -1.0f) + polyBlep(phase, inc) - polyBlep(shifted, inc) -
              static_cast<float>(2.0 * width - 1.0);
    advance(phase, inc);
    return v;
}

float Osc::triangle(double inc) {
    // There is no correction because the triangle has corners but no jumps; it rises from -1 to 1
    // over the first half-cycle and falls back over the second.
    float v = static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
    advance(phase, inc);
    return v;
}

float Osc::sine(double inc) {
    float v = static_cast<float>(std::sin(2.0 * PI * phase));
    advance(phase, inc);
    return v;
}

void Svf::tune(double cutoff, double q) {
    // The upper clamp, 0.45 * 44100 = 19845 Hz, keeps tan finite (about 6.3); at half the rate it
    // would diverge.
    cutoff = std::clamp(cutoff, 20.0, RATE * 0.45);
    g = static_cast<float>(std::tan(PI * cutoff / RATE));
    // q must be positive: q = 0.7071 gives about 1.4142, the default k.
    k = static_cast<float>(1.0 / q);
    a1 = 1.0f / (1.0f + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

// Takes one trapezoidal step: v1 and v2 are the band and low outputs, and ic1 and ic2 hold the
// integrator state, updated as 2v - ic. Call tune first, because with zero coefficients low and
// band stay 0 and high copies x.
void Svf::run(float x) {
    float v3 = x - ic2;
    float v1 = a1 * ic1 + a2 * v3;
    float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0f * v1 - ic1;
    ic2 = 2.0f * v2 - ic2;
    low = v2;
    band = v1;
    high = x - k * v1 - v2;
}

// For the 3500 Hz that pingPong uses, a = 1 - e^-0.499, about 0.39, so each sample moves z 39% of
// the way toward the input.
void OnePole::tune(double cutoff) { a = static_cast<float>(1.0 - std::exp(-2.0 * PI * cutoff / RATE)); }

Reverb::Reverb(double size, double damping) {
    // Lengths are in samples; each right-channel line is 23 samples longer, so the two sides
    // decorrelate.
    static constexpr int combLengths[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr int passLengths[4] = {556, 441, 341, 225};
    for (int ch = 0; ch < 2; ++ch) {
        int spread = ch * 23;
        for (int i = 0; i < 8; ++i) combs_[ch][i].buf.assign(combLengths[i] + spread, 0.0f);
        for (int i = 0; i < 4; ++i) passes_[ch][i].buf.assign(passLengths[i] + spread, 0.0f);
    }
    // Comb feedback runs from 0.7 at size 0 to 0.98 at size 1; size 0.85 gives 0.938.
    feedback_ = static_cast<float>(0.7 + 0.28 * size);
    damp_ = static_cast<float>(damping);
}

void Reverb::process(const Mono& send, Stereo& out, double wet) {
    float gain = static_cast<float>(wet * 0.12);
    for (size_t i = 0; i < send.size(); ++i) {
        float in = send[i];
        for (int ch = 0; ch < 2; ++ch) {
            float acc = 0;
            for (Comb& c : combs_[ch]) {
                float y = c.buf[c.pos];
                // Each comb low-passes its own feedback, and a larger damp_ dulls the tail sooner.
                c.store = y * (1.0f - damp_) + c.store * damp_;
                c.buf[c.pos] = in + c.store * feedback_;
                if (++c.pos == c.buf.size()) c.pos = 0;
                acc += y;
            }
            for (Allpass& a : passes_[ch]) {
                float b = a.buf[a.pos];
                a.buf[a.pos] = acc + b * 0.5f;
                if (++a.pos == a.buf.size()) a.pos = 0;
                // Series allpasses with gain 0.5 smear the comb sum in time; acc becomes the
                // delayed sample minus the input.
                acc = b - acc;
            }
            (ch == 0 ? out.l : out.r)[i] += acc * gain;
        }
    }
}

void pingPong(const Mono& send, Stereo& out, double delaySeconds, double feedback, double wet) {
    // The delay is at least one sample, so 0 s still leaves a working ring; 0.25 s gives 11025
    // frames.
    size_t len = std::max<size_t>(1, secondsToFrames(delaySeconds));
    std::vector<float> left(len, 0.0f), right(len, 0.0f);
    OnePole darkL, darkR;
    darkL.tune(3500);
    darkR.tune(3500);
    size_t pos = 0;
    float fb = static_cast<float>(feedback), w = static_cast<float>(wet);
    for (size_t i = 0; i < send.size(); ++i) {
        float l = left[pos], r = right[pos];
        // The send enters on the left; each repeat crosses to the other side.
        left[pos] = send[i] + darkR.lowpass(r) * fb;
        // Only the right-to-left hop applies fb, so each round trip of 2 * len samples scales a
        // repeat by fb and passes it through both lowpasses.
        right[pos] = darkL.lowpass(l);
        out.l[i] += l * w;
        out.r[i] += r * w;
        if (++pos == len) pos = 0;
    }
}

// ceiling must exceed knee, since room divides. With knee 0.8 and ceiling 1.0, x = 1.2 gives 0.8 +
// 0.2 * tanh(2), about 0.993.
float softLimit(float x, float knee, float ceiling) {
    float a = std::fabs(x);
    if (a <= knee) return x;
    float room = ceiling - knee;
    float y = knee + room * std::tanh((a - knee) / room);
    return x < 0 ? -y : y;
}

// Gives 0 for an empty buffer.
float peakOf(const Mono& m) {
    float p = 0;
    for (float v : m) p = std::max(p, std::fabs(v));
    return p;
}

namespace {

// Throws rather than returning null; sf_strerror(nullptr) reports libsndfile's last open failure.
SNDFILE* openForWriting(const std::string& path, int format, int channels) {
    SF_INFO info{};
    info.samplerate = RATE;
    info.channels = channels;
    info.format = format;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (f == nullptr) throw std::runtime_error("cannot write " + path + ": " + sf_strerror(nullptr));
    return f;
}

// libsndfile draws a random Ogg stream serial number; a fixed one keeps every run's bytes the same.
// Each page carries the serial and a checksum over the page, so both are rewritten.
void fixOggSerial(const std::string& path, uint32_t serial) {
    // The table for the Ogg page checksum: a CRC-32, most significant bit first, starting from
    // zero with no final XOR; it is built once, on the first call.
    static const auto table = [] {
        std::vector<uint32_t> t(256);
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int b = 0; b < 8; ++b) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    std::vector<unsigned char> bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    size_t at = 0;
    // Byte 26 counts the segment entries, and their sum is the body: 3 entries of 255, 255 and 10
    // make 27 + 3 + 520 = 550 bytes.
    while (at + 27 <= bytes.size()) {
        unsigned char* page = bytes.data() + at;
        if (page[0] != 'O' || page[1] != 'g' || page[2] != 'g' || page[3] != 'S') {
            throw std::runtime_error("unexpected Ogg layout in " + path);
        }
        size_t segments = page[26];
        size_t size = 27 + segments;
        for (size_t i = 0; i < segments; ++i) size += page[27 + i];
        if (at + size > bytes.size()) throw std::runtime_error("truncated Ogg page in " + path);
        // The serial goes in little-endian at 14..17, and the checksum field is zeroed first
        // because the CRC covers the page with it zero.
        for (int i = 0; i < 4; ++i) {
            page[14 + i] = static_cast<unsigned char>(serial >> (8 * i));
            page[22 + i] = 0;
        }
        uint32_t crc = 0;
        for (size_t i = 0; i < size; ++i) crc = (crc << 8) ^ table[((crc >> 24) & 0xFF) ^ page[i]];
        for (int i = 0; i < 4; ++i) page[22 + i] = static_cast<unsigned char>(crc >> (8 * i));
        at += size;
    }
    // The file is rewritten only after every page has passed the checks, so a throw leaves it
    // untouched.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

void writeWav(const std::string& path, const Mono& samples) {
    std::vector<short> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // Scaling by 32766 after the clamp keeps full scale within a short.
        pcm[i] = static_cast<short>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32766.0f));
    }
    SNDFILE* f = openForWriting(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1);
    sf_write_short(f, pcm.data(), static_cast<sf_count_t>(pcm.size()));
    sf_close(f);
}

void writeOgg(const std::string& path, const Stereo& samples, double quality, uint32_t serial) {
    SNDFILE* f = openForWriting(path, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2);
    sf_command(f, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // Small blocks: the encoder copes badly with one huge write.
    constexpr size_t block = 4096;
    std::vector<float> interleaved(2 * block);
    // Blocks of 4096 interleaved frames; 10000 frames go out as 4096, 4096 and 1808.
    for (size_t at = 0; at < samples.size(); at += block) {
        size_t n = std::min(block, samples.size() - at);
        for (size_t i = 0; i < n; ++i) {
            interleaved[2 * i] = samples.l[at + i];
            interleaved[2 * i + 1] = samples.r[at + i];
        }
        sf_writef_float(f, interleaved.data(), static_cast<sf_count_t>(n));
    }
    sf_close(f);
    // Runs after sf_close, when the file on disk is complete.
    fixOggSerial(path, serial);
}

}  // namespace zx::assetgen
