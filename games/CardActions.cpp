/*
 * Builds ready-made actions that a game runs on a card.
 */
#include "games/CardActions.h"

#include "engine/Actions.h"

namespace CardActions {

engine::Action* pulseThreeTimes() {
  engine::ScaleBy* grow = engine::ScaleBy::create(0.15f, 1.2f);
  // The reverse undoes the growth, so the card ends at its starting scale.
  return engine::Repeat::create(engine::Sequence::create({grow, grow->reverse()}), 3);
}

engine::Action* wiggle() {
  engine::Action* once = engine::Sequence::create({engine::RotateTo::create(0.05f, 15),
                                                   engine::RotateTo::create(0.05f, -15),
                                                   engine::RotateTo::create(0.05f, 0)});
  // The angles are absolute, so the card ends upright.
  return engine::Repeat::create(once, 6);
}

}  // namespace CardActions
