/*
 * Chains the parts of a spoken example: run starts part 0, doScript pulses that part's nodes and
 * plays its sound, and a call-back at the end of the last node's sequence enters
 * progressReporting, which starts the next part or stops the script. The parts must be sized with
 * initWithParts before nodes and sounds are added. The flags running and stopped decide whether a
 * late call-back or a repeated call still counts.
 */
#include "learning/OperationScript.h"

#include "core/Utils.h"
#include "engine/Actions.h"
#include "engine/Node.h"
#include "learning/OnScriptStopHandler.h"
#include "learning/WaitForSoundEnd.h"

namespace {

const float kPulseFactor = 1.25f;
const float kPulseHalfSeconds = 0.6f;
const float kPauseSeconds = 0.1f;

}  // namespace

OperationScript::~OperationScript() {
  if (onScriptStopHandler) onScriptStopHandler->release();
}

OnScriptStopHandler* OperationScript::getOnScriptStopHandler() { return onScriptStopHandler; }

void OperationScript::setOnScriptStopHandler(OnScriptStopHandler* handler) {
  // Storing the same handler again must not release it first, or the pointer could be left to a
  // destroyed object.
  if (handler == onScriptStopHandler) return;
  if (onScriptStopHandler) onScriptStopHandler->release();
  onScriptStopHandler = handler;
}

bool OperationScript::initWithParts(size_t count) {
  parts.assign(count, Part());
  return true;
}

void OperationScript::addNode(size_t part, engine::Node* node) {
  // A null node, or a part beyond the count given to initWithParts, is ignored.
  if (node && part < parts.size()) parts[part].nodes.push_back(node);
}

void OperationScript::setSound(size_t part, const std::string& sound) {
  if (part < parts.size()) parts[part].sound = sound;
}

void OperationScript::addFirst(engine::Node* node) { addNode(kFirst, node); }
void OperationScript::addFirst(engine::Node* node, engine::Node* node2) { addFirst(node), addFirst(node2); }
void OperationScript::addOperator(engine::Node* node) { addNode(kOperator, node); }
void OperationScript::addOperator(engine::Node* node, engine::Node* node2) { addOperator(node), addOperator(node2); }
void OperationScript::addSecond(engine::Node* node) { addNode(kSecond, node); }
void OperationScript::addSecond(engine::Node* node, engine::Node* node2) { addSecond(node), addSecond(node2); }

void OperationScript::setFirstItemsSound(int number) { setSound(kFirst, getSoundNameFromNumber(number)); }
void OperationScript::setSecondItemsSound(int number) { setSound(kSecond, getSoundNameFromNumber(number)); }
void OperationScript::setOperatorSound(const std::string& path) { setSound(kOperator, path); }

void OperationScript::run() {
  if (running || stopped || parts.empty()) return;
  running = true;
  doScript(parts[0].nodes, parts[0].sound);
}

void OperationScript::doScript(const std::vector<engine::Node*>& nodes, const std::string& sound) {
  if (!nodes.empty()) {
    // All nodes but the last only pulse; the last one also carries the end-of-part call-back, so a
    // part reports its end once however many nodes it has.
    for (size_t i = 0; i + 1 < nodes.size(); ++i) nodes[i]->runAction(getAnimation());
    engine::RefPtr<OperationScript> self(this);  // held until the call-back has run or was discarded
    nodes.back()->runAction(engine::Sequence::create(
        {getAnimation(), engine::Delay::create(kPauseSeconds), WaitForSoundEnd::create(),
         engine::CallBack::create([self] { self->progressReporting(); })}));
  }
  soundId = Utils::playSound(sound);
}

void OperationScript::progressReporting() {
  if (!running) return;  // left over from a run that was stopped
  // With 3 parts, the first end has k = 0 and starts part 1; the third has k = 2, and 2 + 1 == 3
  // stops the script.
  const unsigned k = step++;
  if (k + 1 < parts.size()) {
    // A copy: the part's list must not change under the pulses it starts.
    Part next = parts[k + 1];
    doScript(next.nodes, next.sound);
  } else if (k + 1 == parts.size()) {
    stop();
  }
}

void OperationScript::stop() {
  if (stopped) return;
  const bool spoke = running;
  // The state changes before the handler is called, so a stop from within it returns at once.
  stopped = true;
  running = false;
  step = 0;
  if (spoke) Utils::stopSound(soundId);
  engine::RefPtr<OperationScript> keepAlive(this);  // the handler may drop other references
  if (onScriptStopHandler) onScriptStopHandler->call();
  release();
}

std::string OperationScript::getSoundNameFromNumber(int number) {
  return "numbers/number_" + vela::to_string(number) + ".mp3";
}

engine::Action* OperationScript::getAnimation() {
  engine::ScaleBy* grow = engine::ScaleBy::create(kPulseHalfSeconds, kPulseFactor);
  return engine::Sequence::create({grow, grow->reverse()});
}
