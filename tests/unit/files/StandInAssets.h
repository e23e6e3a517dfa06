#pragma once
// Stand-in assets for tests that build real screens without the shipped
// pictures: a small sprite sheet of plain squares under the names the code
// asks for, and a system font under the game's font names.
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "backend/Backend.h"

// A picture that stands in at the size the real one has (its untrimmed size),
// cut from the sheet's left half like the others.
struct StandIn {
    const char* name;
    int width, height;
};

// "TP/TP.plist" and its 200 x 100 sheet in the folder: each name of `normal`
// a 100 x 100 frame from the sheet's left half, each of `touched` one from its
// right half (the touched looks of the buttons); a name of `sized` measures
// its own size instead, in whichever list it also stands.
inline void writeStandInSheet(const TempFolder& folder, const std::vector<std::string>& normal,
                              const std::vector<std::string>& touched, const std::vector<StandIn>& sized = {}) {
    engine::Image image;
    image.width = 200;
    image.height = 100;
    image.rgba.assign(std::size_t(image.width * image.height * 4), 255);
    std::filesystem::create_directories(folder.path() + "TP");
    engine::encodePng(image, folder.path() + "TP/TP.png");
    std::string frames;
    auto sizedFrame = [&](const std::string& name, int x, int width, int height) {
        frames += "<key>" + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) +
                  ",0},{100,100}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                  "<key>sourceSize</key><string>{" + std::to_string(width) + "," + std::to_string(height) +
                  "}</string></dict>\n";
    };
    auto frame = [&](const std::string& name, int x) {
        for (const StandIn& picture : sized)
            if (name == picture.name) return;  // it comes with its own size below
        sizedFrame(name, x, 100, 100);
    };
    for (const std::string& name : normal) frame(name, 0);
    for (const std::string& name : touched) frame(name, 100);
    for (const StandIn& picture : sized) sizedFrame(picture.name, 0, picture.width, picture.height);
    folder.put("TP/TP.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                              "<key>frames</key><dict>\n" + frames +
                              "</dict><key>metadata</key><dict><key>textureFileName</key><string>TP.png"
                              "</string></dict></dict></plist>\n");
}

// A TrueType font of the system under each name ("Marker Felt.ttf", ...) in
// the folder's "fonts", so labels measure their text.
inline void writeStandInFonts(const TempFolder& folder, const std::vector<std::string>& fontNames) {
    const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(font)) return;
    std::filesystem::create_directories(folder.path() + "fonts");
    for (const std::string& name : fontNames) std::filesystem::copy_file(font, folder.path() + "fonts/" + name);
}

// "Normal1.png" ... for a numbered run of pictures.
inline std::vector<std::string> numberedPictures(const std::string& prefix, int first, int last) {
    std::vector<std::string> names;
    for (int k = first; k <= last; ++k) names.push_back(prefix + std::to_string(k) + ".png");
    return names;
}
