#pragma once
// The size of the desktop window for a view of the design size: the design
// size itself when the screen has room for it, otherwise the largest window of
// the same shape that fits the screen's usable area (without panels and docks,
// and without the window's own borders). The view keeps the design size; the
// letterbox scales the picture into the smaller window. Pure arithmetic, so it
// is checked without a display.
namespace engine {

struct WindowSize {
    int width = 0, height = 0;
    bool operator==(const WindowSize&) const = default;
};

// An unknown usable area (zero or less) leaves the design size.
WindowSize fitWindowInside(int designWidth, int designHeight, int usableWidth, int usableHeight);

}  // namespace engine
