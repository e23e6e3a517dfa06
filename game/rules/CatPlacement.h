#pragma once
// Where the cat stands at the bottom right corner of the window: as tall as
// eight tenths of the layout height, 30 pixels of it beyond the right edge,
// unless it would then stand over the frame, a button or the star counter
// (on a window that is narrow for its height, 4:3 or 5:3, or a wide board).
// Then it moves out to the right just far enough to stand clear, and where
// the window has no room for that with its whole face on the window, it is
// also made smaller, just enough; where even half its size finds no room
// (held upright, the button row fills the bottom of the window) it is left
// out. Plain arithmetic over rectangles, checked without a board.
#include <vector>

#include "engine/Types.h"

namespace board {

struct CatPlacement {
    bool shown = true;      // false: no place clear of the board, the cat is left out
    float scale = 1;        // uniform scale of the cat's picture
    engine::Vec2 position;  // the picture's centre
};

// A part of the cat's picture "meo.png", as fractions of the picture's width
// and height from its bottom left corner.
struct PictureFraction {
    float left, bottom, right, top;
};
// Its face: eyes, nose, mouth and cheeks.
inline constexpr PictureFraction kCatFace{0.16f, 0.58f, 0.84f, 0.76f};
// The whole cat as drawn, whiskers and ears included; the picture's margins
// (and the tail's tip, which may stand beyond the window's edge) left out.
inline constexpr PictureFraction kCatFigure{0.07f, 0.0f, 0.95f, 0.97f};

// The face's and the figure's rectangles for the picture `picture` placed as `placement`.
engine::Rect catFaceBox(engine::Size picture, const CatPlacement& placement);
engine::Rect catFigureBox(engine::Size picture, const CatPlacement& placement);

// `board` holds the boxes of what the cat must stand clear of (the frame's
// bars, ties and backing, the buttons, the star counter, the sound toggle);
// `margin` is the gap it keeps from them and the face from the window's edge.
CatPlacement placeCatAtCorner(float windowWidth, float layoutHeight, engine::Size picture,
                              const std::vector<engine::Rect>& board, float margin = 0);

}  // namespace board
