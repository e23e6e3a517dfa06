/*
 * Turns the running game into one JSON text. dumpRunningGame collects the state from the Director
 * and the message box, dumpSceneJson sets it under one object, and dumpNodeJson writes a node and
 * calls itself for the children. Lists are joined by hand as strings, so values that are already
 * JSON go in through fieldJson and plain ones through field.
 */
#include "harness/SceneDump.h"

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/EventLog.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Runner.h"
#include "MessageBox.h"

namespace engine {
namespace {

std::string number(float value) { return DumpWriter::number(value); }

std::string numberList(std::initializer_list<float> values) {
    std::string out = "[";
    for (float v : values) {
        // The opening bracket alone has size 1, so a comma is put in only once a value stands
        // before it.
        if (out.size() > 1) out += ", ";
        out += number(v);
    }
    return out + "]";
}

}  // namespace

namespace {

// The message box on top as the player sees it, laid out for the window the
// way it is drawn; empty when none is up.
std::string messageBoxJson(Size window) {
    MessageBox& boxes = MessageBox::getInstance();
    const std::optional<MessageBox::Shown> shown = boxes.shown(window);
    // The empty string makes dumpSceneJson leave out "messageBoxes" altogether.
    if (!shown) return "";
    DumpWriter out;
    out.field("type", "MessageBox");
    out.field("title", boxes.currentTitle());
    out.field("text", boxes.currentText());
    const Rect& panel = shown->panel;
    out.fieldJson("screenBox", numberList({panel.origin.x, panel.origin.y, panel.size.width, panel.size.height}));
    std::string children = "[";
    for (const Label* line : {shown->title, shown->text}) {
        // Either label may be null; skipping it before the comma test keeps the list well formed.
        if (!line) continue;
        if (children.size() > 1) children += ", ";
        children += dumpNodeJson(*line);
    }
    out.fieldJson("children", children + "]");
    return "[" + out.str() + "]";
}

}  // namespace

std::string dumpNodeJson(const Node& node) {
    DumpWriter out;
    out.field("type", node.typeName());
    out.field("name", node.getName());
    out.field("z", node.getLocalZOrder());
    out.fieldJson("x", number(node.getPositionX()));
    out.fieldJson("y", number(node.getPositionY()));
    out.fieldJson("scaleX", number(node.getScaleX()));
    out.fieldJson("scaleY", number(node.getScaleY()));
    out.fieldJson("rotation", number(node.getRotation()));
    out.field("opacity", int(node.getOpacity()));
    out.field("visible", node.isVisible());
    out.field("paused", node.isPaused());
    const Rect box = node.getBoundingBox();
    out.fieldJson("box", numberList({box.origin.x, box.origin.y, box.size.width, box.size.height}));
    // The same box in window pixels, through every parent: what a finger or an eye meets.
    const Size content = node.getContentSize();
    // Starts from the content rectangle at 0,0 in the node's own space, because the world
    // transform already carries the node's position, scale and rotation.
    const Rect onScreen = node.nodeToWorldTransform().applyToRect(Rect(0, 0, content.width, content.height));
    out.fieldJson("screenBox",
                  numberList({onScreen.origin.x, onScreen.origin.y, onScreen.size.width, onScreen.size.height}));
    out.field("actions", int(node.getNumberOfRunningActions()));
    // The node adds its own fields to the same object here, ahead of "children".
    node.dumpFields(out);

    std::string children = "[";
    for (const Node* child : node.getChildren()) {
        if (children.size() > 1) children += ", ";
        children += dumpNodeJson(*child);
    }
    out.fieldJson("children", children + "]");
    return out.str();
}

std::string dumpSceneJson(uint64_t frame, Size size, const std::string& databaseJson, const Node* scene,
                          const Node* above, const std::string& messageBoxesJson) {
    DumpWriter out;
    out.fieldJson("frame", std::to_string(frame));
    out.fieldJson("size", numberList({size.width, size.height}));
    // The text goes in as it comes, so a databaseJson that is not valid JSON spoils the whole
    // dump.
    out.fieldJson("database", databaseJson.empty() ? "{}" : databaseJson);
    out.fieldJson("scene", scene ? dumpNodeJson(*scene) : "null");
    // A top node without children counts as nothing shown, and the key is left out.
    if (above && above->getChildrenCount() > 0) out.fieldJson("above", dumpNodeJson(*above));
    if (!messageBoxesJson.empty()) out.fieldJson("messageBoxes", messageBoxesJson);
    return out.str();
}

std::string dumpRunningGame(const std::string& databaseJson) {
    Director& director = Director::getInstance();
    // The box is laid out for the same window size the dump reports, so its "screenBox" can be
    // compared with those of the nodes.
    return dumpSceneJson(director.frameCount(), director.getWindowSize(), databaseJson, director.getRunningScene(),
                         director.getTopNode(), messageBoxJson(director.getWindowSize()));
}

}  // namespace engine
