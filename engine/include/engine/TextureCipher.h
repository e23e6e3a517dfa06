#pragma once
// The packed texture format: picture bytes (a packed picture, see
// PackedPicture.h, or a PNG) encrypted with the 128-bit texture key, so the
// shipped sprite sheet cannot be lifted as is.
//
// Layout (all integers little-endian):
//   0  4  magic "STPK"
//   4  1  format version (2)
//   5  3  zero
//   8  8  key check value: the key's fingerprint, so a wrong key is reported
//         as such instead of producing garbage
//  16  4  plain length in bytes
//  20  4  CRC-32 of the plain bytes (also the stream's nonce)
//  24  .. cipher bytes: plain XOR a keystream of XXTEA-encrypted counter
//         blocks of 64 words (version 1 used blocks of 2 words: XXTEA runs
//         6 + 52 / n rounds over n words, so the wide block makes the same
//         cipher five times cheaper per byte)
#include <cstdint>
#include <string>

namespace engine {

// True when the bytes start like a packed texture (the magic; an unknown
// version is then refused by decryptTexture with a message).
bool isPackedTexture(const std::string& bytes);

// Decrypts a packed texture with the current key. On failure `plain` is left
// empty and `error` says why: not a packed file, truncated, wrong key, corrupt.
bool decryptTexture(const std::string& packed, std::string& plain, std::string& error);

// Packs plain bytes with the current key. The result depends only on the key
// and the bytes, so rebuilding unchanged pictures gives identical files.
std::string encryptTexture(const std::string& plain);

// Sets the key used by the two functions above (four 32-bit words).
void setCipherKey(const uint32_t key[4]);

}  // namespace engine
