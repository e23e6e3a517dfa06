// Reads a WAV file's chunks, or an Ogg Vorbis file's first page, far enough
// to judge its header; the samples themselves are the audio library's.
#include "SoundCheck.h"

#include <cstdint>

namespace engine {

namespace {

constexpr uint32_t kFormatPcm = 1;
constexpr uint32_t kFormatFloat = 3;
constexpr uint32_t kFormatExtensible = 0xFFFE;
constexpr uint32_t kMostChannels = 8;
constexpr uint32_t kHighestRate = 384000;
// Four bytes of name, then four of little-endian body size.
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kFormatChunkSize = 16;
constexpr std::size_t kExtensibleFormatSize = 40;  // where the sample format's own code sits
constexpr std::size_t kSubFormatAt = 24;

// The cast through uint8_t keeps a byte of 0x80 or more from spreading its sign into the higher
// bits. Bytes 0x44 0xAC read as 0xAC44, which is 44100. The caller must have checked that `at +
// count` lies inside the text, and `count` may be at most 4.
uint32_t littleEndian(const std::string& bytes, std::size_t at, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
    return value;
}

bool refuse(std::string& error, const std::string& why) {
    error = why;
    return false;
}

// The format chunk: what the samples are and how they are laid out.
bool isPlayableFormat(const std::string& bytes, std::size_t body, std::size_t size, std::string& error) {
    if (size < kFormatChunkSize) return refuse(error, "its format chunk is too short");
    uint32_t format = littleEndian(bytes, body, 2);
    const uint32_t channels = littleEndian(bytes, body + 2, 2);
    const uint32_t rate = littleEndian(bytes, body + 4, 4);
    const uint32_t blockAlign = littleEndian(bytes, body + 12, 2);
    const uint32_t bits = littleEndian(bytes, body + 14, 2);
    // The extensible code only says that the real one sits further in, so it is replaced before
    // the format is judged.
    if (format == kFormatExtensible) {
        if (size < kExtensibleFormatSize) return refuse(error, "its extensible format chunk is too short");
        format = littleEndian(bytes, body + kSubFormatAt, 2);
    }
    if (format != kFormatPcm && format != kFormatFloat)
        return refuse(error, "its samples are neither PCM nor floating point (format " + std::to_string(format) + ")");
    if (channels < 1 || channels > kMostChannels)
        return refuse(error, "it has " + std::to_string(channels) + " channels");
    if (rate < 1 || rate > kHighestRate) return refuse(error, "its rate is " + std::to_string(rate) + " Hz");
    const bool sizeFits = format == kFormatPcm ? (bits == 8 || bits == 16 || bits == 24 || bits == 32)
                                               : (bits == 32 || bits == 64);
    if (!sizeFits) return refuse(error, "its samples have " + std::to_string(bits) + " bits");
    // Two channels of 16 bits give 2 * 16 / 8 = 4 bytes. Channels and bits have passed their
    // limits by now, so the product is small and divides evenly.
    if (blockAlign != channels * bits / 8)
        return refuse(error, "its block size " + std::to_string(blockAlign) + " does not match " +
                                 std::to_string(channels) + " channels of " + std::to_string(bits) + " bits");
    return true;
}

constexpr std::size_t kOggPageHeader = 27;
constexpr std::size_t kVorbisIdentification = 30;  // the first packet of a Vorbis stream

// The first page of an Ogg stream holds the Vorbis identification packet
// alone: its channels and rate are what the decoder divides by.
bool isPlayableOgg(const std::string& bytes, std::string& error) {
    // Byte 4 is the version of the page layout, which is 0. The length test must come first, as
    // bytes 4 and 26 are read on the strength of it.
    if (bytes.size() < kOggPageHeader || bytes[4] != 0) return refuse(error, "its first Ogg page is damaged");
    const std::size_t segments = uint8_t(bytes[26]);
    if (bytes.size() < kOggPageHeader + segments) return refuse(error, "its first Ogg page is cut short");
    std::size_t body = 0;
    // The table after the header has one length byte per segment, and their sum is the page's
    // body. One segment of 30 gives a body of 30 and a packet starting at 27 + 1 = 28.
    for (std::size_t i = 0; i < segments; ++i) body += uint8_t(bytes[kOggPageHeader + i]);
    const std::size_t packet = kOggPageHeader + segments;
    // The subtraction cannot wrap, because header and table were found to fit above. A body of at
    // least 30 bytes also covers the fixed offsets read below, the last being packet + 15.
    if (body < kVorbisIdentification || body > bytes.size() - packet)
        return refuse(error, "its first Ogg page is cut short");
    if (bytes.compare(packet, 7, "\x01vorbis") != 0) return refuse(error, "its Ogg stream is not Vorbis");
    // Seven bytes of signature and four of version come before the channel count.
    const uint32_t channels = uint8_t(bytes[packet + 11]);
    const uint32_t rate = littleEndian(bytes, packet + 12, 4);
    if (channels < 1 || channels > kMostChannels)
        return refuse(error, "it has " + std::to_string(channels) + " channels");
    if (rate < 1 || rate > kHighestRate) return refuse(error, "its rate is " + std::to_string(rate) + " Hz");
    return true;
}

}  // namespace

bool isPlayableSound(const std::string& bytes, std::string& error) {
    if (bytes.compare(0, 4, "OggS") == 0) return isPlayableOgg(bytes, error);
    // The length is tested first because comparing at offset 8 throws when the text is shorter
    // than that.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return refuse(error, "neither a WAV nor an Ogg Vorbis sound");
    bool formatSeen = false;
    // Chunks start after the 12-byte RIFF header. A format chunk of 16 bytes at 12 has its body at
    // 20, and the next chunk starts at 36. Fewer than 8 bytes left over at the end are ignored.
    for (std::size_t at = 12; at + kChunkHeader <= bytes.size();) {
        const std::size_t body = at + kChunkHeader;
        const std::size_t size = littleEndian(bytes, at + 4, 4);
        // Compared by subtraction, so that a huge size cannot overflow a sum; the loop condition
        // ensures that `body` is within the file.
        if (size > bytes.size() - body) return refuse(error, "its " + bytes.substr(at, 4) + " chunk runs past the end of the file");
        if (bytes.compare(at, 4, "fmt ") == 0) {
            if (!isPlayableFormat(bytes, body, size, error)) return false;
            formatSeen = true;
        } else if (bytes.compare(at, 4, "data") == 0) {
            // The first data chunk settles the answer, and whatever follows it is not looked at.
            if (!formatSeen) return refuse(error, "its samples come before their format");
            if (size == 0) return refuse(error, "it holds no samples");
            return true;
        }
        // A size of 5 moves on by 6. The step may land one past the end when the last padding byte
        // is absent, and the loop condition then ends the walk.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return refuse(error, formatSeen ? "it has no data chunk" : "it has no format chunk");
}

}  // namespace engine
