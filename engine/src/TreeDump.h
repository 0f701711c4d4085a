#pragma once
// The node tree as JSON, for tests and the headless player's "tree" step.

#include <string>

#include "engine/Geometry.h"

namespace engine {

class Node;

// {"visibleSize": [w, h], "root": NODE}; "root" is null without a scene.
std::string treeToJson(const Node* root, Size visibleSize);

}  // namespace engine
