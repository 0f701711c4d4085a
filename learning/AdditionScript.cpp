/*
 * Extends the opening parts of an operation's reading with two more, the equals sign and the
 * result.
 */
#include "learning/AdditionScript.h"

AdditionScript* AdditionScript::create() { return createRetained<AdditionScript>(); }

bool AdditionScript::init() {
  if (!initWithParts(kPartCount)) return false;
  // This word is the same in each example, so it is set once here, while the result's sound comes
  // through setSumItemsSound.
  setSound(kEqual, "signs/equal.mp3");
  return true;
}

void AdditionScript::addEqual(engine::Node* node) { addNode(kEqual, node); }
void AdditionScript::addEqual(engine::Node* node, engine::Node* node2) { addEqual(node), addEqual(node2); }
void AdditionScript::addSum(engine::Node* node) { addNode(kSum, node); }
void AdditionScript::addSum(engine::Node* node, engine::Node* node2) { addSum(node), addSum(node2); }

void AdditionScript::setSumItemsSound(int number) { setSound(kSum, getSoundNameFromNumber(number)); }
