#pragma once
// Mono 16-bit PCM WAV files: what the synthesiser writes and the tests read.
#include <cstdint>
#include <string>
#include <vector>

namespace soundsynth {

struct WavData {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::vector<int16_t> samples;  // interleaved when channels > 1
};

// The bytes of a WAV file holding the samples (−1 to 1, clamped).
std::string encodeWav(const std::vector<float>& samples, int sampleRate);

// Reads a PCM WAV file's bytes. False, with a reason, when they are not one.
bool decodeWav(const std::string& bytes, WavData& out, std::string& error);

}  // namespace soundsynth
