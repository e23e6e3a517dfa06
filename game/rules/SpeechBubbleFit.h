#pragma once
// How big the cat's speech bubble may be on this window. The lesson centres
// the bubble, at a fixed size, on the cat's upper right corner, with the text
// in its middle; on a small window that leaves the bubble, or a tall text,
// partly outside. Where everything fits the lesson keeps its sizes; where it
// would not, bubble and text shrink together about that centre, just enough.
// Shrinking about the centre keeps the bubble where the lesson puts it and its
// lower half off the cat's face. Pure arithmetic, so it can be checked for any
// window without building the board.
#include "engine/Types.h"

namespace board {

// The largest scale, at most 1, at which a bubble of size `bubble` and a text
// of size `text`, both centred on `centre` and scaled alike, lie inside the
// window. `text` is the box of the largest text at the lesson's font size (the
// widest and the tallest of all the texts the bubble will show).
float fitSpeechBubble(engine::Size window, engine::Vec2 centre, engine::Size bubble, engine::Size text);

}  // namespace board
