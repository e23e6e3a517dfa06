#pragma once
// A level of our own played by script through the game binary: the level files
// are laid into the player's folder under the mode's map folder (where the game
// looks first), the level is opened with --open on a 1280 x 720 screen unless
// another size is asked for, and the end dump and the event log are read back.
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "HarnessDriver.h"

namespace e2e {

struct Played {
    GameRun run;
    nlohmann::json dump;
    std::vector<nlohmann::json> events;
    const nlohmann::json& game() const { return *findNode(dump["scene"], "gaming"); }
    int sounds(const std::string& file) const {
        int n = 0;
        for (const nlohmann::json& e : events) n += e["event"] == "sound" && e["file"] == file;
        return n;
    }
    // Another dump the script wrote.
    nlohmann::json dumpFile(const std::string& name) const { return readJson(run.dir / name); }
};

struct BoardRun {
    std::string mode;                 // "arcade", "time", "dark" or "trap"
    std::vector<std::string> levels;  // the text of level 0, 1, ...
    const char* record = nullptr;     // the player's record, or a first run
    std::string size = "1280x720";
};

// Opens level `level`, waits five frames, runs `moves`, waits 1.5 s and dumps "end.json".
inline Played playLevel(const BoardRun& board, int level, const std::string& moves) {
    const auto dir = freshFolder();
    const auto maps = dir / "data/Maps" / board.mode;
    std::filesystem::create_directories(maps);
    if (board.record) std::ofstream(dir / "data/database.txt") << board.record;
    for (std::size_t i = 0; i < board.levels.size(); ++i)
        std::ofstream(maps / (std::to_string(i) + ".txt")) << board.levels[i];
    Played p;
    p.run = runHeadless(dir, "wait 5\n" + moves + "wait 1.5s\ndump end.json\n",
                        {"--size", board.size, "--seed", "3", "--log", "events.jsonl", "--open",
                         board.mode + ":" + std::to_string(level)});
    if (p.run.status == 0) p.dump = readJson(dir / "end.json");
    p.events = readJsonLines(dir / "events.jsonl");
    return p;
}

// The buttons of a level on screen: the column (or, upright, the row) and the
// sound toggle on the frame.
enum class BoardButton { Undo, Reset, Redo, Hint, Menu, Pause, Sound };

// "X Y" of the centre of the button in a dump of a level on screen, where a
// script taps it; throws when the dump shows no such button.
inline std::string boardButtonIn(const nlohmann::json& dump, BoardButton button) {
    const nlohmann::json* game = findNode(dump["scene"], "gaming");
    if (!game) throw std::runtime_error("no level on screen in the dump");
    if (button == BoardButton::Sound) return centreOf(nodeNamed(*game, "sound"));
    // The column's buttons are told apart by their pictures, whatever state they show.
    static const char* const kPictures[] = {"Undo_", "Reset_", "Redo_", "Hint_", "Menu_", "freeze"};
    const std::string picture = kPictures[int(button)];
    for (const nlohmann::json& child : (*game)["children"])
        if (child.value("type", "") == "ButtonX" && child.value("frame", "").rfind(picture, 0) == 0)
            return centreOf(child);
    throw std::runtime_error("no button showing " + picture + "* in the dump");
}

// The same for level `level` of this board, from a dump of the level as it
// opens, made once per board, level and window size and kept for the test
// program's other tests: the buttons stand where the game lays them out.
inline std::string boardButton(const BoardRun& board, BoardButton button, int level = 0) {
    static std::map<std::string, nlohmann::json> opened;
    const std::string key = board.mode + "|" + board.size + "|" + std::to_string(level) + "|" +
                            (std::size_t(level) < board.levels.size() ? board.levels[level] : "");
    auto found = opened.find(key);
    if (found == opened.end()) {
        const auto dir = freshFolder("buttons");
        std::filesystem::create_directories(dir / "data/Maps" / board.mode);
        if (board.record) std::ofstream(dir / "data/database.txt") << board.record;
        for (std::size_t i = 0; i < board.levels.size(); ++i)
            std::ofstream(dir / "data/Maps" / board.mode / (std::to_string(i) + ".txt")) << board.levels[i];
        const GameRun run = runHeadless(dir, "wait 5\ndump buttons.json\n",
                                        {"--size", board.size, "--no-render", "--open",
                                         board.mode + ":" + std::to_string(level)});
        if (run.status != 0) throw std::runtime_error("the level did not open to find its buttons: " + run.errors);
        found = opened.emplace(key, readJson(dir / "buttons.json")).first;
    }
    return boardButtonIn(found->second, button);
}

// Sprites of the layer showing frames whose name starts with the prefix.
inline std::vector<const nlohmann::json*> spritesShowing(const nlohmann::json& layer, const std::string& prefix) {
    std::vector<const nlohmann::json*> found;
    for (const nlohmann::json& child : layer["children"])
        if (child.value("frame", "").rfind(prefix, 0) == 0) found.push_back(&child);
    return found;
}

// A player's record with full lives, 3 stars earned and 1 star of the second balance.
inline const char* const kRecordWithStars =
    "5\n0\n0\n12\n1\n0\n126\n3\n1\n0\n0\n12\n1\n0\n126\n1\n100\n1\n100\n0";

}  // namespace e2e
