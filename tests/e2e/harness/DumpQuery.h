#pragma once
// Looking things up in a harness dump (`dump FILE`): the running scene as a
// tree of nodes, each with its type, name, picture ("frame"), box and
// screenBox (in window pixels, through every parent: where a finger meets it)
// and children. Every end-to-end test reads dumps through these.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

// Every node of the subtree, depth first, itself first.
std::vector<const nlohmann::json*> allNodes(const nlohmann::json& tree);

// The first node of the subtree (depth first, itself included) with that name; null when none.
const nlohmann::json* findNode(const nlohmann::json& tree, const std::string& name);
// The same by class ("StartScreen", "ButtonX", ...), for screens added without a name.
const nlohmann::json* findNodeOfType(const nlohmann::json& tree, const std::string& type);
// The same by the picture it shows ("add.png").
const nlohmann::json* findNodeShowing(const nlohmann::json& tree, const std::string& frame);
// Every node of the subtree showing that picture, depth first.
std::vector<const nlohmann::json*> nodesShowing(const nlohmann::json& tree, const std::string& frame);

// The named node of the subtree; throws when there is none, so a test fails
// with the name it looked for instead of reading a null node.
const nlohmann::json& nodeNamed(const nlohmann::json& tree, const std::string& name);

// The running scene's screen (its first child); throws when the scene is empty.
const nlohmann::json& runningScreen(const nlohmann::json& dump);
// The screen or overlay of that class among the running scene's own children
// (the result sign, the pause overlay over a level); null when not shown.
const nlohmann::json* shownOfType(const nlohmann::json& dump, const std::string& type);

// "X Y" of the centre of a node's screen box, as a script's tap, down or move takes it.
std::string centreOf(const nlohmann::json& node);

}  // namespace e2e
