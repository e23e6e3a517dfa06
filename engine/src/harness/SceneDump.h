#pragma once
// The harness dump: the running scene and the player record as one JSON object,
// {"frame": N, "size": [W, H], "database": {...}, "scene": NODE}, and
// "above": NODE when something is shown above every scene (the house ads), and
// "messageBoxes": [BOX] while a message box is up: the one on top, its panel's
// "screenBox" and its title and text as Label nodes in "children".
#include <cstdint>
#include <string>

#include "engine/Types.h"

namespace engine {

class Node;

// `databaseJson` is an object already in JSON; empty means "{}". A null scene dumps as null.
// `above` is the Director's top node; left out when null or empty.
// `messageBoxesJson` is a JSON list; left out when empty.
std::string dumpSceneJson(uint64_t frame, Size size, const std::string& databaseJson, const Node* scene,
                          const Node* above = nullptr, const std::string& messageBoxesJson = "");

// The dump of the game the Director runs now: its frame count, window size,
// running scene and top node, with the player record's JSON.
std::string dumpRunningGame(const std::string& databaseJson);

}  // namespace engine
