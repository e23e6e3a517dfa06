#pragma once
// A frame of the real game, drawn in-process on the headless backend and kept
// whole: every texture as it was uploaded (straight RGBA) and every quad of
// the frame with its blend mode. Benchmarks and tests draw that very frame
// again with another renderer, so a comparison sees the game as it is today
// rather than a picture saved long ago.
#include <map>
#include <string>
#include <vector>

#include "backend/Backend.h"

namespace support {

struct CapturedQuad {
    uint32_t texture;  // a key of GameFrame::textures, 0 for a plain colour
    engine::Quad quad;
    engine::BlendMode blend;
};

struct GameFrame {
    int width = 0, height = 0;
    engine::Color clear;
    std::map<uint32_t, engine::Image> textures;
    std::vector<CapturedQuad> quads;
};

// A touch of the finger in design units, one frame each.
struct Touch {
    engine::InputType type;
    float x, y;
};

struct GameFrameRequest {
    std::string assetDir;  // the built assets
    std::string dataDir;   // a scratch folder for the player record
    int width = 1280, height = 720;
    std::string mode = "arcade";
    int level = 0;
    int framesBefore = 30;          // frames run after the level opens
    std::vector<Touch> touches;     // then these, one frame each
    int framesAfter = 1;            // and these frames before the one kept
};

// Launches the game, opens the level, plays the request and keeps the last
// finished frame. False, with the reason, when the game could not start.
bool captureGameFrame(const GameFrameRequest& request, GameFrame& out, std::string& error);

// The request of the benchmarks' frame: an 8 x 8 arcade level (124) with a
// path of nine tiles being drawn, the finger still down.
GameFrameRequest pathBeingDrawn(const std::string& assetDir, const std::string& dataDir);

}  // namespace support
