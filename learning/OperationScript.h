#pragma once
// The sequencer behind the spoken examples: parts played one after another, each pulsing
// its nodes while its sound plays. A part begins when the one before has finished both
// its pulse with a short pause (1.3 s) and its sound, so a long word is never cut off.
// The script stops after its last part, or earlier when its owner stops it. Every
// example begins with the same three parts: its first number, its sign and its second
// number; the concrete scripts add what follows.
//
// Lifetime: create() hands the caller one reference that the script itself gives up in
// stop(); pending end-of-part call-backs keep the script alive until they have run or
// were discarded with their node's actions. A script runs once.

#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {
class Action;
class Node;
}  // namespace engine

class OnScriptStopHandler;

class OperationScript : public engine::Object {
 public:
  ~OperationScript() override;

  virtual OnScriptStopHandler* getOnScriptStopHandler();
  // Takes over the reference the caller holds from the handler's factory; the script
  // keeps the handler for its whole life.
  virtual void setOnScriptStopHandler(OnScriptStopHandler* handler);

  void run();  // starts the first part; nothing once the script has run
  // Ends the script: the part's sound is cut, pulses already started finish on their own,
  // the stop handler is called and the script gives up its own reference. Only the first
  // call does anything. A script stopped before it ran is only let go: it never spoke.
  void stop();
  bool isRunning() const { return running; }

  void addFirst(engine::Node* node);
  void addFirst(engine::Node* node, engine::Node* node2);
  void addOperator(engine::Node* node);
  void addOperator(engine::Node* node, engine::Node* node2);
  void addSecond(engine::Node* node);
  void addSecond(engine::Node* node, engine::Node* node2);

  void setFirstItemsSound(int number);
  void setSecondItemsSound(int number);
  void setOperatorSound(const std::string& path);

  // "numbers/number_" + number + ".mp3".
  static std::string getSoundNameFromNumber(int number);
  // The slow, large pulse of a part: a scale by 1.25 over 0.6 s and back, 1.2 s in all.
  static engine::Action* getAnimation();

 protected:
  struct Part {
    std::vector<engine::Node*> nodes;  // weak: the slide owns them and stops the script before it is rebuilt
    std::string sound;
  };
  // The parts every example begins with; a script's own parts follow from kOpeningParts.
  enum OpeningPart : size_t { kFirst, kOperator, kSecond, kOpeningParts };

  // The factories of the concrete scripts: autoreleased and retained once more, so the
  // caller owns the reference that stop() gives up.
  template <class T>
  static T* createRetained() {
    T* script = engine::makeAutoreleased<T>();
    if (script) script->retain();
    return script;
  }

  bool initWithParts(size_t count);
  void addNode(size_t part, engine::Node* node);
  void setSound(size_t part, const std::string& sound);

 private:
  void doScript(const std::vector<engine::Node*>& nodes, const std::string& sound);
  void progressReporting();  // end of a part: the next part, or the end

  OnScriptStopHandler* onScriptStopHandler = nullptr;  // owned reference, or null
  bool running = false;
  bool stopped = false;  // stop() has run: the script's own reference is gone
  unsigned step = 0;  // parts finished since run
  unsigned soundId = 0;
  std::vector<Part> parts;
};
