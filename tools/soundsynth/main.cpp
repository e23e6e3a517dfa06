// The game's sound synthesiser: soundsynth RECIPE OUT.wav
// Writes the file only when its bytes change, so rebuilding touches nothing.
#include <cstdio>

#include "Recipe.h"
#include "Synth.h"
#include "ToolFiles.h"
#include "WavFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundsynth RECIPE OUT.wav\n");
        return 2;
    }
    std::string text, error;
    if (!tools::readFile(argv[1], text)) {
        std::fprintf(stderr, "soundsynth: cannot read %s\n", argv[1]);
        return 1;
    }
    soundsynth::Recipe recipe;
    if (!soundsynth::parseRecipe(text, recipe, error)) {
        std::fprintf(stderr, "soundsynth: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const std::string wav = soundsynth::encodeWav(soundsynth::render(recipe), soundsynth::kSampleRate);
    if (!tools::writeIfChanged(argv[2], wav)) {
        std::fprintf(stderr, "soundsynth: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
