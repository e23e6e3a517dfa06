#pragma once
// The harness dump: the running scene and the player record as one JSON object,
// {"frame": N, "size": [W, H], "database": {...}, "scene": NODE}, and
// "above": NODE when something is shown above every scene (the house ads).
#include <cstdint>
#include <string>

#include "engine/Types.h"

namespace engine {

class Node;

// `databaseJson` is an object already in JSON; empty means "{}". A null scene dumps as null.
// `above` is the Director's top node; left out when null or empty.
std::string dumpSceneJson(uint64_t frame, Size size, const std::string& databaseJson, const Node* scene,
                          const Node* above = nullptr);

}  // namespace engine
