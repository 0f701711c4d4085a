/*
 * Builds the stars at the node's own origin, starts flight, spin and fade on each at once, and
 * lets one more action on the node remove it as the flight ends. The timing hangs on kSeconds
 * alone, which keeps these parts in step.
 */
#include "games/PraiseBurst.h"

#include <cmath>

#include "engine/Actions.h"
#include "engine/Sprite.h"

PraiseBurst* PraiseBurst::create(float starSize, float reach) {
  return engine::makeAutoreleased<PraiseBurst>(starSize, reach);
}

bool PraiseBurst::init(float starSize, float reach) {
  if (!engine::Node::init()) return false;
  const float kPi = 3.14159265f;
  for (int i = 0; i < kStars; ++i) {
    engine::Sprite* star = engine::Sprite::create("games/star.png");
    const float width = star->contentSize().width;
    // Every other star a little smaller and nearer, so the burst does not look stamped.
    const float size = (i % 2 ? 0.7f : 1.0f) * starSize;
    // A picture 200 wide with starSize 40 gets scale 0.2, or 0.14 for the smaller stars; the check
    // avoids a division by zero.
    star->setScale(width > 0 ? size / width : 1);
    // The stars stand 45 degrees apart, the first at 11.25 degrees; the added quarter step keeps
    // them off the axes.
    const float angle = 2 * kPi * (i + 0.25f) / kStars;
    const float distance = (i % 2 ? 0.75f : 1.0f) * reach;
    star->runAction(engine::MoveBy::create(kSeconds, {distance * std::cos(angle), distance * std::sin(angle)}));
    star->runAction(engine::RotateBy::create(kSeconds, i % 2 ? -120 : 120));
    star->runAction(engine::Sequence::create({engine::Delay::create(0.5f * kSeconds), engine::FadeOut::create(0.5f * kSeconds)}));
    addChild(star);
  }
  runAction(engine::Sequence::create({engine::Delay::create(kSeconds), engine::CallBack::create([this] {
                                        // Our own action is calling: stay alive until the frame is over.
                                        retain();
                                        autorelease();
                                        removeFromParent();
                                      })}));
  return true;
}
