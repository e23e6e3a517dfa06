#pragma once
// Renders a recipe into samples from −1 to 1, normalised to the recipe's peak.
#include <vector>

#include "Recipe.h"

namespace soundsynth {

constexpr int kSampleRate = 44100;

// One-shot sounds last until their last note has died away; a looping piece
// lasts exactly its time line, and whatever rings past the end is mixed into
// its start, so the last sample leads smoothly into the first.
std::vector<float> render(const Recipe& recipe, int sampleRate = kSampleRate);

}  // namespace soundsynth
