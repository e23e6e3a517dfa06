/*
 * Renders a recipe to float samples. Each note is added to a buffer through an Oscillator and an
 * envelope; notes of voices with an echo go into a buffer of their own, get the echo there and are
 * then mixed in. A loop keeps the exact length of the recipe and wraps what rings on to the start,
 * while a one-shot is lengthened to hold it. Scaling to the peak comes last, so voice volumes
 * matter only relative to each other.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

namespace soundsynth {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Smooths the jump of a square or saw wave so high notes do not alias.
double polyBlep(double t, double dt) {
    // t is the position in the cycle and dt the step per sample, so only samples within one step
    // of the jump change. With dt 0.1, t 0.05 gives -0.25 and t 0.95 gives 0.25. A step of 0 meets
    // neither test, so nothing is divided by it.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double envelope(const Voice& v, double t, double held) {
    auto level = [&](double x) {
        if (x < v.attack) return v.attack > 0 ? x / v.attack : 1.0;
        x -= v.attack;
        if (x < v.decay) return 1.0 - (1.0 - v.sustain) * (x / v.decay);
        return v.sustain;
    };
    if (t < held) return level(t);
    // The release falls from the level reached, not from sustain, so short notes do not jump. With
    // the default voice, a note held 0.03 seconds is halfway through its decay and releases from
    // 0.85.
    const double atRelease = level(held);
    if (v.release <= 0) return 0;
    return std::max(0.0, atRelease * (1.0 - (t - held) / v.release));
}

// Makes one sample per call and carries the phase from call to call, so a changing pitch bends the
// wave without a break. It keeps a reference to the voice, which must outlive it.
class Oscillator {
public:
    Oscillator(const Voice& v, uint32_t seed) : voice_(v), noise_(seed | 1u) {}

    double next(double freq, double dt) {
        double out = 0;
        const double step = freq * dt;
        switch (voice_.wave) {
            case Wave::Sine: out = std::sin(kTwoPi * phase_); break;
            case Wave::Triangle: out = 1.0 - 4.0 * std::fabs(phase_ - 0.5); break;
            case Wave::Saw: out = 2.0 * phase_ - 1.0 - polyBlep(phase_, step); break;
            case Wave::Square: {
                out = phase_ < voice_.duty ? 1.0 : -1.0;
                out += polyBlep(phase_, step);
                // The wave falls where the phase equals duty. Shifting the phase puts that edge at
                // 0, where polyBlep expects it, and the minus sign suits a downward jump.
                out -= polyBlep(std::fmod(phase_ + 1.0 - voice_.duty, 1.0), step);
                break;
            }
            case Wave::Noise: {
                noise_ = noise_ * 1664525u + 1013904223u;
                // The upper 24 bits are scaled to run from -1 to just under 1.
                out = double(noise_ >> 8) / double(1u << 23) - 1.0;
                break;
            }
        }
        phase_ += step;
        phase_ -= std::floor(phase_);
        if (voice_.lowpassHz > 0) {
            // One-pole filter: each output moves this share of the way to the input. A cutoff of
            // 1000 Hz at 44100 samples a second gives about 0.133.
            const double a = 1.0 - std::exp(-kTwoPi * voice_.lowpassHz * dt);
            filtered_ += a * (out - filtered_);
            out = filtered_;
        }
        return out;
    }

private:
    const Voice& voice_;
    double phase_ = 0;
    double filtered_ = 0;
    uint32_t noise_;
};

// How long an echo keeps sounding until it is 40 dB down.
double echoTail(const Voice& v) {
    if (v.echoDelay <= 0 || v.echoFeedback <= 0) return 0;
    // With feedback 0.5 and a delay of 0.25 seconds, seven repeats are needed, so the tail is 1.75
    // seconds.
    return v.echoDelay * std::ceil(std::log(0.01) / std::log(v.echoFeedback));
}

// Feeds the voice's own sound back after its delay. In a loop the repeats
// run round the end into the start, as the notes' tails do.
void applyEcho(std::vector<double>& voice, const Voice& v, int sampleRate, bool loop) {
    const std::size_t delay = std::size_t(std::llround(v.echoDelay * sampleRate));
    if (delay == 0 || delay >= voice.size()) return;
    if (!loop) {
        // Works in place and forwards, so the sample read already holds its own echoes. One pass
        // thus gives the repeats at 0.5, 0.25, 0.125 and so on.
        for (std::size_t i = delay; i < voice.size(); ++i) voice[i] += v.echoFeedback * voice[i - delay];
        return;
    }
    // Round the circle until the repeats have died away.
    const std::vector<double> dry = voice;
    const std::size_t n = voice.size();
    const int laps = 1 + int(std::ceil(echoTail(v) * sampleRate / double(n)));
    // Each lap starts again from the dry sound, so repeats settle instead of piling up.
    for (int lap = 0; lap < laps; ++lap)
        for (std::size_t i = 0; i < n; ++i) voice[i] = dry[i] + v.echoFeedback * voice[(i + n - delay) % n];
}

void renderNote(const Note& n, const Voice& v, uint32_t seed, int sampleRate, bool loop,
                std::vector<double>& out) {
    const double dt = 1.0 / sampleRate;
    Oscillator osc(v, seed);
    const std::size_t total = out.size();
    const std::size_t first = std::size_t(std::llround(n.start * sampleRate));
    const std::size_t count = std::size_t(std::ceil((n.length + v.release) * sampleRate));
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) * dt;
        double freq = n.freq;
        // Slides by equal ratios: halfway from 440 to 880 Hz is about 622 Hz. The target pitch is
        // held through the release, and dt stands in for a zero length.
        if (n.slideTo > 0 && n.freq > 0)
            freq = n.freq * std::pow(n.slideTo / n.freq, std::min(1.0, t / std::max(n.length, dt)));
        if (v.vibratoHz > 0) freq *= 1.0 + v.vibratoDepth * std::sin(kTwoPi * v.vibratoHz * t);
        const double sample = osc.next(freq, dt) * envelope(v, t, n.length) * v.volume * n.loudness;
        std::size_t at = first + i;
        if (at >= total) {
            if (!loop) break;
            at %= total;
        }
        out[at] += sample;
    }
}

}  // namespace

std::vector<float> render(const Recipe& recipe, int sampleRate) {
    double end = recipe.length;
    if (!recipe.loop) {
        for (const Note& n : recipe.notes) {
            const Voice& v = recipe.voices.at(n.voice);
            end = std::max(end, n.start + n.length + v.release + echoTail(v));
        }
    }
    // At least one sample, since the wrap in renderNote divides by the buffer size.
    const std::size_t total = std::max<std::size_t>(1, std::size_t(std::ceil(end * sampleRate)));
    std::vector<double> mix(total, 0.0);

    // Voices with an echo are rendered on their own first, so the echo
    // repeats only them.
    std::map<std::string, std::vector<double>> echoed;
    uint32_t seed = 12345;
    for (const Note& n : recipe.notes) {
        const Voice& v = recipe.voices.at(n.voice);
        std::vector<double>* target = &mix;
        if (v.echoDelay > 0 && v.echoFeedback > 0) {
            auto& own = echoed[n.voice];
            if (own.empty()) own.assign(total, 0.0);
            target = &own;
        }
        // Every note gets its own noise, yet the fixed start makes the same recipe give the same
        // samples.
        renderNote(n, v, seed += 7919, sampleRate, recipe.loop, *target);
    }
    for (auto& [name, samples] : echoed) {
        applyEcho(samples, recipe.voices.at(name), sampleRate, recipe.loop);
        for (std::size_t i = 0; i < total; ++i) mix[i] += samples[i];
    }
    if (!recipe.loop) {
        // The last echoes are faint but not silent: fade the final 10 ms so a
        // one-shot always ends at rest.
        const std::size_t fade = std::min<std::size_t>(total, std::size_t(sampleRate / 100));
        // i counts back from the end, so the very last sample becomes 0.
        for (std::size_t i = 0; i < fade; ++i) mix[total - 1 - i] *= double(i) / double(fade);
    }

    double loudest = 0;
    for (double s : mix) loudest = std::max(loudest, std::fabs(s));
    // Raises quiet mixes as well as lowering loud ones: a loudest sample of 1.6 with peak 0.8
    // gives 0.5. Silence stays silent instead of dividing by 0.
    const double gain = loudest > 0 ? recipe.peak / loudest : 0.0;
    std::vector<float> out(total);
    for (std::size_t i = 0; i < total; ++i) out[i] = float(mix[i] * gain);
    return out;
}

}  // namespace soundsynth
