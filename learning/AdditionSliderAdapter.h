#pragma once
// The slides of the addition section: one random example a slide, each number a column
// of counting blocks above its written form, the signs between the columns. When a
// slide has arrived an addition script reads it aloud; any tap on the slide ends the
// reading, and the numbers, signs and columns speak when tapped.

#include <string>

#include "core/Utils.h"
#include "engine/Geometry.h"
#include "learning/AdditionScript.h"
#include "learning/ExampleDraw.h"
#include "learning/ReadAloudSliderAdapter.h"
#include "learning/SignInfo.h"

namespace engine {
class Action;
class Label;
class Node;
class Sprite;
}  // namespace engine

class OnClickHandler;

class AdditionSliderAdapter : public ReadAloudSliderAdapter<AdditionScript> {
 public:
  AdditionSliderAdapter();

  void fill(LayerWithOnClickHandler* layer, int index) override;  // index is not used

  // The signs, total bars and number labels of first (sign) second = result.
  void createLayerBasics(LayerWithOnClickHandler* layer, int first, int second, int result, SignInfo sign);
  // The blocks and the tap zone of one number, in column 0, 1 or 2.
  void createLayerForNumber(LayerWithOnClickHandler* layer, int value, int column);
  void addNodeToScript(int column, int value, engine::Node* node);
  void addNodeToScript(int column, int value, engine::Node* node, engine::Node* node2);
  OnClickHandler* createClickHandlerForSign(const std::string& soundPath);
  OnClickHandler* createClickHandlerForNumber(int number);

  engine::Label* getBMLabel(engine::Vec2 position, const std::string& text);
  engine::Sprite* getTotalSprite(engine::Vec2 position);
  engine::Node* addBoxAtPosition(LayerWithOnClickHandler* layer, float x, float y);
  // The ones of a number in rows of three, standing on y; widthShare is kept for callers and
  // not used: every column's things share one size (onesCell).
  engine::Node* addDozenAtPosition(LayerWithOnClickHandler* layer, float x, float y, int count, float widthShare);
  static engine::Action* getAnimation();  // the pulse of a tap

 protected:
  // Builds the slide of one example; the sections differ only in how they draw it.
  void fillExample(LayerWithOnClickHandler* layer, const Example& example, const SignInfo& sign);

  engine::Size visibleSize;  // read at construction
  tagElement element;        // the kind of thing of the blocks, for the whole visit

 private:
  OnClickHandler* createClickHandlerForZone(int value, engine::Node* first, engine::Node* second);
  float onesCell();       // the side of a thing's cell in the ones, in design units
  static float labelDrop(const engine::Node* box);  // how far a box's "10" hangs under it
  float cell = 0;
};
