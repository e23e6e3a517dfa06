#pragma once
// The game's three typefaces, named by their look. Every label of the game
// takes its font from here, so a face is renamed or replaced in one place.
namespace fonts {
// Round and even: figures, page numbers, the clock, taglines and mode names.
inline constexpr const char* kRounded = "fonts/SFUVAGRoundedRegular.TTF";
// Hand-lettered: counters, captions, notes and the lesson's speech.
inline constexpr const char* kMarker = "fonts/Marker Felt.ttf";
// The display face of titles on signs, the level selection and the ads.
inline constexpr const char* kTitle = "fonts/UTM Arruba.ttf";
}  // namespace fonts
