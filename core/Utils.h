#pragma once
// Helpers every screen and game shares: speaking a sound in the current language, running
// an action, random praise and encouragement, and the kinds of counting pictures.

#include <sstream>
#include <string>
#include <vector>

namespace engine {
class Action;
class Node;
}  // namespace engine

// One kind of counting picture in all its colour variants (relative picture paths, never empty).
struct tagElement {
  std::vector<std::string> images;
};

class Utils {
 public:
  // Plays name (a sound path under the language's sound folder) on the single sound
  // channel, cutting off whatever played, also when the file is missing (then nothing
  // plays). With sound off nothing is started or stopped. The id is always 0: only one
  // sound ever plays.
  static unsigned playSound(const std::string& name);
  static void stopSound(unsigned id);  // stops whatever plays; id is not needed
  // Switches the sound setting; off, the playing sound stops at once (on replays nothing).
  // Posts kSoundSwitched (with no object) so buttons showing the setting follow it.
  static void switchSound();
  static constexpr const char* kSoundSwitched = "sound switched";
  static void playAction(engine::Node* node, engine::Action* action);

  // Also posts kRightAnswerPraised (with no object), so the game host can let the praise
  // be heard whole before the next task speaks.
  static void playRandomCorrectPhrase();
  static constexpr const char* kRightAnswerPraised = "right answer praised";
  // Also posts kWrongAnswerEncouraged (with no object), with sound on or off, so the game
  // on screen can show the child a wrong answer that nobody hears. While the phrase of
  // the wrong answer before is still heard, no other starts (the draw still happens).
  static void playRandomWrongPhrase();
  static constexpr const char* kWrongAnswerEncouraged = "wrong answer encouraged";
  // True while that encouragement is still heard: nothing has cut or followed it.
  static bool isWrongAnswerBeingEncouraged();

  // One of the eleven kinds, drawn from the shared generator.
  static tagElement getRandomElement();

  // The strings up to a terminating null pointer; first null gives an empty list.
  static std::vector<std::string> createVectorWithObjects(const char* first, ...);

  Utils() = delete;
};

namespace vela {

// The decimal text of a value, as a stream writes it ("7", "-3").
template <class T>
std::string to_string(T value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace vela
