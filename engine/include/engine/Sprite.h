#pragma once
// A picture, a part of a picture, or a plain coloured rectangle. Its content size is
// the size of what it shows, in pixels of the picture (design units at the matching set).

#include <string>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

class Sprite : public Node {
 public:
  static Sprite* create();  // empty: draws nothing, size (0, 0)
  static Sprite* create(const std::string& picturePath);  // an empty sprite when missing
  static Sprite* createWithRegion(const std::string& picturePath, Rect region);  // pixels, top-left origin
  static Sprite* createColored(Rect drawingRect, Color3 color);  // untextured rectangle
  ~Sprite() override;

  bool init() override;
  bool initWithPicture(const std::string& picturePath);
  bool initWithRegion(const std::string& picturePath, Rect region);
  bool initColored(Rect drawingRect, Color3 color);

  // Shows another picture; the content size follows it. Returns false when it is missing.
  bool setPicture(const std::string& picturePath);
  const std::string& picturePath() const { return picturePath_; }  // as the code gave it
  Texture* texture() const { return texture_.get(); }
  Rect region() const { return region_; }
  void setFlippedX(bool flipped);

  void draw(Canvas& canvas, const Transform& world, float opacity) const override;

 private:
  std::string picturePath_;
  RefPtr<Texture> texture_;
  Rect region_;  // the part of the texture shown, in pixels from its top-left corner
  bool colored_ = false;
  bool flippedX_ = false;
};

}  // namespace engine
