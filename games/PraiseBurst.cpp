/*
 * Plays a short burst: small stars fly outwards in a ring while a big one pops up over them,
 * wiggles and fades. init builds the sprites and starts their actions, which run side by side on
 * times that are shares of kSeconds. A last action on the node removes it when the time is up.
 */
#include "games/PraiseBurst.h"

#include <cmath>

#include "engine/Actions.h"
#include "engine/Sprite.h"

namespace {

// A picture 50 wide asked to be 100 gets scale 2; one without width gets 1 instead of a division
// by zero.
float scaleFor(engine::Sprite* sprite, float size) {
  const float width = sprite->contentSize().width;
  return width > 0 ? size / width : 1;
}

}  // namespace

PraiseBurst* PraiseBurst::create(float bigSize, float starSize, float reach) {
  return engine::makeAutoreleased<PraiseBurst>(bigSize, starSize, reach);
}

bool PraiseBurst::init(float bigSize, float starSize, float reach) {
  if (!engine::Node::init()) return false;
  const float kPi = 3.14159265f;
  for (int i = 0; i < kStars; ++i) {
    engine::Sprite* star = engine::Sprite::create(kStarPicture);
    // Every other star a little smaller and nearer, so the burst does not look stamped.
    star->setScale(scaleFor(star, (i % 2 ? 0.7f : 1.0f) * starSize));
    // The quarter step turns the ring slightly, so no star starts out exactly level to the right.
    const float angle = 2 * kPi * (i + 0.25f) / kStars;
    const float distance = (i % 2 ? 0.75f : 1.0f) * reach;
    const float flight = 0.7f * kSeconds;
    star->runAction(engine::MoveBy::create(flight, {distance * std::cos(angle), distance * std::sin(angle)}));
    star->runAction(engine::RotateBy::create(flight, i % 2 ? -160 : 160));
    // The fade runs from 0.4 to 0.7 of the time and ends together with the flight.
    star->runAction(engine::Sequence::create({engine::Delay::create(0.4f * kSeconds), engine::FadeOut::create(0.3f * kSeconds)}));
    addChild(star);
  }
  // The big star pops up over the stars, gives a happy wiggle and fades as they have gone.
  engine::Sprite* big = engine::Sprite::create(kBigStarPicture);
  const float full = scaleFor(big, bigSize);
  big->setScale(0.2f * full);
  big->runAction(engine::Sequence::create({engine::ScaleTo::create(0.18f * kSeconds, 1.15f * full),
                                           engine::ScaleTo::create(0.12f * kSeconds, full)}));
  // The turns of 10, -20 and 10 add up to zero, so the star is upright again at 0.7, before its
  // fade starts at 0.75.
  big->runAction(engine::Sequence::create({engine::Delay::create(0.3f * kSeconds), engine::RotateBy::create(0.1f * kSeconds, 10),
                                           engine::RotateBy::create(0.2f * kSeconds, -20),
                                           engine::RotateBy::create(0.1f * kSeconds, 10)}));
  big->runAction(engine::Sequence::create({engine::Delay::create(0.75f * kSeconds), engine::FadeOut::create(0.25f * kSeconds)}));
  addChild(big);
  runAction(engine::Sequence::create({engine::Delay::create(kSeconds), engine::CallBack::create([this] {
                                        // Our own action is calling: stay alive until the frame is over.
                                        retain();
                                        autorelease();
                                        removeFromParent();
                                      })}));
  return true;
}
