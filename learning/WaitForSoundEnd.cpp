/*
 * Waits until the audio channel is silent; done then stays set, so a sound begun later does not
 * resume the wait before start clears it.
 */
#include "learning/WaitForSoundEnd.h"

#include "engine/Audio.h"

WaitForSoundEnd* WaitForSoundEnd::create() { return engine::makeAutoreleased<WaitForSoundEnd>(); }

void WaitForSoundEnd::start(engine::Node* target) {
  engine::Action::start(target);
  done = false;
}

float WaitForSoundEnd::step(float dt) {
  if (!done && !engine::Audio::channel().isPlaying()) done = true;
  return done ? dt : 0;
}

engine::Action* WaitForSoundEnd::clone() const { return create(); }
