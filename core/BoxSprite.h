#pragma once
// A box that stands for a full ten: the box picture with one picture of the element on
// its front (half the box's height) and the label "10" hanging just below it.

#include "core/Utils.h"
#include "engine/Sprite.h"

class BoxSprite : public engine::Sprite {
 public:
  static constexpr const char* kBoxPicture = "learn.dozens/box.png";
  static constexpr const char* kLabelFont = "font/font.fnt";

  // The box, or null when its picture cannot be loaded.
  static BoxSprite* createWithElement(tagElement element);
  virtual bool initWithElement(tagElement element);
};
