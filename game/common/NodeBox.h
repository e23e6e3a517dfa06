#pragma once
// The width and the height a node takes on screen: its bounding box in its
// parent's coordinates, with its scale. Layout code of the board and the
// screens measures pictures and labels with these.
#include "engine/Node.h"

inline float boxWidth(const engine::Node* n) { return n->getBoundingBox().size.width; }
inline float boxHeight(const engine::Node* n) { return n->getBoundingBox().size.height; }
