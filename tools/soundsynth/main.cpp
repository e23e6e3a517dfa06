// The game's sound synthesiser: soundsynth RECIPE OUT.wav
// Writes the file only when its bytes change, so rebuilding touches nothing.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "Recipe.h"
#include "Synth.h"
#include "WavFile.h"

namespace {

bool readFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundsynth RECIPE OUT.wav\n");
        return 2;
    }
    std::string text, error;
    if (!readFile(argv[1], text)) {
        std::fprintf(stderr, "soundsynth: cannot read %s\n", argv[1]);
        return 1;
    }
    soundsynth::Recipe recipe;
    if (!soundsynth::parseRecipe(text, recipe, error)) {
        std::fprintf(stderr, "soundsynth: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const std::string wav = soundsynth::encodeWav(soundsynth::render(recipe), soundsynth::kSampleRate);
    std::string old;
    if (readFile(argv[2], old) && old == wav) return 0;
    const std::string temp = std::string(argv[2]) + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(wav.data(), std::streamsize(wav.size()));
        if (!out.flush()) {
            std::fprintf(stderr, "soundsynth: cannot write %s\n", argv[2]);
            return 1;
        }
    }
    if (std::rename(temp.c_str(), argv[2]) != 0) {
        std::fprintf(stderr, "soundsynth: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
