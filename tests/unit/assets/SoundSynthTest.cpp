// The sound synthesiser: reading recipes, note pitches, and rendering that
// neither clips nor clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Recipe.h"
#include "Synth.h"
#include "WavFile.h"

namespace {

using soundsynth::parseRecipe;
using soundsynth::Recipe;

// Equal temperament puts each semitone a factor of 2^(1/12) apart, counted from A4 = 440 Hz. C4
// lies nine semitones below, so 440 * 2^(-9/12) = 261.626. A sharp and the flat of the note above
// it share one pitch. Names that do not parse in full give 0: an unknown letter, no octave, a
// trailing character or no letter.
TEST(SoundRecipe, NoteNamesGiveEqualTemperedPitches) {
    const struct {
        const char* name;
        double hz;
    } cases[] = {{"A4", 440.0}, {"A3", 220.0}, {"C4", 261.626}, {"C#4", 277.183}, {"Db4", 277.183},
                 {"B5", 987.767}, {"E2", 82.407}, {"H4", 0}, {"A", 0}, {"A4x", 0}, {"#4", 0}};
    for (const auto& c : cases) EXPECT_NEAR(soundsynth::noteFrequency(c.name), c.hz, 0.01) << c.name;
}

// At tempo 120 a beat lasts 0.5 s. The bar takes 1 + 0.5 + 0.5 = 2 beats, or 1 s, and its rest
// moves time on without adding a note. Two bars and the one-beat slide make 5 beats, hence the
// length of 2.5 s.
TEST(SoundRecipe, ReadsVoicesPatternsChordsAndSharps) {
    Recipe r;
    std::string error;
    ASSERT_TRUE(parseRecipe("# a comment line\n"
                            "tempo 120   # two beats a second\n"
                            "voice lead square vol=0.3 attack=0.01 vibrato=5:0.01\n"
                            "define bar F#4/1 C4+E4/0.5 r/0.5\n"
                            "play lead @bar*2 A4>A5/1@0.5\n",
                            r, error))
        << error;
    EXPECT_DOUBLE_EQ(r.voices.at("lead").volume, 0.3);
    EXPECT_DOUBLE_EQ(r.voices.at("lead").vibratoHz, 5);
    ASSERT_EQ(r.notes.size(), 7u);  // (F#4, C4, E4) twice, then the slide
    EXPECT_NEAR(r.notes[0].freq, 369.994, 0.01);
    EXPECT_DOUBLE_EQ(r.notes[1].start, 0.5);  // one beat at 120 a minute
    EXPECT_DOUBLE_EQ(r.notes[1].start, r.notes[2].start);  // a chord starts together
    // Index 3 is the F#4 of the second bar, which starts after the first bar's closing rest and
    // not straight after its chord.
    EXPECT_DOUBLE_EQ(r.notes[3].start, 1.0);
    EXPECT_NEAR(r.notes[6].slideTo, 880.0, 1e-9);
    EXPECT_DOUBLE_EQ(r.notes[6].loudness, 0.5);
    EXPECT_DOUBLE_EQ(r.length, 2.5);
}

// Each text breaks one rule, and the message must contain the given words. The first case leaves
// the duration off its note, on the second line, so it also shows that lines are counted from 1.
TEST(SoundRecipe, BadLinesNameTheirLine) {
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"voice a sine\nplay a C4\n", "line 2"},
        {"voice a sine\nplay b C4/1\n", "unknown voice"},
        {"voice a wobble\n", "unknown wave"},
        {"voice a sine gain=2\n", "bad voice option"},
        {"voice a sine\nplay a @nothing\n", "unknown pattern"},
        {"voice a sine\nplay a Q4/1\n", "bad pitch"},
        {"peak 1.5\n", "peak"},
        {"jump 3\n", "unknown command"},
        {"voice a sine\n", "no note"},
    };
    for (const auto& c : cases) {
        Recipe r;
        std::string error;
        EXPECT_FALSE(parseRecipe(c.text, r, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " gave: " << error;
    }
}

// This uses EXPECT because ASSERT needs a function returning void. A recipe that fails to parse is
// therefore reported, but the calling test still runs on.
Recipe parsed(const std::string& text) {
    Recipe r;
    std::string error;
    EXPECT_TRUE(parseRecipe(text, r, error)) << error;
    return r;
}

// With no tempo line a beat is one second, so the two notes take 0.6 s and the last release adds
// 0.2 s: 0.8 * 8000 = 6400 samples.
TEST(SoundRender, OneShotRingsOutAndReachesItsPeakExactly) {
    const Recipe r = parsed("peak 0.6\nvoice a saw attack=0.01 release=0.2\nplay a C5/0.3 G5/0.3\n");
    const auto samples = soundsynth::render(r, 8000);
    EXPECT_EQ(samples.size(), std::size_t(std::ceil((0.6 + 0.2) * 8000)));
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    EXPECT_NEAR(peak, 0.6f, 1e-4);
    // Both ends must lie near zero, since a jump from or to silence would be heard as a click.
    EXPECT_LT(std::fabs(samples.back()), 0.01f);
    EXPECT_LT(std::fabs(samples.front()), 0.01f);
}

// The pitch here is a plain number in hertz. The note fills 0.8 s to 1.0 s and its release lasts
// another 0.5 s, yet the loop keeps its 8000 samples, so the release has to wrap round.
TEST(SoundRender, LoopCarriesItsTailIntoItsStart) {
    // The note rings past the end of the loop; that tail must sound at the
    // start so the last sample runs straight into the first.
    const Recipe r = parsed("loop\nvoice a sine attack=0.001 decay=0 sustain=1 release=0.5\nplay a r/0.8 200/0.2\n");
    const auto samples = soundsynth::render(r, 8000);
    ASSERT_EQ(samples.size(), 8000u);
    float tail = 0;  // nothing starts before 0.8 s: what sounds early is the carried tail
    // Samples 400 to 1599 cover 0.05 s to 0.2 s, well inside the 0.5 s release.
    for (std::size_t i = 400; i < 1600; ++i) tail = std::max(tail, std::fabs(samples[i]));
    EXPECT_GT(tail, 0.2f);
    const float seam = std::fabs(samples.front() - samples.back());
    float step = 0;
    // The largest step between neighbours shows how fast the wave itself moves. The jump from the
    // last sample to the first may not exceed it by more than one percent.
    for (std::size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::fabs(samples[i] - samples[i - 1]));
    EXPECT_LE(seam, step * 1.01f);
}

// The echo option gives a delay in seconds and a gain for the repeat. The note and its release end
// at 0.06 s, so the first repeat fills 0.25 s to 0.31 s at half the level.
TEST(SoundRender, EchoRepeatsTheVoiceAndStillEndsAtRest) {
    const Recipe r = parsed("voice a sine attack=0.001 decay=0 sustain=1 release=0.01 echo=0.25:0.5\nplay a 400/0.05\n");
    const auto samples = soundsynth::render(r, 8000);
    // Takes times in seconds, includes the first sample and leaves out the last, and stops at the
    // end of the buffer if the range runs past it.
    auto loudest = [&](double from, double to) {
        float m = 0;
        for (std::size_t i = std::size_t(from * 8000); i < std::size_t(to * 8000) && i < samples.size(); ++i)
            m = std::max(m, std::fabs(samples[i]));
        return m;
    };
    EXPECT_LT(loudest(0.1, 0.24), 0.01f);                        // quiet between the note and its echo
    EXPECT_NEAR(loudest(0.25, 0.31) / loudest(0.0, 0.06), 0.5f, 0.05f);  // the first repeat, half as loud
    EXPECT_GT(samples.size(), 8000u * 1.5);                      // the repeats are not cut off
    EXPECT_LT(std::fabs(samples.back()), 1e-4f);
}

TEST(WavFile, WrittenSamplesReadBack) {
    const std::vector<float> samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f};
    soundsynth::WavData wav;
    std::string error;
    ASSERT_TRUE(soundsynth::decodeWav(soundsynth::encodeWav(samples, 22050), wav, error)) << error;
    EXPECT_EQ(wav.sampleRate, 22050);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.bitsPerSample, 16);
    // Samples scale by 32767 on both sides, so -1.0 gives -32767 and not -32768. Half scale is
    // 16383.5, which rounds away from zero to 16384.
    const std::vector<int16_t> expected = {0, 16384, -16384, 32767, -32767, 32767};  // clamped, not wrapped
    EXPECT_EQ(wav.samples, expected);
    // The tags are right here, but the data ends before the format fields, so matching the tags
    // alone must not be enough.
    EXPECT_FALSE(soundsynth::decodeWav("RIFF....WAVEfmt ", wav, error));
    EXPECT_FALSE(soundsynth::decodeWav("not a wave", wav, error));
}

}  // namespace
