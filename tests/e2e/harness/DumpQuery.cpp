/*
 * One recursive walk lists a dump's object nodes, and the lookups by name, type or picture filter
 * that list in its order, while the screen lookups read only the scene's direct children. The
 * nodes handed back are pointers or references into the caller's JSON, so the dump must outlive
 * them and stay unmodified.
 */
#include "DumpQuery.h"

#include <sstream>
#include <stdexcept>

namespace e2e {
namespace {

using nlohmann::json;

void collect(const json& node, std::vector<const json*>& out) {
    // A null or other non-object value adds nothing, so a search that starts on one finds no node.
    if (!node.is_object()) return;
    out.push_back(&node);
    if (const auto children = node.find("children"); children != node.end())
        for (const json& child : *children) collect(child, out);
}

const json* findWhere(const json& tree, const char* key, const std::string& value) {
    // A node without the key counts as holding an empty string, so an empty value matches the
    // first such node.
    for (const json* node : allNodes(tree))
        if (node->value(key, "") == value) return node;
    return nullptr;
}

}  // namespace

std::vector<const json*> allNodes(const json& tree) {
    std::vector<const json*> out;
    collect(tree, out);
    return out;
}

const json* findNode(const json& tree, const std::string& name) { return findWhere(tree, "name", name); }
const json* findNodeOfType(const json& tree, const std::string& type) { return findWhere(tree, "type", type); }
const json* findNodeShowing(const json& tree, const std::string& frame) { return findWhere(tree, "frame", frame); }

std::vector<const json*> nodesShowing(const json& tree, const std::string& frame) {
    std::vector<const json*> found;
    for (const json* node : allNodes(tree))
        if (node->value("frame", "") == frame) found.push_back(node);
    return found;
}

const json& nodeNamed(const json& tree, const std::string& name) {
    const json* found = findNode(tree, name);
    if (!found) throw std::runtime_error("no node named " + name + " in the dump");
    return *found;
}

const json& runningScreen(const json& dump) {
    const json& children = dump.at("scene").at("children");
    if (children.empty()) throw std::runtime_error("the running scene is empty");
    return children[0];
}

const json* shownOfType(const json& dump, const std::string& type) {
    for (const json& child : dump["scene"]["children"])
        if (child.value("type", "") == type) return &child;
    return nullptr;
}

std::string centreOf(const json& node) {
    const json& box = node.at("screenBox");
    std::ostringstream at;
    // The box holds left, bottom or top edge, width and height: [100, 40, 60, 25] gives "130
    // 52.5".
    at << box[0].get<double>() + box[2].get<double>() / 2 << " " << box[1].get<double>() + box[3].get<double>() / 2;
    return at.str();
}

}  // namespace e2e
