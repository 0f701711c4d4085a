/*
 * Reads bitmap fonts from their text description and page picture, shares them by resolved file,
 * and splits UTF-8 into the code points that glyphs and kernings are looked up by. A first load()
 * hands the file's text to parse(), which takes each line apart with readPairs() and keeps what it
 * needs; the page is decoded last, once the text has proved usable. The shared map has no lock, so
 * calls that touch it must not overlap on different threads.
 */
#include "BitmapFont.h"

#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "SafePath.h"
#include "engine/FileSystem.h"
#include "platform/PictureDecoder.h"

namespace engine {

namespace {

// The "key=value key="quoted value"" pairs after the tag word of one line, in order; a
// key given twice counts with its last value. Views into the line: a font of some hundred
// lines is read on the first label of a screen, so nothing here is copied.
struct Pairs {
  std::vector<std::pair<std::string_view, std::string_view>> items;
  const std::string_view* find(std::string_view key) const {
    // Searching from the back is what makes the last of two equal keys win.
    for (size_t i = items.size(); i > 0; --i) {
      if (items[i - 1].first == key) return &items[i - 1].second;
    }
    return nullptr;
  }
};

// Returns the line's first word and refills pairs with the rest: "char id=65 x=12" gives the tag
// "char" and the pairs (id, 65) and (x, 12). The views point into line, so its text must outlive
// both results.
std::string_view readPairs(std::string_view line, Pairs& pairs) {
  pairs.items.clear();
  size_t i = 0;
  auto skipSpace = [&] { while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i; };
  skipSpace();
  size_t start = i;
  while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
  const std::string_view tag = line.substr(start, i - start);
  while (i < line.size()) {
    skipSpace();
    start = i;
    while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
    const std::string_view key = line.substr(start, i - start);
    // A word with no "=" after it is dropped. The loop still moves on, since the word's characters
    // have been passed.
    if (i >= line.size() || line[i] != '=') continue;
    ++i;
    std::string_view value;
    if (i < line.size() && line[i] == '"') {
      size_t close = line.find('"', i + 1);
      // Without a closing quote the value runs to the end of the line. i then lands one past the
      // end, which the loop condition catches before another substr.
      if (close == std::string_view::npos) close = line.size();
      value = line.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
      value = line.substr(start, i - start);
    }
    if (!key.empty()) pairs.items.emplace_back(key, value);
  }
  return tag;
}

int number(const Pairs& pairs, const char* key) {
  const std::string_view* found = pairs.find(key);
  // strtol needs a terminated string and a view has no terminator, hence the copy. A missing key
  // and text that is no number both give 0.
  return found ? int(std::strtol(std::string(*found).c_str(), nullptr, 10)) : 0;
}

// Keeps the slash so a file name can be appended directly: "font/font.fnt" gives "font/", and a
// bare "font.fnt" gives an empty string.
std::string folderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::shared_ptr<BitmapFont> BitmapFont::parse(const std::string& text, const std::string& pageFolder,
                                              const std::string& relativeFolder) {
  auto font = std::make_shared<BitmapFont>();
  std::string pageFile;
  bool sawCommon = false;
  Pairs pairs;
  for (size_t lineStart = 0; lineStart < text.size();) {
    size_t lineEnd = text.find('\n', lineStart);
    if (lineEnd == std::string::npos) lineEnd = text.size();
    const std::string_view tag = readPairs(std::string_view(text).substr(lineStart, lineEnd - lineStart), pairs);
    lineStart = lineEnd + 1;
    if (tag == "common") {
      sawCommon = true;
      font->lineHeight_ = number(pairs, "lineHeight");
      font->base_ = number(pairs, "base");
    } else if (tag == "page") {
      const std::string_view* file = pairs.find("file");
      // A page line without an id also counts as page 0, because number() gives 0 for a missing
      // key. Other pages are ignored.
      if (number(pairs, "id") == 0 && file) pageFile = std::string(*file);
    } else if (tag == "char") {
      // Without this check a char line lacking an id would be stored as code point 0.
      if (!pairs.find("id")) continue;
      Glyph glyph;
      glyph.x = number(pairs, "x");
      glyph.y = number(pairs, "y");
      glyph.width = number(pairs, "width");
      glyph.height = number(pairs, "height");
      glyph.xOffset = number(pairs, "xoffset");
      glyph.yOffset = number(pairs, "yoffset");
      glyph.xAdvance = number(pairs, "xadvance");
      if (glyph.width < 0 || glyph.height < 0) continue;
      font->glyphs_[uint32_t(number(pairs, "id"))] = glyph;
    } else if (tag == "kerning") {
      // Must build the same key as kerning(): first 65 and second 86 give 65 * 2^32 + 86. The
      // casts to uint32_t come first so that a negative number cannot spread its sign bits into
      // the other half.
      uint64_t key = (uint64_t(uint32_t(number(pairs, "first"))) << 32) | uint32_t(number(pairs, "second"));
      font->kernings_[key] = number(pairs, "amount");
    }
  }
  // The page name comes from the font file, so it is checked before it is joined to a folder and
  // opened.
  if (!sawCommon || font->lineHeight_ <= 0 || font->glyphs_.empty() || !isSafeRelativePath(pageFile)) return nullptr;
  font->page_ = RefPtr<Texture>(decodePicture(pageFolder + pageFile, relativeFolder + pageFile));
  // The null check has to come before release(), which is called through the pointer. RefPtr holds
  // a reference of its own, so giving up the decoder's leaves the font as the owner.
  if (!font->page_) return nullptr;
  font->page_->release();  // decodePicture's reference now lives in page_
  return font;
}

namespace {

// Keyed by the file a path resolved to: both asset sets name their fonts alike
// ("font/font.fnt") with glyphs of different sizes.
std::unordered_map<std::string, std::shared_ptr<const BitmapFont>>& loadedFonts() {
  // Allocated once and never destroyed, so no font or page texture is released by static
  // destruction at exit; forgetAll() is what empties it.
  static auto* fonts = new std::unordered_map<std::string, std::shared_ptr<const BitmapFont>>();
  return *fonts;
}

}  // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& fontPath) {
  FileSystem& files = FileSystem::shared();
  const std::string full = files.fullPath(fontPath);
  if (full.empty()) return nullptr;
  auto& fonts = loadedFonts();
  auto found = fonts.find(full);
  if (found != fonts.end()) return found->second;
  std::shared_ptr<const BitmapFont> font;
  if (auto text = files.readFile(fontPath)) font = parse(*text, folderOf(full), folderOf(fontPath));
  // Only a font that was read is kept. A failed load is not remembered, so the next call for that
  // path tries again.
  if (font) fonts[full] = font;
  return font;
}

void BitmapFont::forgetAll() { loadedFonts().clear(); }

const BitmapFont::Glyph* BitmapFont::glyph(uint32_t codePoint) const {
  auto found = glyphs_.find(codePoint);
  return found == glyphs_.end() ? nullptr : &found->second;
}

int BitmapFont::kerning(uint32_t first, uint32_t second) const {
  if (kernings_.empty()) return 0;
  auto found = kernings_.find((uint64_t(first) << 32) | second);
  return found == kernings_.end() ? 0 : found->second;
}

std::u32string decodeUtf8(const std::string& text) {
  std::u32string out;
  // Each code point uses up at least one byte, so the byte count is an upper bound.
  out.reserve(text.size());
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits tell how many bytes follow, and its low bits start the code. For
    // C3 A9, C3 leaves 3 with one byte to follow, and A9 adds its low six bits, 0x29: (3 << 6) |
    // 0x29 = 0xE9.
    int extra;
    uint32_t code;
    if (lead < 0x80) { extra = 0; code = lead; }
    else if ((lead & 0xE0) == 0xC0) { extra = 1; code = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; code = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; code = lead & 0x07; }
    else { out.push_back(0xFFFD); ++i; continue; }
    // Text that ends inside a sequence fails here, before any byte past the end is read.
    bool ok = i + extra < n;
    for (int k = 1; ok && k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      ok = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    // Only the lead byte is skipped, so a good character after a broken sequence survives: C3 41
    // gives U+FFFD and then "A".
    if (!ok) { out.push_back(0xFFFD); ++i; continue; }
    out.push_back(code);
    i += extra + 1;
  }
  return out;
}

}  // namespace engine
