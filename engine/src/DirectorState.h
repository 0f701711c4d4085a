#pragma once
// The director's state, shared by the frame loop and the input dispatch.

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Input.h"
#include "engine/Object.h"

namespace engine {

struct DirectorState {
  Size screen{1280, 720};  // device pixels
  bool hasDesign = false;
  Size design;
  float narrowestAspect = 0;  // width / height below which the design is letterboxed
  std::string windowTitle;    // empty: the launch description's
  Scene* running = nullptr;  // retained
  Scene* pending = nullptr;  // retained; becomes the running scene at the end of the frame
  double frameInterval = 1.0 / 60.0;
  bool statistics = false;
  bool stopped = false;
  bool ended = false;
  double elapsed = 0;
  unsigned long frame = 0;  // frames advanced since launch; input before a frame belongs to the one before
  bool dirty = true;
  bool aLayerLeft = false;  // a screen, a game or a slide layer left the running scene this frame

  // The one finger that is down, and the nodes that claimed it (kept alive while it is).
  bool touchDown = false;
  Touch touch;
  std::vector<RefPtr<Node>> claimers;
};

DirectorState& directorState();

// Every node of the tree under root, parents before children, in drawing order.
void collectNodes(Node* root, std::vector<RefPtr<Node>>& out, bool visibleOnly);

// True while a slide is bringing in a new scene.
bool sceneIsSliding();

}  // namespace engine
