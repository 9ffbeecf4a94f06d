/*
 * Computes the game's sound effects and a looping-length tune as 16-bit mono samples, and packs
 * samples into a WAV image in memory. An effect name selects a recipe, whose wave, pitch slide and
 * envelope are evaluated sample by sample; the tune mixes two voices from note tables in the same
 * way. Both pass through toPcm for the final scaling. No state carries over between calls, so the
 * same input gives the same samples.
 */
#include "platform/synth.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace platform::synth {

namespace {

constexpr double kPi = 3.14159265358979323846;

enum class Wave { Sine, Square, Triangle, Noise };

// One effect: a wave sliding from one pitch to another under a decaying envelope,
// optionally repeated (a rattle or a double knock).
struct Recipe {
    Wave wave;
    double fromHz;
    double toHz;
    // Length of the whole effect, shared by its repeats: 700 ms with 3 repeats gives about 233 ms
    // each.
    int ms;
    // Must be at least 1, since effect() divides by it.
    int repeats;
    double decay;  // how fast the envelope falls; larger is sharper
};

const std::map<std::string, Recipe>& recipes() {
    static const std::map<std::string, Recipe> table = {
        {"ClickSE", {Wave::Square, 1400, 1200, 40, 1, 9}},
        {"seicouSE", {Wave::Triangle, 523, 1046, 700, 3, 2}},   // success: a rising arpeggio
        {"sippaiSE", {Wave::Triangle, 392, 196, 800, 1, 1.5}},  // failure: a falling slide
        {"getSE", {Wave::Sine, 880, 1320, 250, 2, 4}},
        {"bellSE", {Wave::Sine, 1568, 1568, 900, 1, 3}},
        {"endSE", {Wave::Triangle, 262, 523, 1200, 4, 1.2}},
        {"shakinSE", {Wave::Noise, 6000, 2000, 300, 1, 5}},
        {"katyaSE", {Wave::Square, 900, 700, 80, 2, 10}},
        {"truSE", {Wave::Sine, 700, 1400, 200, 1, 3}},
        {"ninSE", {Wave::Triangle, 600, 300, 250, 1, 4}},
        {"zabaSE", {Wave::Noise, 1500, 400, 450, 1, 3}},
        {"syunSE", {Wave::Noise, 3000, 8000, 250, 1, 4}},
        {"panSE", {Wave::Noise, 2500, 1000, 120, 1, 12}},
        {"hipSE", {Wave::Sine, 500, 1500, 180, 1, 5}},
        {"gusaSE", {Wave::Noise, 800, 300, 200, 1, 8}},
        {"gatyaSE", {Wave::Square, 300, 250, 200, 3, 8}},
        {"doreSE", {Wave::Triangle, 330, 440, 400, 2, 3}},
        {"bomSE", {Wave::Noise, 300, 60, 700, 1, 2.5}},
        {"bakiSE", {Wave::Noise, 2000, 500, 150, 1, 14}},
        {"wahahaSE", {Wave::Square, 330, 262, 900, 3, 2}},
        {"tyokSE", {Wave::Square, 1000, 800, 70, 1, 12}},
        {"ponSE", {Wave::Sine, 440, 330, 220, 1, 6}},
        {"katkatSE", {Wave::Square, 1200, 1000, 300, 4, 14}},
        {"jyuwaSE", {Wave::Noise, 5000, 3000, 800, 1, 1.5}},
        {"ikaSE", {Wave::Sine, 300, 900, 400, 2, 3}},
        {"donSE", {Wave::Sine, 110, 55, 500, 1, 4}},
    };
    return table;
}

// A small deterministic noise source, so every build makes the same sounds.
struct Noise {
    // Must not be zero: shifts and xors would then yield zero forever.
    std::uint32_t state{0x9e3779b9u};
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state onto -1 to just under 1.
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }
};

// Phase counts whole cycles, not radians, so the square and triangle waves use only its fractional
// part.
double sample(Wave w, double phase, Noise& noise) {
    switch (w) {
        case Wave::Sine: return std::sin(2 * kPi * phase);
        case Wave::Square: return std::fmod(phase, 1.0) < 0.5 ? 0.6 : -0.6;
        case Wave::Triangle: {
            double p = std::fmod(phase, 1.0);
            // Phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1, then the wave climbs back.
            return 4 * std::fabs(p - 0.5) - 1;
        }
        case Wave::Noise: return noise.next();
    }
    return 0;
}

std::int16_t toPcm(double v) {
    // Clamping comes before the cast, because converting an out-of-range double to an integer is
    // undefined. Full scale is 30000, a little below the 16-bit limit of 32767.
    return static_cast<std::int16_t>(std::clamp(v, -1.0, 1.0) * 30000);
}

}  // namespace

const std::vector<std::string>& effectNames() {
    // Built once on first use, in the map's sorted order.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& [name, recipe] : recipes()) n.push_back(name);
        return n;
    }();
    return names;
}

std::vector<std::int16_t> effect(const std::string& name) {
    auto it = recipes().find(name);
    // An unknown name yields a short 660 Hz beep rather than an error or an empty result.
    Recipe r = it != recipes().end() ? it->second : Recipe{Wave::Sine, 660, 660, 60, 1, 8};
    int total = kSampleRate * r.ms / 1000;
    int part = std::max(1, total / r.repeats);
    std::vector<std::int16_t> out(static_cast<std::size_t>(total));
    Noise noise;
    double phase = 0, lowpass = 0;
    for (int i = 0; i < total; ++i) {
        double t = static_cast<double>(i % part) / part;           // 0..1 within one repeat
        double step = static_cast<double>(i / part) / r.repeats;   // rises with each repeat
        // A single sound glides from fromHz to toHz, while a repeated one holds one pitch per
        // repeat. With 523 to 1046 Hz over 3 repeats the steps are about 523, 697 and 872 Hz, so
        // toHz itself is not reached.
        double hz = r.fromHz + (r.toHz - r.fromHz) * (r.repeats > 1 ? step : t);
        // Adding up the phase keeps the wave continuous while the pitch changes; multiplying the
        // current pitch by the elapsed time would distort the slide.
        phase += hz / kSampleRate;
        double v = sample(r.wave, phase, noise);
        if (r.wave == Wave::Noise) {
            // Filter the noise towards the recipe's pitch: low pitches rumble, high ones hiss.
            double a = std::clamp(hz / kSampleRate * 2 * kPi, 0.01, 1.0);
            // One-pole low-pass: a small a follows the noise slowly and keeps only its low part,
            // while a = 1 passes it unchanged.
            lowpass += a * (v - lowpass);
            // Heavier filtering leaves a weaker signal, so the gain grows as a shrinks, up to 15
            // at the lower bound of 0.01.
            v = lowpass * (1.5 / std::sqrt(a));
        }
        // Each repeat fades in over 4 ms, since t * part is the number of samples into it. Without
        // this ramp a wave starting away from zero would click.
        double attack = std::min(1.0, t * part / (kSampleRate * 0.004));
        double envelope = attack * std::exp(-r.decay * t);
        out[static_cast<std::size_t>(i)] = toPcm(0.7 * v * envelope);
    }
    return out;
}

std::vector<std::int16_t> tune() {
    // A gentle melody over a bass line, 96 beats a minute, eight bars of four beats.
    const int melody[] = {0, 4, 7, 4, 9, 7, 4, 2, 0, 4, 7, 12, 11, 7, 4, 2,
                          5, 9, 12, 9, 7, 4, 2, 4, 0, 2, 4, 7, 4, 2, 0, -1};
    // Semitones like the melody's, one note per four-beat bar. Negative values here are real notes
    // below the base pitch, whereas -1 in the melody is a rest.
    const int bass[] = {-12, -12, -7, -7, -10, -10, -5, -5};
    const double beat = 60.0 / 96;
    const std::size_t beats = sizeof melody / sizeof melody[0];
    const auto perBeat = static_cast<std::size_t>(beat * kSampleRate);
    std::vector<std::int16_t> out(beats * perBeat);
    // Equal temperament around middle C: 0 gives 261.63 Hz, 12 doubles it and -12 halves it.
    auto hz = [](int semitone) { return 261.63 * std::pow(2.0, semitone / 12.0); };
    double mPhase = 0, bPhase = 0;
    for (std::size_t b = 0; b < beats; ++b) {
        for (std::size_t i = 0; i < perBeat; ++i) {
            double t = static_cast<double>(i) / perBeat;
            double v = 0;
            if (melody[b] >= 0) {
                mPhase += hz(melody[b]) / kSampleRate;
                double p = std::fmod(mPhase, 1.0);
                // The melody fades in over the first 1/200 of the beat, then decays like a plucked
                // note.
                v += 0.35 * (4 * std::fabs(p - 0.5) - 1) * std::exp(-2.5 * t) * std::min(1.0, t * 200);
            }
            bPhase += hz(bass[(b / 4) % 8]) / kSampleRate;
            // The bass keeps its phase across beats and falls only to about 0.62 of its level, so
            // it pulses without stopping. The voices peak at 0.35 and 0.25, so their sum stays
            // below clipping.
            v += 0.25 * std::sin(2 * kPi * bPhase) * (0.6 + 0.4 * std::exp(-3 * t));
            out[b * perBeat + i] = toPcm(v);
        }
    }
    return out;
}

std::vector<std::uint8_t> wavFile(const std::vector<std::int16_t>& samples, int sampleRate) {
    std::vector<std::uint8_t> f;
    // WAV fields are little-endian; writing byte by byte gives that order on any host.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) f.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        f.push_back(static_cast<std::uint8_t>(v));
        f.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) f.push_back(static_cast<std::uint8_t>(t[i]));
    };
    auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    tag("RIFF");
    // The RIFF size excludes its own 8 bytes, so it is the remaining 36 header bytes plus the
    // samples.
    u32(36 + bytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<std::uint32_t>(sampleRate));
    // Bytes per second: one channel of two bytes per sample.
    u32(static_cast<std::uint32_t>(sampleRate * 2));
    u16(2);
    u16(16);
    tag("data");
    u32(bytes);
    // The unsigned cast keeps the two's complement bits: -2 becomes 0xFFFE, written as FE FF.
    for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
    return f;
}

}  // namespace platform::synth
