#pragma once
// WAV files made byte by byte, with every header field open to damage, and
// the first page of an Ogg Vorbis file.
#include <cstdint>
#include <string>

struct WavHeader {
    uint32_t format = 1;  // PCM
    uint32_t channels = 1;
    uint32_t rate = 22050;
    uint32_t bits = 16;
    uint32_t blockAlign = 2;  // channels * bits / 8 in a sound file
    uint32_t samplesBytes = 64;  // sample bytes actually in the file
    int64_t declaredDataBytes = -1;  // the data chunk's size field; -1: samplesBytes
};

inline std::string wavBytes(const WavHeader& h = {}) {
    auto put = [](std::string& s, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s += char((v >> (8 * i)) & 0xff);
    };
    std::string fmt;
    put(fmt, h.format, 2);
    put(fmt, h.channels, 2);
    put(fmt, h.rate, 4);
    put(fmt, h.rate * h.blockAlign, 4);
    put(fmt, h.blockAlign, 2);
    put(fmt, h.bits, 2);
    std::string s = "RIFF";
    put(s, uint32_t(4 + 8 + fmt.size() + 8 + h.samplesBytes), 4);
    s += "WAVEfmt ";
    put(s, uint32_t(fmt.size()), 4);
    s += fmt;
    s += "data";
    put(s, h.declaredDataBytes < 0 ? h.samplesBytes : uint32_t(h.declaredDataBytes), 4);
    s += std::string(h.samplesBytes, '\0');
    return s;
}

// The first page of an Ogg stream: the identification packet of a Vorbis
// stream with these channels and rate (or another codec's first packet).
inline std::string oggBytes(int channels, uint32_t rate, const std::string& codec = "\x01vorbis") {
    std::string packet = codec;
    packet.append(4, '\0');  // Vorbis version
    packet.push_back(char(channels));
    for (int i = 0; i < 4; ++i) packet.push_back(char((rate >> (8 * i)) & 0xFF));
    packet.append(12, '\0');       // bit rates
    packet.push_back(char(0xB8));  // block sizes
    packet.push_back(1);           // framing
    std::string page = std::string("OggS\0\x02", 6) + std::string(20, '\0');
    page.push_back(1);  // one segment
    page.push_back(char(packet.size()));
    return page + packet;
}
