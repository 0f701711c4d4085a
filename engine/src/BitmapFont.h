#pragma once
// A bitmap font read from the text .fnt format with one PNG page.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Object.h"
#include "engine/Texture.h"

namespace engine {

class BitmapFont {
 public:
  struct Glyph {
    int x = 0, y = 0, width = 0, height = 0;  // pixels of the page, from its top-left
    int xOffset = 0, yOffset = 0;  // from the pen to the glyph's top-left, y downwards
    int xAdvance = 0;
  };

  // Fonts are read once per path and shared; null when the font or its page is missing
  // or the file cannot be read as a font.
  static std::shared_ptr<const BitmapFont> load(const std::string& fontPath);
  // Drops every shared font (labels keep theirs).
  static void forgetAll();
  // Reads the text of a .fnt; the page is looked up in pageFolder (ends with "/" or is empty).
  static std::shared_ptr<BitmapFont> parse(const std::string& text, const std::string& pageFolder,
                                           const std::string& relativeFolder);

  const Glyph* glyph(uint32_t codePoint) const;
  int kerning(uint32_t first, uint32_t second) const;
  int lineHeight() const { return lineHeight_; }
  int base() const { return base_; }
  Texture* page() const { return page_.get(); }

 private:
  int lineHeight_ = 0;
  int base_ = 0;
  std::unordered_map<uint32_t, Glyph> glyphs_;
  std::unordered_map<uint64_t, int> kernings_;  // (first << 32 | second) -> amount
  RefPtr<Texture> page_;  // the font's own reference; the texture cache does not hold it
};

// Splits UTF-8 into code points; a malformed byte gives U+FFFD and the decoding goes on.
std::u32string decodeUtf8(const std::string& text);

}  // namespace engine
