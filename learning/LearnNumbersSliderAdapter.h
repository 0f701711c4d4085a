#pragma once
// The slides of the numbers section. Slide i shows the number i + 1 (the last, index 10,
// shows zero): on the left the digit and the raised fingers, which speak the number when
// tapped; on the right a scene with as many white things as the number says. A tap
// colours a thing in, and each thing coloured for the first time is counted aloud in the
// order of tapping. The zero slide has no things; its scene speaks zero.

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/RefVector.h"
#include "learning/SliderAdapter.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class Slider;

class LearnNumbersSliderAdapter : public SliderAdapter {
 public:
  // Tags of the nodes a slide is made of; thing k (from 1) has kFirstThingTag + k - 1.
  static constexpr int kBackgroundTag = 1;
  static constexpr int kDigitTag = 2;
  static constexpr int kFingersTag = 3;
  static constexpr int kFirstThingTag = 11;
  static constexpr int kZeroIndex = 10;

  explicit LearnNumbersSliderAdapter(Slider* shownOn);
  ~LearnNumbersSliderAdapter() override;

  void fill(LayerWithOnClickHandler* layer, int index) override;
  void loaded(SliderEventArgs* args) override;  // speaks one
  void selectionChanged(SliderSelectionChangedEventArgs* args) override;  // speaks the new slide's number
  // The scene, digit and fingers, and every thing both white and coloured.
  std::vector<std::string> picturesOf(int index) const override;
  static std::vector<std::string> picturesOfSlide(int index);

  // A picture fitted inside a box of wFrac x hFrac of the visible size and centred at
  // (xFrac, yFrac) of it; not added to anything.
  engine::Sprite* createSprite(const std::string& path, float wFrac, float hFrac, float xFrac, float yFrac, int tag);
  static float getMinScaleFactor(float a, float b);
  // Makes sprite tappable on layer: it pulses, shows picturePath and either speaks the
  // slide's number or, for a thing, counts it if it is new.
  void createListener(engine::Sprite* sprite, const std::string& picturePath, LayerWithOnClickHandler* layer,
                      int index, bool isElement);
  static void animationSprite(engine::Node* node);
  void createSpriteAnimals(LayerWithOnClickHandler* layer, int index);
  void countAnimals(int index);  // speaks the count index + 1

  // Where the things of the slide of number n (1..10) go, as fractions of the visible size.
  struct ThingPlace {
    float width, height;  // the box it is fitted into
    float x, y;           // its centre
  };
  static const std::vector<ThingPlace>& thingPlaces(int number);
  static std::string thingPicture(int number, int thing, bool coloured);

  // The places above are arranged for screens of 5:3 and wider.
  static constexpr float kNarrowestArrangedAspect = 5.0f / 3.0f;

 private:
  void onTapped(engine::Node* node, const std::string& picturePath, int index, bool isElement);
  void measureSqueeze();
  ThingPlace squeezed(const ThingPlace& place) const;

  engine::RefVector<engine::Node> countedElements;  // the things counted on the slide built last
  Slider* slider;  // not owned
  engine::Sprite* background = nullptr;  // the scene of the slide built last; a child of its layer
  engine::Size visibleSize;
  // On a screen narrower than 5:3 its arrangement is squeezed sideways towards the scene's
  // left edge: each side by its own factor, which keeps the nearer navigation button's
  // inner edge where it is on a 5:3 screen relative to the pictures; boxes also shrink
  // with the aspect, so pictures keep their proportion to the width. All 1 on wider screens.
  float leftSqueeze = 1, sceneSqueeze = 1, narrowness = 1;
  std::vector<std::string> backgrounds;
  std::vector<std::string> digitPictures;
  std::vector<std::string> fingerPictures;  // empty for zero
  std::vector<std::string> numberSounds;
  int countedCount = 0;
};
