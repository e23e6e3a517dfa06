#pragma once
// What the harnesses share: a scratch folder of this process that the engine
// reads assets from and writes the player's files to, and a headless engine
// with a small view for the readers whose results are drawn.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The input as the bytes of a file.
inline std::string bytesOf(const uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A fresh folder, made once per process and removed when it ends; it is both
// the engine's only asset root and its writable folder, and the clock is
// fixed at 2026-06-01 09:30:15 UTC. Returns the folder with a trailing "/".
const std::string& scratchFolder();

// Writes bytes to a file below the scratch folder, creating its folders.
void putFile(const std::string& relative, const std::string& bytes);
void removeFile(const std::string& relative);

// The Director on the headless backend with a 160 x 120 view, drawing every
// frame, set up on the first call.
void useHeadlessEngine();
// Runs frames of 1/60 s; with `draw`, the last one is rasterised as a
// screenshot would be.
void runFrames(int count, bool draw);
// Drops the running scene and every object the frame let go of.
void clearScene();

// A small opaque PNG picture of the given size.
std::string smallPng(int width, int height);

}  // namespace fuzz
