#pragma once
// Assets for tests that build the game's own nodes without the shipped art:
// every picture the board and its buttons name, as 100 x 100 frames of one
// small sheet, and a system font under the caption fonts' names, so labels
// measure their text.
#include <filesystem>
#include <string>
#include <vector>

#include "enginetest/TestPicture.h"
#include "testsupport/TempFolder.h"

namespace gametest {

// A picture standing in at the size the real one has.
struct StandIn {
    const char* name;
    int width, height;
};

// The title's own small sheet, with these stand-ins of the title's pictures
// (100 x 100, from the left half of the same texture); empty by default, so
// every stand-in comes from the sheet above.
inline void writeStandInTitleSheet(const TempFolder& folder, const std::vector<std::string>& pictures) {
    std::string frames;
    for (const std::string& name : pictures)
        frames += "<key>" + name + "</key><dict><key>frame</key><string>{{0,0},{100,100}}</string><key>offset"
                  "</key><string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{100,100}"
                  "</string></dict>\n";
    folder.put("TP/Title.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                 "<key>frames</key><dict>\n" + frames + "</dict><key>metadata</key><dict>"
                                 "<key>textureFileName</key><string>TP.png</string></dict></dict></plist>\n");
}

// Normal looks come from the left half of the sheet, touched and disabled looks
// ("_Touched", "_", "off", "_Disabled") from the right half, so a test can tell which one a button shows.
// `sized` pictures are cut from the left half but measure their own size (the
// cat, the speech bubble: what a layout measures itself by).
inline void writeStandInSheet(const TempFolder& folder, const std::vector<StandIn>& sized = {}) {
    std::filesystem::create_directories(folder.path() + "TP");
    enginetest::writePng(enginetest::solidPicture(200, 100, engine::Color::white()), folder.path() + "TP/TP.png");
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
    for (const char* name : {"Background.png", "Bottom.png", "Top.png", "Left.png", "Right.png", "Tie.png",
                             "longRope.png", "Base.png", "Rope.png", "meo.png", "head_boy.png", "head_girl1.png",
                             "star.png", "border.png", "Block1.png", "Block2.png", "noti.png", "Undo_Normal.png",
                             "Reset_Normal.png", "Redo_Normal.png", "Menu_Normal.png", "freeze.png", "sound_on.png",
                             "ribbon.png", "ribbon_joint.png", "ribbon_head.png", "Hint_Normal.png",
                             "hint_glow.png"})
        frame(name, 0);
    for (int k = 1; k <= 8; ++k) frame("Normal" + std::to_string(k) + ".png", 0);
    for (int k = 1; k <= 4; ++k) frame("Candy" + std::to_string(k) + ".png", 0);
    for (const char* name : {"Undo_Touched.png", "Reset_Touched.png", "Redo_Touched.png", "Menu_Touched.png",
                             "freeze_.png", "sound_off.png", "Undo_Disabled.png", "Reset_Disabled.png",
                             "Redo_Disabled.png", "Hint_Touched.png", "Hint_Disabled.png"})
        frame(name, 100);
    for (const StandIn& picture : sized) sizedFrame(picture.name, 0, picture.width, picture.height);
    folder.put("TP/TP.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                              "<key>frames</key><dict>\n" + frames +
                              "</dict><key>metadata</key><dict><key>textureFileName</key><string>TP.png"
                              "</string></dict></dict></plist>\n");
    writeStandInTitleSheet(folder, {});
}

// Any TrueType font of the system under the names the board's labels ask for.
inline void writeStandInFonts(const TempFolder& folder) {
    const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(font)) return;
    std::filesystem::create_directories(folder.path() + "fonts");
    for (const char* name : {"Marker Felt.ttf", "SFUVAGRoundedRegular.TTF"})
        std::filesystem::copy_file(font, folder.path() + "fonts/" + name,
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace gametest
