/*
 * Draws one quad: either a region of a picture or a plain coloured rectangle. The factories run
 * one of the init methods, which settle the texture, the region and the content size, and draw
 * only reads that state. The quad fills the content size, so changing that size later stretches
 * the picture.
 */
#include "engine/Sprite.h"

#include "Canvas.h"

namespace engine {

Sprite* Sprite::create() { return makeAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& picturePath) {
  return makeAutoreleasedWith<Sprite>(&Sprite::initWithPicture, picturePath);
}

Sprite* Sprite::createWithRegion(const std::string& picturePath, Rect region) {
  return makeAutoreleasedWith<Sprite>(&Sprite::initWithRegion, picturePath, region);
}

Sprite* Sprite::createColored(Rect drawingRect, Color3 color) {
  return makeAutoreleasedWith<Sprite>(&Sprite::initColored, drawingRect, color);
}

Sprite::~Sprite() = default;

bool Sprite::init() {
  if (!Node::init()) return false;
  setAnchor({0.5f, 0.5f});  // a sprite placed at a point is centred on it
  return true;
}

// A missing picture still makes a sprite: empty, but it remembers what was asked for.
bool Sprite::initWithPicture(const std::string& picturePath) {
  if (!init()) return false;
  setPicture(picturePath);
  return true;
}

// The region must come after setPicture, which resets it to the whole picture. If the picture does
// not load, the region is dropped and the sprite stays empty.
bool Sprite::initWithRegion(const std::string& picturePath, Rect region) {
  if (!init()) return false;
  if (setPicture(picturePath)) {
    region_ = region;
    setContentSize(region.size);
  }
  return true;
}

// Only the rectangle's size affects the drawing; draw starts the quad at the node's own 0, 0.
bool Sprite::initColored(Rect drawingRect, Color3 color) {
  if (!init()) return false;
  colored_ = true;
  region_ = drawingRect;
  setContentSize(drawingRect.size);
  setColor(color);
  return true;
}

// Replaces the earlier region and content size, and turns a coloured sprite into a picture sprite.
// On failure both become empty and the result is false.
bool Sprite::setPicture(const std::string& picturePath) {
  picturePath_ = picturePath;
  colored_ = false;
  texture_ = RefPtr<Texture>(TextureCache::shared().load(picturePath));
  if (texture_) {
    region_ = Rect(0, 0, float(texture_->width()), float(texture_->height()));
  } else {
    region_ = Rect();
  }
  setContentSize(region_.size);
  invalidate();
  return bool(texture_);
}

void Sprite::setFlippedX(bool flipped) {
  if (flipped == flippedX_) return;
  flippedX_ = flipped;
  invalidate();
}

void Sprite::draw(Canvas& canvas, const Transform& world, float opacity) const {
  const Size size = contentSize();
  if (size.width <= 0 || size.height <= 0 || opacity <= 0) return;
  const Rect local(0, 0, size.width, size.height);
  if (colored_) {
    canvas.drawQuad(nullptr, world, local, Rect(0, 0, 1, 1), tint(color(), opacity));
    return;
  }
  if (!texture_) return;
  const float w = float(texture_->width()), h = float(texture_->height());
  // Pixels become fractions of the texture: a region at x 64, 32 wide, in a texture 256 wide gives
  // u 0.25 and width 0.125.
  Rect uv(region_.minX() / w, region_.minY() / h, region_.size.width / w, region_.size.height / h);
  // Mirrors by reading the same strip from its right edge with a negative width: 0.25 and 0.125
  // become 0.375 and -0.125. The quad itself does not move.
  if (flippedX_) uv = Rect(uv.maxX(), uv.minY(), -uv.size.width, uv.size.height);
  canvas.drawQuad(texture_.get(), world, local, uv, tint(color(), opacity));
}

}  // namespace engine
