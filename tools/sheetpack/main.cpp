// The game's picture tool: packs rendered pictures into the encrypted sprite
// sheet, draws the review contact sheet, and converts single pictures.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ContactCommand.h"
#include "FileUtil.h"
#include "Image.h"
#include "PackCommand.h"

namespace {

// sheetpack jpeg IN.png OUT.jpg [QUALITY]: for textures the game opens as JPEG.
int runJpeg(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        std::fprintf(stderr, "sheetpack jpeg: needs an input and an output file\n");
        return 1;
    }
    int quality = 92;
    if (args.size() > 2) {
        char* end = nullptr;
        const long asked = std::strtol(args[2].c_str(), &end, 10);
        // strtol stops at the first character it cannot use, so "92x" leaves end on the x and is
        // refused. An empty argument leaves end on the terminator and needs its own test. Numbers
        // too large for a long are clamped to its limit and fail the range check.
        if (args[2].empty() || *end != '\0' || asked < 1 || asked > 100) {
            std::fprintf(stderr, "sheetpack jpeg: the quality must be a whole number from 1 to 100, not \"%s\"\n",
                         args[2].c_str());
            return 1;
        }
        quality = static_cast<int>(asked);
    }
    sheetpack::Image image;
    std::string bytes, error;
    // Encoding is tried only after a successful load, so error holds the message of the step that
    // failed.
    if (!sheetpack::Image::load(args[0], image, error) || !image.encodeJpeg(bytes, quality, error)) {
        std::fprintf(stderr, "sheetpack jpeg: %s\n", error.c_str());
        return 1;
    }
    if (!sheetpack::writeIfChanged(args[1], bytes)) {
        std::fprintf(stderr, "sheetpack jpeg: cannot write %s\n", args[1].c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    // Skips the program name and the command. With no command the range is empty and the usage
    // text is shown.
    const std::vector<std::string> args(argv + (argc > 1 ? 2 : 1), argv + argc);
    if (command == "pack") return sheetpack::runPack(args);
    if (command == "contact") return sheetpack::runContact(args);
    if (command == "jpeg") return runJpeg(args);
    std::fprintf(stderr,
                 "usage: sheetpack pack --key K --out DIR/NAME.plist [--border N] [--extrude N] PNG...\n"
                 "       sheetpack contact --key K --plist FILE [--plist FILE...] --font TTF --out PNG [PNG...]\n"
                 "       sheetpack jpeg IN.png OUT.jpg [QUALITY]\n");
    // Wrong usage returns 2, apart from the 1 that runJpeg and runPack return on failure.
    return 2;
}
