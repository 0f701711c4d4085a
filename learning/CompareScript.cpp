/*
 * Files the nodes and sounds of a spoken comparison under three part indexes, which the base
 * script holds, with number setters that look up the recording's name first.
 */
#include "learning/CompareScript.h"

CompareScript* CompareScript::create() { return createRetained<CompareScript>(); }

// No sound is set here, since the middle words depend on the example; the caller has to choose
// them through setOperatorSound.
bool CompareScript::init() { return initWithParts(kPartCount); }

void CompareScript::addFirst(engine::Node* node) { addNode(kFirst, node); }
void CompareScript::addFirst(engine::Node* node, engine::Node* node2) { addFirst(node), addFirst(node2); }
void CompareScript::addOperator(engine::Node* node) { addNode(kOperator, node); }
void CompareScript::addOperator(engine::Node* node, engine::Node* node2) { addOperator(node), addOperator(node2); }
void CompareScript::addSecond(engine::Node* node) { addNode(kSecond, node); }
void CompareScript::addSecond(engine::Node* node, engine::Node* node2) { addSecond(node), addSecond(node2); }

void CompareScript::setFirstItemsSound(int number) { setSound(kFirst, getSoundNameFromNumber(number)); }
void CompareScript::setSecondItemsSound(int number) { setSound(kSecond, getSoundNameFromNumber(number)); }
void CompareScript::setOperatorSound(const std::string& path) { setSound(kOperator, path); }
