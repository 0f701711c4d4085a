#pragma once
// The slides of the comparison section: two different numbers 0..9, each a group of
// things above its written form, "<" or ">" between them, and a new kind of thing on
// every slide. When a slide has arrived a comparison script reads it aloud ("three is
// less than five"); any tap on the slide ends the reading, and groups, numbers and the
// sign speak when tapped (the sign then says only "less" or "more").

#include <string>
#include <vector>

#include "core/Utils.h"
#include "engine/Geometry.h"
#include "learning/CompareScript.h"
#include "learning/ReadAloudSliderAdapter.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

class Slider;

class LearnCompareSliderAdapter : public ReadAloudSliderAdapter<CompareScript> {
 public:
  explicit LearnCompareSliderAdapter(Slider* slider);  // the slider is not kept

  void fill(LayerWithOnClickHandler* layer, int index) override;  // index is not used

  // A tap handler for node on layer: a number speaks its entry of numberSounds, a sign
  // its soundPath.
  void createListener(engine::Node* node, LayerWithOnClickHandler* layer, int number, const std::string& soundPath,
                      bool isNumber);
  void animationSprite(engine::Node* node);  // the pulse of a tap
  engine::Label* createLabelBMFont(LayerWithOnClickHandler* layer, engine::Vec2 position, const std::string& text);
  static std::string getSoundNameFromNumber(const std::string& name);  // "numbers/" + name + ".mp3"
  void prepaireSizeForLayer(engine::Node* node, engine::Size size, LayerWithOnClickHandler* layer);
  void addNodeToScript(int part, int number, engine::Node* node);

 private:
  int firstCount = 0;   // the left number
  int secondCount = 0;  // the right number, never equal to firstCount
  tagElement element;   // the kind of thing of the slide built last
  engine::Size visibleSize;
  std::vector<std::string> numberSounds;  // the sound of each number 0..9
};
