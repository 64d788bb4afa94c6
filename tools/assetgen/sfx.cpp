// The sound effects: each is built from layers of swept tones and filtered noise, shaped by
// envelopes, and made for what it marks in play.
#include "loudness.h"
#include "sounds.h"

#include "audio/music.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

namespace zx::assetgen {

namespace {

using Curve = std::function<double(double)>;  // a value over time in seconds

enum class Shape { Sine, Triangle, Saw, Square, Pulse };

// Exponential glide from a to b over len seconds; shape > 1 lingers near a.
Curve glide(double a, double b, double len, double shape = 1.0) {
    return [=](double t) { return a * std::pow(b / a, std::pow(std::clamp(t / len, 0.0, 1.0), shape)); };
}

Curve constant(double v) {
    return [=](double) { return v; };
}

Mono tone(Shape shape, double secs, const Curve& freq) {
    Mono m(secondsToFrames(secs));
    Osc osc;
    for (size_t i = 0; i < m.size(); ++i) {
        double inc = freq(static_cast<double>(i) / RATE) / RATE;
        switch (shape) {
        case Shape::Sine: m[i] = osc.sine(inc); break;
        case Shape::Triangle: m[i] = osc.triangle(inc); break;
        case Shape::Saw: m[i] = osc.saw(inc); break;
        case Shape::Square: m[i] = osc.square(inc); break;
        case Shape::Pulse: m[i] = osc.square(inc, 0.25); break;
        }
    }
    return m;
}

Mono noise(double secs, Rng& rng) {
    Mono m(secondsToFrames(secs));
    for (float& v : m) v = rng.bipolar();
    return m;
}

// Red noise: a darker, rumbling source for thunder and large blasts.
Mono rumble(double secs, Rng& rng) {
    Mono m(secondsToFrames(secs));
    float z = 0;
    for (float& v : m) {
        z = z * 0.995f + rng.bipolar() * 0.1f;
        v = z;
    }
    return m;
}

// Attack, then an exponential decay with time constant tau.
Curve hit(double attack, double tau) {
    return [=](double t) { return t < attack ? t / attack : std::exp(-(t - attack) / tau); };
}

// Attack, hold at full, then release over a linear fade.
Curve gate(double attack, double hold, double release) {
    return [=](double t) {
        if (t < attack) return t / attack;
        if (t < attack + hold) return 1.0;
        return std::max(0.0, 1.0 - (t - attack - hold) / release);
    };
}

Mono& shape(Mono& m, const Curve& gain) {
    for (size_t i = 0; i < m.size(); ++i) m[i] *= static_cast<float>(gain(static_cast<double>(i) / RATE));
    return m;
}

enum class Pass { Low, High, Band };

Mono& filter(Mono& m, Pass pass, const Curve& cutoff, double q) {
    Svf f;
    for (size_t i = 0; i < m.size(); ++i) {
        if (i % 16 == 0) f.tune(cutoff(static_cast<double>(i) / RATE), q);
        f.run(m[i]);
        m[i] = pass == Pass::Low ? f.low : pass == Pass::High ? f.high : f.band;
    }
    return m;
}

Mono& drive(Mono& m, double amount) {
    float a = static_cast<float>(amount), norm = std::tanh(a);
    for (float& v : m) v = std::tanh(v * a) / norm;
    return m;
}

// Holds every sample for n samples: the grit of an old sound chip.
Mono& crush(Mono& m, int n) {
    for (size_t i = 0; i < m.size(); ++i) m[i] = m[i - i % n];
    return m;
}

void add(Mono& dst, const Mono& src, double gain = 1.0, double at = 0.0) {
    size_t off = secondsToFrames(at);
    if (dst.size() < off + src.size()) dst.resize(off + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[off + i] += src[i] * static_cast<float>(gain);
}

Mono& room(Mono& m, double size, double wet, double extra = 0.6) {
    m.resize(m.size() + secondsToFrames(extra), 0.0f);
    Stereo out(m.size());
    Reverb verb(size, 0.4);
    verb.process(m, out, 1.0);
    for (size_t i = 0; i < m.size(); ++i) m[i] += (out.l[i] + out.r[i]) * 0.5f * static_cast<float>(wet);
    return m;
}

Mono& echo(Mono& m, double delay, double feedback, int repeats) {
    Mono dry = m;
    double g = 1.0;
    for (int k = 1; k <= repeats; ++k) {
        g *= feedback;
        add(m, dry, g, delay * k);
    }
    return m;
}

// A thump: a sine whose pitch falls fast, the body of every explosion and impact.
Mono thump(double secs, double from, double to, double tau) {
    Mono m = tone(Shape::Sine, secs, glide(from, to, secs * 0.5, 0.5));
    return shape(m, hit(0.002, tau));
}

Mono blast(Rng& rng, double secs, double fromCut, double toCut, double tau, double q = 0.8) {
    Mono m = noise(secs, rng);
    filter(m, Pass::Low, glide(fromCut, toCut, secs, 0.6), q);
    return shape(m, hit(0.003, tau));
}

// A short noise burst through a fixed filter, struck and left to decay: clicks, cracks and puffs.
Mono burst(Rng& rng, double secs, Pass pass, double cutoff, double q, double attack, double tau) {
    Mono m = noise(secs, rng);
    filter(m, pass, constant(cutoff), q);
    return shape(m, hit(attack, tau));
}

// Sparse sharp clicks: the debris and crackle in an explosion.
Mono crackle(Rng& rng, double secs, double density, double tau) {
    Mono m(secondsToFrames(secs), 0.0f);
    for (size_t i = 0; i < m.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        if (rng.uniform() < density * std::exp(-t / tau) / RATE) {
            float a = rng.bipolar();
            for (size_t k = 0; k < 60 && i + k < m.size(); ++k) m[i + k] += a * std::exp(-static_cast<float>(k) / 12.0f);
        }
    }
    return filter(m, Pass::High, constant(1500), 0.7);
}

// Trims the silent end and fades the last few milliseconds; the level is set afterwards.
Mono finish(Mono m) {
    float p = peakOf(m);
    if (p <= 0) return m;
    size_t end = m.size();
    while (end > 0 && std::fabs(m[end - 1]) < p * 0.001f) --end;
    m.resize(std::max<size_t>(end, 64));
    size_t fade = std::min<size_t>(m.size() / 4, secondsToFrames(0.006));
    for (size_t i = 0; i < fade; ++i) m[m.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    return m;
}

// The loudest 100 ms brought to targetDb. Where that would take a peak past full scale, a soft
// limiter rounds the peaks under it, driven at most 6 dB, so no sample clips and no click turns to
// mush; such a sound may stay a little under its target.
void setLoudness(Mono& m, double targetDb) {
    constexpr float KNEE = 0.8f, CEILING = 0.95f, MOST_DRIVE = 2.0f;
    constexpr int PASSES = 6;
    const Mono dry = m;
    float peak = peakOf(dry);
    if (peak <= 0) return;
    double gainDb = targetDb - loudestDb(dry.data(), dry.size(), 1);
    for (int pass = 0; pass < PASSES; ++pass) {
        float gain = std::min(static_cast<float>(std::pow(10.0, gainDb / 20)), CEILING * MOST_DRIVE / peak);
        for (size_t i = 0; i < m.size(); ++i) m[i] = softLimit(dry[i] * gain, KNEE, CEILING);
        double error = targetDb - loudestDb(m.data(), m.size(), 1);
        if (std::fabs(error) < 0.05) break;
        gainDb += error;
    }
}

// ---- The effects, by what they mark ----

Mono hitTick(Rng& rng) {  // a shot lands on a target
    Mono m = tone(Shape::Square, 0.06, glide(2400, 1100, 0.05));
    shape(m, hit(0.001, 0.014));
    add(m, burst(rng, 0.02, Pass::High, 3000, 0.7, 0.0005, 0.004), 0.8);
    return finish(m);
}

Mono shipHit(Rng& rng) {  // the ship is hit or lost
    Mono m = blast(rng, 0.9, 6000, 250, 0.22);
    add(m, thump(0.5, 130, 38, 0.15), 1.2);
    Mono alarm = tone(Shape::Square, 0.4, glide(900, 200, 0.4));
    crush(shape(alarm, hit(0.002, 0.12)), 4);
    add(m, alarm, 0.35);
    add(m, crackle(rng, 0.6, 400, 0.15), 0.5);
    return finish(drive(m, 2.0));
}

Mono enemyShot() {  // ordinary enemy bullet
    Mono m = tone(Shape::Triangle, 0.12, glide(1500, 480, 0.1));
    add(m, tone(Shape::Pulse, 0.12, glide(1500, 480, 0.1)), 0.25);
    filter(m, Pass::Low, constant(5000), 0.7);
    shape(m, hit(0.001, 0.035));
    return finish(m);
}

Mono heavyShot(Rng& rng) {  // larger enemy bullets, incoming shells
    Mono m = tone(Shape::Saw, 0.22, glide(720, 170, 0.18));
    filter(m, Pass::Low, glide(3500, 600, 0.2), 1.2);
    shape(m, hit(0.002, 0.06));
    add(m, burst(rng, 0.1, Pass::Band, 1800, 1.0, 0.001, 0.02), 0.5);
    return finish(m);
}

Mono smallExplosion(Rng& rng) {  // an enemy destroyed
    Mono m = blast(rng, 0.5, 5000, 350, 0.11, 0.9);
    add(m, thump(0.3, 160, 50, 0.07), 1.0);
    add(m, crackle(rng, 0.35, 600, 0.08), 0.4);
    crush(m, 2);
    return finish(drive(m, 2.2));
}

Mono bigExplosion(Rng& rng, double secs, double body, double low) {
    Mono m = blast(rng, secs, 3800, 140, body, 0.7);
    add(m, thump(secs * 0.6, 95, low, body * 0.8), 1.4);
    Mono roll = rumble(secs, rng);
    filter(roll, Pass::Low, constant(300), 0.7);
    add(m, shape(roll, hit(0.02, body * 1.6)), 3.0);
    add(m, crackle(rng, secs, 900, body * 0.8), 0.5);
    room(drive(m, 1.8), 0.5, 0.35);
    return finish(m);
}

Mono menuCursor() {
    Mono m = tone(Shape::Pulse, 0.03, constant(1318.5));
    shape(m, hit(0.001, 0.012));
    Mono second = tone(Shape::Pulse, 0.05, constant(1760));
    add(m, shape(second, hit(0.001, 0.018)), 1.0, 0.025);
    filter(m, Pass::Low, constant(7000), 0.7);
    return finish(m);
}

Mono playerGun(Rng& rng) {  // main and side guns, nearly every frame while firing
    Mono m = tone(Shape::Square, 0.08, glide(1900, 650, 0.07));
    filter(m, Pass::Low, glide(6000, 1500, 0.07), 0.8);
    shape(m, hit(0.001, 0.018));
    add(m, burst(rng, 0.05, Pass::Band, 3200, 1.2, 0.001, 0.01), 0.6);
    return finish(m);
}

Mono chargedBlast(Rng& rng) {  // a charged rocket bursts into a blast
    Mono m = burst(rng, 0.05, Pass::High, 2500, 0.7, 0.0005, 0.01);
    add(m, blast(rng, 0.8, 8000, 450, 0.18), 1.0);
    add(m, thump(0.5, 110, 34, 0.16), 1.3);
    room(drive(m, 2.0), 0.4, 0.3);
    return finish(m);
}

Mono chargeComplete() {  // the charge is full: a rising ding
    Mono m = tone(Shape::Sine, 0.09, glide(400, 2000, 0.08));
    shape(m, gate(0.005, 0.06, 0.02));
    const double notes[3] = {1046.5, 1568.0, 2093.0};
    for (int i = 0; i < 3; ++i) {
        Curve f = constant(notes[i]);
        Mono bell = tone(Shape::Sine, 0.45, f);
        add(bell, tone(Shape::Sine, 0.45, constant(notes[i] * 2.76)), 0.25);
        add(m, shape(bell, hit(0.002, 0.16)), 0.7, 0.06 + 0.06 * i);
    }
    return finish(m);
}

Mono bossLaser(Rng& rng) {  // a boss fires its beam
    Mono whine = tone(Shape::Saw, 0.28, glide(200, 1600, 0.26, 0.7));
    filter(whine, Pass::Low, constant(3000), 1.5);
    Mono m = shape(whine, gate(0.01, 0.24, 0.03));
    Mono beam = tone(Shape::Saw, 0.75, [](double t) { return 110 * (1 + 0.03 * std::sin(2 * PI * 30 * t)); });
    add(beam, tone(Shape::Saw, 0.75, constant(111.6)), 1.0);
    add(beam, tone(Shape::Square, 0.75, [](double t) { return 220 * (1 + 0.05 * std::sin(2 * PI * 31 * t)); }), 0.6);
    Mono fizz = noise(0.75, rng);
    filter(fizz, Pass::High, constant(4000), 0.7);
    add(beam, fizz, 0.5);
    filter(beam, Pass::Band, constant(1400), 0.6);
    add(m, shape(beam, gate(0.02, 0.5, 0.2)), 1.0, 0.25);
    return finish(drive(m, 1.5));
}

Mono bossDrill(Rng& rng) {  // a boss rams with its drill
    Curve rate = glide(24, 34, 1.0);
    Mono m = tone(Shape::Saw, 1.0, glide(50, 80, 1.0));
    Mono grit = noise(1.0, rng);
    filter(grit, Pass::Band, constant(1800), 2.0);
    add(m, grit, 1.2);
    double phase = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        phase += rate(static_cast<double>(i) / RATE) / RATE;
        m[i] *= static_cast<float>(0.35 + 0.65 * std::fabs(std::sin(PI * phase)));
    }
    shape(m, gate(0.03, 0.75, 0.2));
    return finish(drive(m, 2.5));
}

Mono enemyCannon(Rng& rng) {
    Mono m = thump(0.25, 230, 60, 0.06);
    add(m, blast(rng, 0.2, 4000, 800, 0.04), 0.7);
    return finish(drive(m, 1.8));
}

Mono docking(Rng& rng) {  // the part locks onto the ship
    Mono m;
    for (double at : {0.0, 0.12}) {
        Mono clunk = blast(rng, 0.15, 1400, 500, 0.04, 1.5);
        add(clunk, thump(0.15, 200, 80, 0.04), 1.0);
        add(m, clunk, 1.0, at);
    }
    const double notes[5] = {1046.5, 1318.5, 1568.0, 2093.0, 2637.0};
    for (int i = 0; i < 5; ++i) {
        Mono n = tone(Shape::Pulse, 0.3, constant(notes[i]));
        add(m, shape(n, hit(0.002, 0.08)), 0.35, 0.22 + 0.06 * i);
    }
    Mono rise = tone(Shape::Saw, 0.6, glide(200, 800, 0.6));
    filter(rise, Pass::Low, glide(400, 3000, 0.6), 2.0);
    add(m, shape(rise, gate(0.15, 0.25, 0.2)), 0.3, 0.2);
    echo(m, 0.11, 0.35, 3);
    return finish(m);
}

Mono enemyLaser(Rng& rng) {
    Mono m = tone(Shape::Saw, 0.7, [](double t) {
        return (t < 0.03 ? 1200 - 500 * t / 0.03 : 700) * (1 + 0.01 * std::sin(2 * PI * 40 * t));
    });
    add(m, tone(Shape::Saw, 0.7, constant(704)), 0.8);
    Mono fizz = noise(0.7, rng);
    filter(fizz, Pass::High, constant(5000), 0.7);
    add(m, fizz, 0.3);
    filter(m, Pass::Band, constant(2000), 0.8);
    shape(m, gate(0.005, 0.45, 0.22));
    return finish(m);
}

Mono alarm() {  // a set piece comes alive as the boss draws near
    Mono m = tone(Shape::Square, 1.2, [](double t) {
        double base = static_cast<int>(t / 0.15) % 2 == 0 ? 660 : 880;
        return base * (1 + 0.006 * std::sin(2 * PI * 7 * t));
    });
    filter(m, Pass::Low, constant(3000), 0.9);
    shape(m, gate(0.01, 1.05, 0.14));
    return finish(m);
}

Mono rocketMissile(Rng& rng) {
    Mono m = noise(0.35, rng);
    filter(m, Pass::Band, glide(600, 3500, 0.3), 2.0);
    shape(m, hit(0.01, 0.1));
    add(m, thump(0.15, 150, 70, 0.04), 0.6);
    return finish(m);
}

Mono rocketCharge(Rng& rng) {  // the big rocket ignites
    Mono roar = noise(0.9, rng);
    filter(roar, Pass::Low, glide(800, 4000, 0.4), 1.2);
    Mono m = shape(roar, [](double t) { return std::min(1.0, t / 0.03) * std::exp(-t / 0.4); });
    Mono sub = tone(Shape::Saw, 0.9, constant(45));
    filter(sub, Pass::Low, constant(200), 0.8);
    add(m, shape(sub, hit(0.02, 0.35)), 1.2);
    add(m, thump(0.3, 140, 50, 0.08), 1.0);
    add(m, crackle(rng, 0.8, 500, 0.3), 0.5);
    return finish(drive(m, 1.6));
}

Mono rocketVolley(Rng& rng) {  // four missiles at once, again and again
    Mono m;
    for (int i = 0; i < 3; ++i) {
        Mono w = noise(0.22, rng);
        filter(w, Pass::Band, glide(1000 + 300 * i, 5000, 0.2), 2.5);
        add(m, shape(w, hit(0.005, 0.05)), 1.0, 0.03 * i);
    }
    return finish(m);
}

Mono needleShot(Rng& rng) {
    Mono m = tone(Shape::Triangle, 0.08, glide(3600, 2200, 0.06));
    shape(m, hit(0.001, 0.018));
    add(m, burst(rng, 0.01, Pass::High, 6000, 0.7, 0.0005, 0.002), 0.5);
    return finish(m);
}

Mono needleCharge() {  // streams of piercing needles
    Mono m;
    for (double cents : {-12.0, 0.0, 12.0}) {
        double k = std::exp2(cents / 1200.0);
        add(m, tone(Shape::Saw, 0.6, glide(1500 * k, 5000 * k, 0.25, 0.7)), 0.4);
    }
    filter(m, Pass::Band, glide(2000, 6000, 0.3), 1.5);
    shape(m, hit(0.003, 0.18));
    Mono ping = tone(Shape::Sine, 0.5, constant(3951));
    add(m, shape(ping, hit(0.001, 0.12)), 0.4);
    return finish(m);
}

Mono needleBomb() {  // an expanding ring of needles
    Mono m = thump(1.5, 70, 38, 0.5);
    Mono sweep = tone(Shape::Saw, 1.5, constant(110));
    add(sweep, tone(Shape::Saw, 1.5, constant(110.9)), 1.0);
    filter(sweep, Pass::Low, [](double t) { return t < 0.4 ? 200 * std::pow(15.0, t / 0.4) : 3000 * std::pow(0.15, (t - 0.4) / 1.1); }, 6.0);
    add(m, shape(sweep, hit(0.01, 0.6)), 0.6);
    Mono shimmer = tone(Shape::Sine, 1.5, glide(2000, 4000, 1.2));
    add(m, shape(shimmer, [](double t) { return std::exp(-t / 0.5) * (0.5 + 0.5 * std::sin(2 * PI * 12 * t)); }), 0.25);
    room(m, 0.6, 0.3, 0.4);
    return finish(m);
}

// Randomly gated noise: an electric arc.
Mono arc(Rng& rng, double secs, double centre) {
    Mono m = noise(secs, rng);
    float g = 1;
    for (size_t i = 0; i < m.size(); ++i) {
        if (i % 220 == 0) g = rng.uniform() < 0.6 ? 1.0f : 0.1f;
        m[i] *= g;
    }
    return filter(m, Pass::Band, constant(centre), 1.5);
}

Mono thunderShot(Rng& rng) {
    Mono m = arc(rng, 0.15, 3500);
    add(m, tone(Shape::Square, 0.15, constant(120)), 0.3);
    shape(m, hit(0.001, 0.045));
    return finish(m);
}

Mono thunderCharge(Rng& rng) {  // a lightning bolt
    Mono m = burst(rng, 0.04, Pass::High, 3000, 0.7, 0.0003, 0.008);
    Mono zap = tone(Shape::Saw, 0.6, constant(90));
    add(zap, arc(rng, 0.6, 2500), 2.0);
    filter(zap, Pass::Band, glide(5000, 1500, 0.5), 0.9);
    add(m, shape(zap, hit(0.002, 0.18)), 1.0);
    return finish(drive(m, 1.8));
}

Mono thunderBomb(Rng& rng) {  // a thunderclap rolling over the whole screen
    Mono m = burst(rng, 0.1, Pass::High, 2000, 0.7, 0.0005, 0.025);
    Mono roll = rumble(2.2, rng);
    filter(roll, Pass::Low, constant(400), 0.8);
    double wobble = rng.uniform() * 2 * PI;
    shape(roll, [wobble](double t) {
        return std::min(1.0, t / 0.05) * std::exp(-t / 0.7) * (0.6 + 0.4 * std::sin(2 * PI * 3.1 * t + wobble));
    });
    add(m, roll, 6.0, 0.02);
    add(m, crackle(rng, 1.0, 1500, 0.2), 0.6);
    room(drive(m, 1.5), 0.7, 0.35);
    return finish(m);
}

Mono drillSpin(Rng& rng, double secs, Curve pitch, Curve rate, double tau) {
    Mono m = tone(Shape::Saw, secs, pitch);
    add(m, tone(Shape::Square, secs, [&](double t) { return pitch(t) * 1.5; }), 0.4);
    Mono grit = noise(secs, rng);
    filter(grit, Pass::Band, constant(2500), 3.0);
    add(m, grit, 1.0);
    double phase = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        phase += rate(static_cast<double>(i) / RATE) / RATE;
        m[i] *= static_cast<float>(0.3 + 0.7 * std::fabs(std::sin(PI * phase)));
    }
    return shape(m, hit(0.01, tau));
}

Mono drillCharge(Rng& rng) {  // the big drill spins up and flies
    Mono m = drillSpin(rng, 0.45, glide(100, 260, 0.4), glide(40, 90, 0.4), 0.2);
    return finish(drive(m, 1.6));
}

Mono drillPattern(Rng& rng) {  // short grinding bursts, often
    Mono m = drillSpin(rng, 0.1, constant(160), constant(70), 0.03);
    return finish(m);
}

Mono drillBomb(Rng& rng) {
    Mono m = drillSpin(rng, 0.3, glide(70, 55, 0.3), constant(45), 0.1);
    add(m, blast(rng, 0.3, 2000, 500, 0.08), 0.6);
    return finish(drive(m, 2.2));
}

Mono rocketPunch(Rng& rng) {  // the fist flies off the ship
    Mono m = thump(0.2, 170, 60, 0.05);
    Mono whoosh = noise(0.6, rng);
    filter(whoosh, Pass::Band, glide(400, 2500, 0.25), 1.8);
    add(m, shape(whoosh, hit(0.02, 0.2)), 1.2);
    Mono jet = tone(Shape::Saw, 0.5, glide(200, 520, 0.3));
    filter(jet, Pass::Low, constant(2500), 1.0);
    add(m, shape(jet, hit(0.01, 0.15)), 0.4);
    return finish(drive(m, 1.4));
}

Mono menuConfirm() {
    Mono m;
    const double notes[3] = {880, 1318.5, 1760};
    for (int i = 0; i < 3; ++i) {
        Mono n = tone(Shape::Pulse, 0.3, constant(notes[i]));
        add(n, tone(Shape::Triangle, 0.3, constant(notes[i] * 2)), 0.3);
        add(m, shape(n, hit(0.002, 0.1)), 1.0, 0.05 * i);
    }
    filter(m, Pass::Low, constant(6000), 0.7);
    echo(m, 0.09, 0.3, 2);
    return finish(m);
}

Mono fortressArrives(Rng& rng) {  // the last enemy fortress looms into view
    Mono m = tone(Shape::Saw, 2.8, glide(44, 38, 2.8));
    add(m, tone(Shape::Saw, 2.8, glide(44.4, 38.5, 2.8)), 1.0);
    filter(m, Pass::Low, glide(100, 700, 1.6, 0.7), 2.0);
    Mono groan(secondsToFrames(2.8));
    Osc car, mod;
    for (size_t i = 0; i < groan.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        double f = 110 * std::pow(0.7, t / 2.8);
        double index = 2 + 3 * std::sin(PI * t / 2.8);
        car.phase += index * mod.sine(f * 1.41 / RATE) * 0.02;
        groan[i] = car.sine(f / RATE);
    }
    add(m, groan, 0.35);
    Mono roll = rumble(2.8, rng);
    filter(roll, Pass::Low, constant(220), 0.7);
    add(m, roll, 3.0);
    shape(m, gate(1.2, 0.8, 0.8));
    room(m, 0.8, 0.4);
    return finish(drive(m, 1.1));
}

Mono fortressFalls(Rng& rng) {  // the fortress breaks apart, blast after blast
    Mono m = rumble(6.0, rng);
    filter(m, Pass::Low, constant(250), 0.7);
    shape(m, [](double t) { return std::min(1.0, t / 0.5) * (t < 4.5 ? 1.0 : std::exp(-(t - 4.5) / 0.4)); });
    for (float& v : m) v *= 2.5f;
    for (int i = 0; i < 9; ++i) {
        double at = 0.1 + i * 0.45 + rng.uniform() * 0.2;
        double size = 0.5 + 0.5 * i / 8.0;
        Mono boom = blast(rng, 0.9, 3000 + 2000 * size, 200, 0.15 + 0.15 * size);
        add(boom, thump(0.6, 110, 35, 0.12 + 0.1 * size), 1.3);
        add(m, boom, 0.5 + 0.5 * size, at);
    }
    Mono last = blast(rng, 1.8, 5000, 120, 0.45, 0.7);
    add(last, thump(1.5, 90, 28, 0.4), 1.6);
    add(last, crackle(rng, 1.5, 1200, 0.4), 0.6);
    add(m, last, 1.3, 3.9);
    room(drive(m, 1.6), 0.8, 0.35);
    return finish(m);
}

using EffectMaker = Mono (*)(Rng&);

// Where an effect sits against the music: light for what fires many times a second, medium for
// most, heavy for blasts and bombs, event for the warnings that must cut through.
enum class Weight { light, medium, heavy, event };
constexpr double WEIGHT_DB[] = {-8, -4, -1, 2};  // against MUSIC_LOUDNESS, as the mix plays it

struct Effect {
    const char* file;
    EffectMaker make;
    Weight weight;
};

constexpr Effect effects[] = {
    {"hit.wav", hitTick, Weight::light},
    {"bak1.wav", shipHit, Weight::heavy},
    {"tekitama.wav", [](Rng&) { return enemyShot(); }, Weight::light},
    {"tekitama2.wav", heavyShot, Weight::medium},
    {"bak2.wav", smallExplosion, Weight::medium},
    {"bak3.wav", [](Rng& r) { return bigExplosion(r, 1.6, 0.42, 30); }, Weight::heavy},
    {"cursol.wav", [](Rng&) { return menuCursor(); }, Weight::light},
    {"shot.wav", playerGun, Weight::light},
    {"gure.wav", chargedBlast, Weight::heavy},
    {"charge.wav", [](Rng&) { return chargeComplete(); }, Weight::medium},
    {"boss_laser.wav", bossLaser, Weight::medium},
    {"boss_drill.wav", bossDrill, Weight::medium},
    {"gun.wav", enemyCannon, Weight::medium},
    {"gattai.wav", docking, Weight::medium},
    {"laser.wav", enemyLaser, Weight::medium},
    {"baku4.wav", [](Rng&) { return alarm(); }, Weight::event},
    {"baku5.wav", [](Rng& r) { return bigExplosion(r, 1.4, 0.33, 26); }, Weight::heavy},
    {"RocketSht.wav", rocketMissile, Weight::light},
    {"RocketCrg.wav", rocketCharge, Weight::medium},
    {"RocketBom.wav", rocketVolley, Weight::heavy},
    {"needleSht.wav", needleShot, Weight::light},
    {"needleCrg.wav", [](Rng&) { return needleCharge(); }, Weight::medium},
    {"needleBom.wav", [](Rng&) { return needleBomb(); }, Weight::heavy},
    {"thunderSht.wav", thunderShot, Weight::light},
    {"thunderCrg.wav", thunderCharge, Weight::medium},
    {"thunderBom.wav", thunderBomb, Weight::heavy},
    // The drill's file names do not follow its shots: the charge launches with drillSht and
    // the ordinary drill shots with drillCrg.
    {"drillSht.wav", drillCharge, Weight::medium},
    {"drillCrg.wav", drillPattern, Weight::light},
    {"drillBom.wav", drillBomb, Weight::heavy},
    {"RocketPanchi.wav", rocketPunch, Weight::medium},
    {"decide.wav", [](Rng&) { return menuConfirm(); }, Weight::medium},
    {"gogohcome.wav", fortressArrives, Weight::event},
    {"gogohdeath.wav", fortressFalls, Weight::heavy},
};

}  // namespace

// The level a cue's volume leaves an effect at in the mix, in dB.
double cueVolumeDb(const std::string& file) {
    for (const BankEntry& entry : soundBank) {
        if (entry.path != nullptr && "data/" + file == entry.path) return volumeDb(entry.volume);
    }
    throw std::runtime_error("no cue plays " + file);
}

std::vector<SoundJob> effectJobs() {
    std::vector<SoundJob> jobs;
    uint64_t seed = 1;
    for (const Effect& e : effects) {
        EffectMaker make = e.make;
        // Loud enough in the file that, at its cue's volume, it lands where its weight puts it.
        double target = MUSIC_LOUDNESS + WEIGHT_DB[static_cast<int>(e.weight)] - cueVolumeDb(e.file);
        jobs.push_back({e.file, 1.0, [make, seed, target](const std::string& path) {
                            Rng rng(seed);
                            Mono m = make(rng);
                            setLoudness(m, target);
                            writeWav(path, m);
                        }});
        ++seed;
    }
    return jobs;
}

}  // namespace zx::assetgen
