// A board of every size from 3 x 3 to 9 x 9, opened through the game binary
// on every window shape players have, held across and upright, and measured
// from the harness dump:
// - the frame and the tiles lie inside the window, the buttons, the star
//   counter and the cat's face inside it with a margin;
// - the cat stands clear of the frame, the buttons and the counter (where
//   there is no room for it, it is left out), and no control lies over a tile;
// - the tiles are at least finger size where the window allows.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HarnessDriver.h"
#include "PlayerRecord.h"
#include "rules/CatPlacement.h"

namespace {

using nlohmann::json;

struct WindowSize {
    int width, height;
};

// Phones held across (20:9, 19.5:9, 21:9 and a phone's browser), 16:9,
// 16:10, tablets at 4:3 and 4:3.4, a square window, an old 4:3 screen, and
// phones held upright (16:9, 20:9, 21:9).
constexpr WindowSize kSizes[] = {{2400, 1080}, {2340, 1080}, {2560, 1080}, {3200, 1440}, {1600, 720}, {915, 412},
                                 {1280, 720},  {1920, 1200}, {1024, 768},  {2048, 1536}, {1366, 1024}, {800, 800},
                                 {720, 1280},  {1080, 2400}, {1080, 2520}, {640, 480}};

// A finger's tip is about 7 mm across. On a phone (held across at 2:1 or
// wider, or upright) that is 40 pixels of the 412 a phone's browser has from
// top to bottom; on a tablet or a desktop window, whose short side is some
// 15 cm, 7 mm is under a twentieth of it.
constexpr float kPhoneFingerShare = 40.0f / 412;
constexpr float kTabletFingerShare = 0.047f;
// What the controls and the cat's face keep from the window's edges, against the short side.
constexpr float kMarginShare = 0.004f;
// Boxes are rounded to whole pixels here and there.
constexpr float kSlack = 1;

struct Box {
    std::string what;
    float x = 0, y = 0, w = 0, h = 0;
    float right() const { return x + w; }
    float top() const { return y + h; }
};

bool overlap(const Box& a, const Box& b) {
    return a.x + kSlack < b.right() && b.x + kSlack < a.right() && a.y + kSlack < b.top() && b.y + kSlack < a.top();
}

// The pieces of the board layer a player sees, sorted by what they are.
struct Board {
    std::vector<Box> frame, tiles, controls;
    bool hasCat = false;
    Box cat;
};

bool isOneOf(const std::string& s, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return s == n; });
}

Board boardOf(const json& dump) {
    Board board;
    const json& layer = dump["scene"]["children"].back();
    for (const json& node : layer["children"]) {
        if (!node.value("visible", true)) continue;
        const std::string type = node.value("type", "");
        const std::string name = node.value("name", "");
        const std::string frame = node.value("frame", "");
        const json& s = node["screenBox"];
        const Box box{name.empty() ? frame : name, s[0], s[1], s[2], s[3]};
        if (isOneOf(name, {"ttop", "tbot", "tlef", "trig", "tie1", "tie2", "tie3", "tie4", "tbas"}))
            board.frame.push_back(box);
        else if (type.rfind("Cell", 0) == 0)
            board.tiles.push_back(box);
        else if (type == "ButtonX" || isOneOf(frame, {"star.png", "border.png"}))
            board.controls.push_back(box);
        else if (name == "meo") {
            board.hasCat = true;
            board.cat = box;
        }
    }
    return board;
}

// The part of the cat's picture as it stands in the window.
Box partOf(const Box& cat, const board::PictureFraction& part, const char* what) {
    return {what, cat.x + part.left * cat.w, cat.y + part.bottom * cat.h, (part.right - part.left) * cat.w,
            (part.top - part.bottom) * cat.h};
}

// Level 0 of a test's own Arcade maps: n x n candies, the boy top left and the girl bottom left.
std::string squareMap(int n) {
    std::ostringstream map;
    for (int row = 0; row < n; ++row) {
        for (int col = 0; col < n; ++col) map << (col ? "\t" : "") << (col == 0 && (row == 0 || row == n - 1) ? 1 : 0);
        map << "\n";
    }
    return map.str();
}

json openBoard(int n, WindowSize size) {
    const std::string shape = std::to_string(size.width) + "x" + std::to_string(size.height);
    const auto dir = e2e::freshFolder() / (std::to_string(n) + "-" + shape);
    std::filesystem::create_directories(dir / "data");
    std::filesystem::create_directories(dir / "overlay/Maps/arcade");
    std::ofstream(dir / "overlay/Maps/arcade/0.txt") << squareMap(n);
    std::ofstream(dir / "data" / e2e::kRecordFile, std::ios::binary) << e2e::Record{}.text();
    const e2e::GameRun run = e2e::runHeadless(
        dir, "wait 5\ndump board.json\n",
        {"--size", shape, "--clock", std::to_string(e2e::kEpoch), "--no-render", "--assets",
         (dir / "overlay").string(), "--assets", SUGARTRAIL_BUILT_ASSETS, "--open", "arcade:0"});
    EXPECT_EQ(run.status, 0) << shape << ": " << run.errors;
    return e2e::readJson(dir / "board.json");
}

std::string described(const Box& b) {
    std::ostringstream out;
    out << b.what << " at (" << b.x << ", " << b.y << ") " << b.w << " x " << b.h;
    return out.str();
}

void expectInside(const Box& b, WindowSize size, float margin, const std::string& at) {
    EXPECT_TRUE(b.x >= margin - kSlack && b.y >= margin - kSlack && b.right() <= float(size.width) - margin + kSlack &&
                b.top() <= float(size.height) - margin + kSlack)
        << at << ": " << described(b) << " is not inside the window, " << margin << " px from its edges";
}

class BoardFit : public testing::TestWithParam<int> {};

TEST_P(BoardFit, OnEveryWindowShape) {
    const int n = GetParam();
    for (const WindowSize size : kSizes) {
        const std::string at = std::to_string(n) + " x " + std::to_string(n) + " at " + std::to_string(size.width) +
                               " x " + std::to_string(size.height);
        const Board board = boardOf(openBoard(n, size));
        ASSERT_EQ(board.tiles.size(), std::size_t(n * n)) << at;
        ASSERT_EQ(board.frame.size(), 9u) << at;
        ASSERT_EQ(board.controls.size(), 9u) << at << ": six buttons, the sound toggle, the star and its border";

        const float shortSide = float(std::min(size.width, size.height));
        const float margin = kMarginShare * shortSide;
        for (const Box& piece : board.frame) expectInside(piece, size, 0, at);
        for (const Box& tile : board.tiles) expectInside(tile, size, 0, at);
        for (const Box& control : board.controls) {
            expectInside(control, size, margin, at);
            for (const Box& tile : board.tiles)
                EXPECT_FALSE(overlap(control, tile)) << at << ": " << described(control) << " lies over a tile";
        }

        if (board.hasCat) {
            // It stands partly beyond the window's right edge on purpose, its face on the window.
            expectInside(partOf(board.cat, board::kCatFace, "the cat's face"), size, margin, at);
            const Box figure = partOf(board.cat, board::kCatFigure, "the cat");
            for (const std::vector<Box>* pieces : {&board.frame, &board.controls})
                for (const Box& piece : *pieces)
                    EXPECT_FALSE(overlap(figure, piece)) << at << ": the cat stands over " << described(piece);
        }

        const bool phone = size.height > size.width || size.width >= 2 * size.height;
        const float finger = (phone ? kPhoneFingerShare : kTabletFingerShare) * shortSide;
        EXPECT_GE(board.tiles.front().w, finger - kSlack) << at << ": tiles smaller than a finger";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBoardSize, BoardFit, testing::Range(3, 10),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "x" + std::to_string(info.param);
                         });

}  // namespace
