#pragma once
// Something a node does over time. A node runs an action until it is done or stopped.
// Each step returns the part of the time it did not use, so sequences never drift.

#include "engine/Object.h"

namespace engine {

class Node;

class Action : public Object {
 public:
  virtual void start(Node* target);  // called when the node begins running it
  virtual float step(float dt) = 0;  // advances; returns the unused time once done
  virtual bool isDone() const = 0;
  virtual void stop();
  virtual Action* clone() const = 0;  // a fresh, unstarted, autoreleased copy
  virtual Action* reverse() const;    // the opposite of a relative action; null otherwise
  virtual float duration() const = 0; // seconds; a negative value runs forever

  Node* target() const { return target_; }
  void setTag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }

 protected:
  Node* target_ = nullptr;  // weak: the node owns its actions

 private:
  friend class Node;
  int tag_ = -1;
  unsigned long joinedFrame_ = 0;  // the frame during which a node began running it
};

// An action of fixed duration that maps its progress 0..1 onto the target.
class TimedAction : public Action {
 public:
  bool init(float seconds);
  void start(Node* target) override;
  float step(float dt) override;
  bool isDone() const override;
  float duration() const override { return seconds_; }
  float elapsed() const { return elapsed_; }
  // Applies progress 0..1; easing calls it with a reshaped progress.
  virtual void update(float progress) = 0;

 private:
  float seconds_ = 0;
  float elapsed_ = 0;
  bool started_ = false;
};

}  // namespace engine
