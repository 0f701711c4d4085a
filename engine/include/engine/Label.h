#pragma once
// Text drawn with a bitmap font in the text .fnt format (one PNG page).
// UTF-8, several lines split at '\n', kerning where the font has it.

#include <memory>
#include <string>

#include "engine/Node.h"

namespace engine {

class BitmapFont;

enum class TextAlignment { Left, Center, Right };

class Label : public Node {
 public:
  static Label* create(const std::string& fontPath, const std::string& text,
                       TextAlignment alignment = TextAlignment::Left);
  bool init(const std::string& fontPath, const std::string& text, TextAlignment alignment);
  using Node::init;
  ~Label() override;

  void setText(const std::string& text);  // the content size follows the glyph metrics
  const std::string& text() const { return text_; }
  const std::string& fontPath() const { return fontPath_; }
  void setAlignment(TextAlignment alignment);
  // Characters of the text that the font lacks (they are skipped when drawing).
  int missingGlyphCount() const { return missingGlyphs_; }

  void draw(Canvas& canvas, const Transform& world, float opacity) const override;

 private:
  void layout();
  std::string fontPath_;
  std::string text_;
  TextAlignment alignment_ = TextAlignment::Left;
  std::shared_ptr<const BitmapFont> font_;
  struct Glyphs;
  std::unique_ptr<Glyphs> glyphs_;  // laid out quads, rebuilt when the text changes
  int missingGlyphs_ = 0;
};

}  // namespace engine
