/*
 * Converts between float samples and the bytes of a WAV file, all in memory. Both directions build
 * integers by shifting, lowest byte first, so the host's byte order doesn't matter. The encoder
 * writes one fixed header layout, while the decoder walks the chunks and skips those it doesn't
 * know.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace soundsynth {

namespace {

void put(std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 0xff);
}

uint32_t get(const std::string& s, std::size_t at, int bytes) {
    uint32_t v = 0;
    // Without the uint8_t step, a signed char of 0xff would sign-extend and fill the higher bytes
    // with ones.
    for (int i = 0; i < bytes; ++i) v |= uint32_t(uint8_t(s[at + i])) << (8 * i);
    return v;
}

}  // namespace

std::string encodeWav(const std::vector<float>& samples, int sampleRate) {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::string s = "RIFF";
    // Counts all that follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // header, then the samples.
    put(s, 36 + dataBytes, 4);
    s += "WAVEfmt ";
    put(s, 16, 4);
    put(s, 1, 2);  // PCM
    put(s, 1, 2);  // mono
    put(s, uint32_t(sampleRate), 4);
    put(s, uint32_t(sampleRate) * 2, 4);
    put(s, 2, 2);
    put(s, 16, 2);
    s += "data";
    put(s, dataBytes, 4);
    for (float f : samples) {
        // Full scale is symmetric, ±32767; 0.5 gives 16383.5, which rounds to 16384.
        const long v = std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f);
        put(s, uint32_t(int16_t(v)) & 0xffff, 2);
    }
    return s;
}

bool decodeWav(const std::string& bytes, WavData& out, std::string& error) {
    out = WavData{};
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        error = "not a RIFF WAVE file";
        return false;
    }
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const uint32_t size = get(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) {
            error = "chunk " + id + " runs past the end of the file";
            return false;
        }
        if (id == "fmt " && size >= 16) {
            if (get(bytes, body, 2) != 1) {
                error = "not PCM";
                return false;
            }
            out.channels = int(get(bytes, body + 2, 2));
            out.sampleRate = int(get(bytes, body + 4, 4));
            out.bitsPerSample = int(get(bytes, body + 14, 2));
            haveFormat = true;
        } else if (id == "data") {
            // The format must come first, since it tells how to read these bytes.
            if (!haveFormat || out.bitsPerSample != 16) {
                error = "only 16-bit PCM after a format chunk is read";
                return false;
            }
            out.samples.resize(size / 2);
            for (std::size_t i = 0; i < out.samples.size(); ++i)
                out.samples[i] = int16_t(get(bytes, body + 2 * i, 2));
            return true;
        }
        // Chunks are padded to even length: a size of 3 advances 4 past the body's start.
        at = body + size + (size & 1);
    }
    error = "no data chunk";
    return false;
}

}  // namespace soundsynth
