// Each screen and overlay of the game, opened the way a player opens it, on
// every window shape in one table, checked from the harness dump against the
// same screen at 1280 x 720:
// - every button and every line of text lies inside the window;
// - no two things a finger can press overlap;
// - every button and every line of text is at least as large against the
//   window's short side (as it is laid out) as at 1280 x 720, and no button
//   is under 6 % of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "HarnessDriver.h"
#include "PlayerRecord.h"

namespace {

using nlohmann::json;

struct WindowSize {
    int width, height;
};

// Phones held across (20:9, 19.5:9, 21:9, a browser at 915 x 412, an old
// 5:3), 16:9, 16:10, tablets at 4:3 and 4:3.4, a square window, an old 4:3
// screen, and phones held upright (16:9, 20:9, 21:9).
constexpr WindowSize kSizes[] = {{2400, 1080}, {2340, 1080}, {2560, 1080}, {3200, 1440}, {1600, 720},
                                 {1920, 1080}, {1280, 800},  {1920, 1200}, {1024, 768},  {2048, 1536},
                                 {2732, 2048}, {1366, 1024}, {800, 800},   {640, 480},   {915, 412},
                                 {800, 480},   {720, 1280},  {1080, 2400}, {1080, 2520}};
constexpr WindowSize kReference = {1280, 720};

// How a player reaches a screen: the record in the player's folder (none on
// the very first run), the command line, the script, and an Arcade level 0 of
// the case's own in place of the game's.
struct ScreenCase {
    const char* name;
    std::optional<e2e::Record> record;
    std::vector<std::string> args;
    std::string script;
    const char* arcadeLevel0 = nullptr;
};

e2e::Record withLives(int lives) {
    e2e::Record r;
    r.life = lives;
    return r;
}

// Level 0 of the test's own Arcade maps: the boy top left, the girl bottom
// left, one way round the bricks that the arrows walk.
constexpr const char* kSmallLevel = "1\t0\t0\n3\t3\t0\n1\t0\t0\n";
constexpr const char* kWalkRoundTheBricks = "key right\nkey right\nkey down\nkey down\nkey left\nkey left\n";

e2e::Record dueForAnAd() {
    e2e::Record r;
    r.playCount = 6;
    return r;
}

const std::vector<ScreenCase>& screens() {
    static const std::vector<ScreenCase> cases = {
        {"splash", std::nullopt, {}, "wait 1.2s\n"},
        {"loading", std::nullopt, {}, "wait 2.4s\n"},
        {"mainMenu", withLives(5), {}, "wait 2.2s\ntap 1 1\nwait 0.6s\n"},
        {"levelSelection", withLives(5), {"--open", "arcade:0"}, "wait 5\nkey back\nwait 1s\nkey back\nwait 5\n"},
        {"arcadeBoard", withLives(5), {"--open", "arcade:124"}, "wait 5\n"},
        {"timeBoard", withLives(5), {"--open", "time:40"}, "wait 5\n"},
        {"darkBoard", withLives(5), {"--open", "dark:40"}, "wait 5\n"},
        {"trapBoard", withLives(5), {"--open", "trap:61"}, "wait 5\n"},
        {"lesson", withLives(5), {"--open", "guide"}, "wait 1s\n"},
        {"pause", withLives(5), {"--open", "arcade:0"}, "wait 5\nkey p\nwait 5\n"},
        {"resultLost", withLives(5), {"--open", "arcade:0"}, "wait 5\nkey back\nwait 1s\n"},
        {"resultWon", withLives(5), {"--open", "arcade:0"},
         std::string("wait 5\n") + kWalkRoundTheBricks + "wait 3s\n", kSmallLevel},
        // With no life left the main menu greets the player with a box that waits for a touch.
        {"messageBox", withLives(0), {}, "wait 2.2s\ntap 1 1\nwait 0.6s\n"},
        // The seventh result: the waiting overlay under the house's full-screen ad, its close button up.
        {"fullScreenAd", dueForAnAd(), {"--open", "arcade:0"}, "wait 5\nkey back\nwait 4.5s\n"},
    };
    return cases;
}

// What the finger and the eye meet: the buttons and the lines of text of the
// screen on top (the layer added last to the running scene, which is the one
// taking touches) and of what is shown above every scene.
struct Piece {
    std::string key;    // where it is in the tree, to find the same piece at another size
    std::string what;   // its picture or text, for messages
    bool button = false;
    bool panel = false;      // a message box's panel: inside the window, as tall as at 1280 x 720
    bool touchable = false;  // a button of a layer that is not paused
    float x = 0, y = 0, w = 0, h = 0;
    int lines = 1;
};

void collect(const json& node, const std::string& path, bool paused, std::vector<Piece>& out) {
    if (!node.value("visible", true) || node.value("scaleX", 1.0) == 0 || node.value("scaleY", 1.0) == 0) return;
    const std::string type = node.value("type", "");
    const std::string key = path + "/" + type + ":" + node.value("name", "");
    paused = paused || node.value("paused", false);
    const bool button = type == "ButtonX" || type == "ButtonWithStar";
    const std::string text = node.value("text", "");
    const bool label = type == "Label" && text.find_first_not_of(" \n") != std::string::npos &&
                       node.value("opacity", 255) > 0;
    const bool panel = type == "MessageBox";
    if (button || label || panel) {
        const json& box = node["screenBox"];
        Piece p{key, button ? node.value("frame", node.value("name", "")) : text, button, panel, button && !paused,
                box[0], box[1], box[2], box[3], panel ? 1 : 1 + int(std::count(text.begin(), text.end(), '\n'))};
        out.push_back(p);
    }
    std::map<std::string, int> seen;
    for (const json& child : node.value("children", json::array())) {
        const std::string kind = child.value("type", "") + ":" + child.value("name", "");
        collect(child, key + "#" + std::to_string(++seen[kind]), paused, out);
    }
}

std::vector<Piece> piecesOf(const json& dump) {
    std::vector<Piece> pieces;
    const json& layers = dump["scene"]["children"];
    if (!layers.empty()) collect(layers.back(), "top", false, pieces);
    if (dump.contains("above")) collect(dump["above"], "above", false, pieces);
    // A message box takes every touch while it is up: what lies under it waits.
    if (dump.contains("messageBoxes")) {
        for (Piece& p : pieces) p.touchable = false;
        for (const json& box : dump["messageBoxes"]) collect(box, "messageBox", false, pieces);
    }
    return pieces;
}

json openScreen(const ScreenCase& screen, WindowSize size) {
    const auto dir = e2e::freshFolder() / (std::string(screen.name) + "-" + std::to_string(size.width) + "x" +
                                           std::to_string(size.height));
    std::filesystem::create_directories(dir / "data");
    if (screen.record) std::ofstream(dir / "data" / e2e::kRecordFile, std::ios::binary) << screen.record->text();
    std::vector<std::string> args = {"--size", std::to_string(size.width) + "x" + std::to_string(size.height),
                                     "--clock", std::to_string(e2e::kEpoch), "--seed", "3", "--no-render"};
    if (screen.arcadeLevel0) {
        std::filesystem::create_directories(dir / "overlay/Maps/arcade");
        std::ofstream(dir / "overlay/Maps/arcade/0.txt") << screen.arcadeLevel0;
        args.insert(args.end(), {"--assets", (dir / "overlay").string(), "--assets", SUGARTRAIL_BUILT_ASSETS});
    }
    args.insert(args.end(), screen.args.begin(), screen.args.end());
    const e2e::GameRun run = e2e::runHeadless(dir, screen.script + "dump shape.json\n", args);
    EXPECT_EQ(run.status, 0) << screen.name << ": " << run.errors;
    return e2e::readJson(dir / "shape.json");
}

std::string at(WindowSize size, const Piece& p) {
    std::ostringstream out;
    out << size.width << "x" << size.height << " " << (p.button ? "button " : p.panel ? "message box " : "text ")
        << "\"" << p.what << "\" at ("
        << p.x << ", " << p.y << ") " << p.w << " x " << p.h;
    return out.str();
}

// A label's box holds the font's whole line, with room above the capitals and
// below the baseline that no letter of these texts fills: a fifth of the line
// may hang over the edge before any letter leaves the window.
constexpr float kLineLeading = 0.2f;
// Text is set at whole pixel sizes and a line's ascent and descent are each
// rounded to whole pixels: a line may come out a few hundredths and two
// pixels under its exact share.
constexpr float kRounding = 0.95f;
constexpr float kRoundingPixels = 2;
constexpr float kSmallestButtonShare = 0.06f;

void expectInside(WindowSize size, const Piece& p) {
    const float slackY = p.button || p.panel ? 1 : kLineLeading * p.h / float(p.lines);
    const float slackX = 1;
    EXPECT_TRUE(p.x >= -slackX && p.y >= -slackY && p.x + p.w <= float(size.width) + slackX &&
                p.y + p.h <= float(size.height) + slackY)
        << at(size, p) << " is not inside the window";
}

// The short side a window is laid out by: a window held across that is
// squarer than 4:3 is laid out as the 4:3 window of its width, since the
// menu and the lesson need that room beside their frames.
float laidOutShortSide(WindowSize size) {
    return size.width < size.height ? float(size.width) : std::min(float(size.height), float(size.width) * 3 / 4);
}

void expectAsLarge(WindowSize size, const Piece& p, const Piece& reference) {
    const float shortSide = laidOutShortSide(size);
    const float referenceShort = float(std::min(kReference.width, kReference.height));
    if (p.button) {
        const float share = std::min(p.w, p.h) / shortSide;
        const float referenceShare = std::min(reference.w, reference.h) / referenceShort;
        EXPECT_GE(share, kRounding * referenceShare) << at(size, p) << " is smaller than at 1280 x 720";
        EXPECT_GE(share, kSmallestButtonShare) << at(size, p) << " is under 6 % of the short side";
    } else {
        const float share = p.h / float(p.lines) / shortSide;
        const float referenceShare = reference.h / float(reference.lines) / referenceShort;
        EXPECT_GE(share, kRounding * referenceShare - kRoundingPixels / shortSide)
            << at(size, p) << (p.panel ? " is smaller" : " has smaller letters") << " than at 1280 x 720";
    }
}

bool overlap(const Piece& a, const Piece& b) {
    constexpr float touching = 1;  // boxes that only share an edge do not overlap
    return a.x + touching < b.x + b.w && b.x + touching < a.x + a.w && a.y + touching < b.y + b.h &&
           b.y + touching < a.y + a.h;
}

class ScreenShapes : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenShapes, OnEveryWindowShape) {
    const ScreenCase& screen = GetParam();
    std::map<std::string, Piece> reference;
    for (const Piece& p : piecesOf(openScreen(screen, kReference))) reference.emplace(p.key, p);
    ASSERT_FALSE(reference.empty() && std::string(screen.name) != "splash") << "nothing to measure";

    for (const WindowSize size : kSizes) {
        const std::vector<Piece> pieces = piecesOf(openScreen(screen, size));
        for (const Piece& p : pieces) {
            expectInside(size, p);
            if (const auto ref = reference.find(p.key); ref != reference.end()) expectAsLarge(size, p, ref->second);
        }
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                if (!pieces[i].touchable || !pieces[j].touchable) continue;
                EXPECT_FALSE(overlap(pieces[i], pieces[j])) << at(size, pieces[i]) << " overlaps " << at(size, pieces[j]);
            }
        }
    }
}

// A 9 x 9 level on a phone's browser held across: every tile at least this
// wide, about 7 mm on such a phone, what a fingertip can hit and follow
// without covering the tiles beside it.
constexpr float kSmallestTileOnAPhone = 40;

TEST(NineByNineBoard, ItsTilesAreLargeEnoughForAFingerOnAPhoneHeldAcross) {
    // Beside the runs' folders, which each run makes afresh.
    const auto dir = e2e::freshFolder().parent_path() / ("nine-by-nine-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "overlay/Maps/arcade");
    std::ofstream map(dir / "overlay/Maps/arcade/0.txt");
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) map << (col ? "\t" : "") << ((col == 0 && (row == 0 || row == 8)) ? 1 : 0);
        map << "\n";
    }
    map.close();
    const ScreenCase nineByNine{"nineByNine", withLives(5),
                                {"--assets", (dir / "overlay").string(), "--open", "arcade:0"}, "wait 5\n"};
    const WindowSize phone{915, 412};
    const json dump = openScreen(nineByNine, phone);
    int tiles = 0;
    std::vector<const json*> stack = {&dump["scene"]};
    while (!stack.empty()) {
        const json& node = *stack.back();
        stack.pop_back();
        const std::string type = node.value("type", "");
        if (type == "CellNormal" || type == "CellReady" || type == "CellFinish") {
            ++tiles;
            const json& box = node["screenBox"];
            EXPECT_GE(box[2].get<float>(), kSmallestTileOnAPhone) << type;
            EXPECT_TRUE(box[0] >= 0 && box[1] >= 0 && box[0].get<float>() + box[2].get<float>() <= phone.width &&
                        box[1].get<float>() + box[3].get<float>() <= phone.height)
                << type << " off the window";
        }
        if (node.contains("children"))
            for (const json& child : node["children"]) stack.push_back(&child);
    }
    EXPECT_EQ(tiles, 81);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenShapes, testing::ValuesIn(screens()),
                         [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

}  // namespace
