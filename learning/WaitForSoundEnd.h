#pragma once
// An action that lasts until the sound channel falls silent: a spoken part of an example
// holds the next part back until its word has been heard to the end, however long the
// recording. It ends at once when nothing plays (sound off, no device, a cut sound).

#include "engine/Action.h"

class WaitForSoundEnd : public engine::Action {
 public:
  static WaitForSoundEnd* create();
  bool init() { return true; }

  void start(engine::Node* target) override;
  float step(float dt) override;  // passes the whole frame on once silent
  bool isDone() const override { return done; }
  engine::Action* clone() const override;
  float duration() const override { return -1; }  // unknown in advance

 private:
  bool done = false;
};
