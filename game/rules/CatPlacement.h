#pragma once
// Where the cat stands at the bottom right corner of the window: as tall as
// eight tenths of the layout height, 30 pixels of it beyond the right edge,
// unless the frame around the board would then cover its face (on a window
// that is narrow for its height, 4:3 or 5:3, or a wide board). Then it moves
// out to the right just far enough to show the whole face, and where the
// window has no room for that, it is also made smaller, just enough. Plain
// arithmetic over rectangles, checked without a board.
#include <vector>

#include "engine/Types.h"

namespace board {

struct CatPlacement {
    float scale = 1;        // uniform scale of the cat's picture
    engine::Vec2 position;  // the picture's centre
};

// The cat's face (eyes, nose, mouth and cheeks) inside its picture "meo.png",
// as fractions of the picture's width and height from its bottom left corner.
struct PictureFraction {
    float left, bottom, right, top;
};
inline constexpr PictureFraction kCatFace{0.16f, 0.58f, 0.84f, 0.76f};

// The face's rectangle for the picture `picture` placed as `placement`.
engine::Rect catFaceBox(engine::Size picture, const CatPlacement& placement);

// `frame` holds the boxes of what the board draws over the cat (its bars,
// ties, backing and the sound toggle).
CatPlacement placeCatAtCorner(float windowWidth, float layoutHeight, engine::Size picture,
                              const std::vector<engine::Rect>& frame);

}  // namespace board
