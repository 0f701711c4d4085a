/*
 * Files the nodes and sounds of a spoken sum under five part indexes, which the base script holds.
 * The add methods can be called again to give a part more nodes, and the two-node forms do just
 * that. The number setters turn the number into a recording name first, while setOperatorSound
 * takes its path as it is.
 */
#include "learning/AdditionScript.h"

AdditionScript* AdditionScript::create() { return createRetained<AdditionScript>(); }

bool AdditionScript::init() {
  if (!initWithParts(kPartCount)) return false;
  // The equals sign sounds the same in every example, so it is set once here; the other four parts
  // stay without a sound until their setters are called.
  setSound(kEqual, "signs/equal.mp3");
  return true;
}

void AdditionScript::addFirst(engine::Node* node) { addNode(kFirst, node); }
void AdditionScript::addFirst(engine::Node* node, engine::Node* node2) { addFirst(node), addFirst(node2); }
void AdditionScript::addOperator(engine::Node* node) { addNode(kOperator, node); }
void AdditionScript::addOperator(engine::Node* node, engine::Node* node2) { addOperator(node), addOperator(node2); }
void AdditionScript::addSecond(engine::Node* node) { addNode(kSecond, node); }
void AdditionScript::addSecond(engine::Node* node, engine::Node* node2) { addSecond(node), addSecond(node2); }
void AdditionScript::addEqual(engine::Node* node) { addNode(kEqual, node); }
void AdditionScript::addEqual(engine::Node* node, engine::Node* node2) { addEqual(node), addEqual(node2); }
void AdditionScript::addSum(engine::Node* node) { addNode(kSum, node); }
void AdditionScript::addSum(engine::Node* node, engine::Node* node2) { addSum(node), addSum(node2); }

void AdditionScript::setFirstItemsSound(int number) { setSound(kFirst, getSoundNameFromNumber(number)); }
void AdditionScript::setSecondItemsSound(int number) { setSound(kSecond, getSoundNameFromNumber(number)); }
void AdditionScript::setSumItemsSound(int number) { setSound(kSum, getSoundNameFromNumber(number)); }
void AdditionScript::setOperatorSound(const std::string& path) { setSound(kOperator, path); }
