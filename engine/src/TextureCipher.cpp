#include "engine/TextureCipher.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

namespace engine {
namespace {

constexpr char kMagic[4] = {'S', 'T', 'P', 'K'};
constexpr uint8_t kVersion = 2;
constexpr unsigned kStreamBlockWords = 64;
constexpr std::size_t kHeaderSize = 24;
// The block whose encryption fingerprints the key ("SUGA", "RTRA").
constexpr uint32_t kCheckBlock[2] = {0x41475553u, 0x41525452u};

std::array<uint32_t, 4> g_key{};

// XXTEA on a block of n >= 2 words.
void encryptBlock(uint32_t* v, unsigned n, const std::array<uint32_t, 4>& k) {
    constexpr uint32_t delta = 0x9e3779b9u;
    unsigned rounds = 6 + 52 / n;
    uint32_t sum = 0, z = v[n - 1], y;
    while (rounds-- > 0) {
        sum += delta;
        const uint32_t e = (sum >> 2) & 3;
        for (unsigned p = 0; p < n; ++p) {
            y = v[p + 1 < n ? p + 1 : 0];
            const uint32_t mx = (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^
                                ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
            z = v[p] += mx;
        }
    }
}

uint32_t crc32(const std::string& bytes) { return libdeflate_crc32(0, bytes.data(), bytes.size()); }

void putWord(std::string& out, std::size_t at, uint32_t w) {
    for (int i = 0; i < 4; ++i) out[at + i] = char((w >> (8 * i)) & 0xff);
}

uint32_t getWord(const std::string& in, std::size_t at) {
    uint32_t w = 0;
    for (int i = 0; i < 4; ++i) w |= uint32_t(uint8_t(in[at + i])) << (8 * i);
    return w;
}

std::array<uint32_t, 2> keyCheck() {
    uint32_t v[2] = {kCheckBlock[0], kCheckBlock[1]};
    encryptBlock(v, 2, g_key);
    return {v[0], v[1]};
}

// XXTEA on kStreamLanes blocks of the stream at once, side by side (word p
// of lane l at v[p][l]): the same steps as encryptBlock, but the lanes do not
// depend on each other, so the compiler works them in vector registers.
constexpr unsigned kStreamLanes = 8;
void encryptStreamBlocks(uint32_t (&v)[kStreamBlockWords][kStreamLanes], const std::array<uint32_t, 4>& k) {
    constexpr uint32_t delta = 0x9e3779b9u;
    constexpr unsigned n = kStreamBlockWords;
    unsigned rounds = 6 + 52 / n;
    uint32_t sum = 0, z[kStreamLanes];
    std::copy(std::begin(v[n - 1]), std::end(v[n - 1]), z);
    while (rounds-- > 0) {
        sum += delta;
        const uint32_t e = (sum >> 2) & 3;
        for (unsigned p = 0; p < n; ++p) {
            const uint32_t key = k[(p & 3) ^ e];
            // The next word's lanes copied first: then nothing read in the
            // loop below can be a word it writes.
            uint32_t y[kStreamLanes];
            std::copy(std::begin(v[p + 1 < n ? p + 1 : 0]), std::end(v[p + 1 < n ? p + 1 : 0]), y);
            uint32_t* word = v[p];
            for (unsigned l = 0; l < kStreamLanes; ++l) {
                const uint32_t mx =
                    (((z[l] >> 5) ^ (y[l] << 2)) + ((y[l] >> 3) ^ (z[l] << 4))) ^ ((sum ^ y[l]) + (key ^ z[l]));
                z[l] = word[l] += mx;
            }
        }
    }
}

// XORs `data` in place with the keystream for `nonce`: block i of the stream
// is the encryption of (i, nonce, 0, 0, ...). The same call encrypts and decrypts.
void applyKeystream(char* data, std::size_t size, uint32_t nonce) {
    constexpr std::size_t kBlockBytes = kStreamBlockWords * 4;
    auto* bytes = reinterpret_cast<unsigned char*>(data);
    for (std::size_t first = 0; first * kBlockBytes < size; first += kStreamLanes) {
        uint32_t v[kStreamBlockWords][kStreamLanes] = {};
        for (unsigned l = 0; l < kStreamLanes; ++l) {
            const uint64_t block = first + l;
            v[0][l] = uint32_t(block);
            v[1][l] = nonce ^ uint32_t(block >> 32);
        }
        encryptStreamBlocks(v, g_key);
        for (unsigned l = 0; l < kStreamLanes; ++l) {
            const std::size_t start = (first + l) * kBlockBytes;
            if (start >= size) break;
            // The block's words as bytes, lowest first, then XORed in whole.
            unsigned char stream[kBlockBytes];
            for (unsigned p = 0; p < kStreamBlockWords; ++p)
                for (unsigned b = 0; b < 4; ++b) stream[4 * p + b] = static_cast<unsigned char>(v[p][l] >> (8 * b));
            const std::size_t count = std::min(size - start, kBlockBytes);
            for (std::size_t i = 0; i < count; ++i) bytes[start + i] ^= stream[i];
        }
    }
}

}  // namespace

void setCipherKey(const uint32_t key[4]) {
    for (int i = 0; i < 4; ++i) g_key[i] = key[i];
}

bool isPackedTexture(const std::string& bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), kMagic, 4) == 0;
}

std::string encryptTexture(const std::string& plain) {
    std::string out(kHeaderSize, '\0');
    std::memcpy(out.data(), kMagic, 4);
    out[4] = char(kVersion);
    const auto check = keyCheck();
    putWord(out, 8, check[0]);
    putWord(out, 12, check[1]);
    putWord(out, 16, uint32_t(plain.size()));
    const uint32_t crc = crc32(plain);
    putWord(out, 20, crc);
    out += plain;
    applyKeystream(out.data() + kHeaderSize, plain.size(), crc);
    return out;
}

bool decryptTexture(const std::string& packed, std::string& plain, std::string& error) {
    plain.clear();
    if (!isPackedTexture(packed)) {
        error = "not a packed texture";
        return false;
    }
    if (packed.size() < kHeaderSize) {
        error = "packed texture is truncated (header)";
        return false;
    }
    if (uint8_t(packed[4]) != kVersion) {
        error = "packed texture of format version " + std::to_string(uint8_t(packed[4])) + ", not " +
                std::to_string(kVersion) + " (pack it again with this build's sheetpack)";
        return false;
    }
    const auto check = keyCheck();
    if (getWord(packed, 8) != check[0] || getWord(packed, 12) != check[1]) {
        error = "the texture key does not match this packed texture";
        return false;
    }
    const uint32_t length = getWord(packed, 16);
    if (packed.size() - kHeaderSize != length) {
        error = "packed texture is truncated or has trailing bytes";
        return false;
    }
    const uint32_t crc = getWord(packed, 20);
    std::string out = packed.substr(kHeaderSize);
    applyKeystream(out.data(), out.size(), crc);
    if (crc32(out) != crc) {
        error = "packed texture is corrupt (checksum mismatch)";
        return false;
    }
    plain = std::move(out);
    return true;
}

}  // namespace engine
