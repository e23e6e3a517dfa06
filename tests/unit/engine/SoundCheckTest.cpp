// The header check a sound passes before the audio library is given it.
#include "SoundCheck.h"

#include <gtest/gtest.h>

#include "WavBytes.h"

namespace engine {
namespace {

// A sound's complete file contents and the outcome expected of them.
struct SoundCase {
    const char* what;
    std::string bytes;
    const char* refusal;  // null: the sound plays
};

// Prints the description alone, since the bytes are binary and would clutter a failure message.
void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.what; }

// Starts from the default header, which is playable, and lets the caller spoil chosen fields. It
// takes a plain function pointer, so the lambdas passed in cannot capture anything.
WavHeader header(void (*change)(WavHeader&)) {
    WavHeader h;
    change(h);
    return h;
}

class SoundHeaders : public testing::TestWithParam<SoundCase> {};

TEST_P(SoundHeaders, ArePlayableOrRefusedWithTheirReason) {
    std::string error;
    const bool playable = isPlayableSound(GetParam().bytes, error);
    // A null refusal marks a sound that must pass; otherwise the message has to contain the given
    // text.
    if (!GetParam().refusal) {
        EXPECT_TRUE(playable) << error;
    } else {
        EXPECT_FALSE(playable);
        EXPECT_NE(error.find(GetParam().refusal), std::string::npos) << error;
    }
}

// Rows change related fields together so that one thing is wrong at a time: with 0 channels or 0
// bits the block size is 0 too. Stereo 32-bit float needs blocks of 2 x 32 / 8 = 8 bytes. The
// overlong row declares 1 << 20 = 1048576 data bytes, far more than it carries. "OggS and the
// rest" has the mark of an Ogg page but no valid page behind it, so its message differs from that
// of the last row.
INSTANTIATE_TEST_SUITE_P(
    Headers, SoundHeaders,
    testing::Values(
        SoundCase{"mono 16-bit, as the game's sounds are", wavBytes(), nullptr},
        SoundCase{"stereo 32-bit float",
                  wavBytes(header([](WavHeader& h) { h.format = 3, h.channels = 2, h.bits = 32, h.blockAlign = 8; })),
                  nullptr},
        SoundCase{"no channels", wavBytes(header([](WavHeader& h) { h.channels = 0, h.blockAlign = 0; })),
                  "0 channels"},
        SoundCase{"no rate", wavBytes(header([](WavHeader& h) { h.rate = 0; })), "rate is 0 Hz"},
        SoundCase{"samples of no bits", wavBytes(header([](WavHeader& h) { h.bits = 0, h.blockAlign = 0; })), "0 bits"},
        SoundCase{"12-bit samples", wavBytes(header([](WavHeader& h) { h.bits = 12; })), "12 bits"},
        SoundCase{"a block size that does not fit the samples",
                  wavBytes(header([](WavHeader& h) { h.blockAlign = 3; })), "block size 3"},
        SoundCase{"compressed samples", wavBytes(header([](WavHeader& h) { h.format = 2; })), "format 2"},
        SoundCase{"data longer than the file", wavBytes(header([](WavHeader& h) { h.declaredDataBytes = 1 << 20; })),
                  "runs past the end"},
        SoundCase{"no samples", wavBytes(header([](WavHeader& h) { h.samplesBytes = 0; })), "no samples"},
        SoundCase{"cut inside its header", wavBytes().substr(0, 16), "no format chunk"},
        SoundCase{"Ogg Vorbis, as the page's sounds are", oggBytes(2, 44100), nullptr},
        SoundCase{"Ogg Vorbis of no channels", oggBytes(0, 44100), "0 channels"},
        SoundCase{"Ogg Vorbis of no rate", oggBytes(1, 0), "rate is 0 Hz"},
        SoundCase{"an Ogg stream of another codec", oggBytes(1, 48000, "OpusHead"), "not Vorbis"},
        SoundCase{"Ogg Vorbis cut inside its first page", oggBytes(1, 44100).substr(0, 40), "cut short"},
        SoundCase{"neither at all", "OggS and the rest", "first Ogg page is damaged"},
        SoundCase{"no sound at all", "ID3 and the rest", "neither a WAV nor an Ogg Vorbis sound"}));

}  // namespace
}  // namespace engine
