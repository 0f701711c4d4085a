#include "BitmapFont.h"

#include <cstdlib>
#include <sstream>

#include "SafePath.h"
#include "engine/FileSystem.h"
#include "platform/PictureDecoder.h"

namespace engine {

namespace {

// The "key=value key="quoted value"" pairs after the tag word of one line.
std::unordered_map<std::string, std::string> readPairs(const std::string& line, std::string& tag) {
  std::unordered_map<std::string, std::string> pairs;
  size_t i = 0;
  auto skipSpace = [&] { while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i; };
  skipSpace();
  size_t start = i;
  while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
  tag = line.substr(start, i - start);
  while (i < line.size()) {
    skipSpace();
    start = i;
    while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
    std::string key = line.substr(start, i - start);
    if (i >= line.size() || line[i] != '=') continue;
    ++i;
    std::string value;
    if (i < line.size() && line[i] == '"') {
      size_t close = line.find('"', i + 1);
      if (close == std::string::npos) close = line.size();
      value = line.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
      value = line.substr(start, i - start);
    }
    if (!key.empty()) pairs[key] = value;
  }
  return pairs;
}

int number(const std::unordered_map<std::string, std::string>& pairs, const char* key) {
  auto found = pairs.find(key);
  return found == pairs.end() ? 0 : int(std::strtol(found->second.c_str(), nullptr, 10));
}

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
  std::istringstream lines(text);
  std::string line, tag;
  while (std::getline(lines, line)) {
    auto pairs = readPairs(line, tag);
    if (tag == "common") {
      sawCommon = true;
      font->lineHeight_ = number(pairs, "lineHeight");
      font->base_ = number(pairs, "base");
    } else if (tag == "page") {
      if (number(pairs, "id") == 0 && pairs.count("file")) pageFile = pairs["file"];
    } else if (tag == "char") {
      if (!pairs.count("id")) continue;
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
      uint64_t key = (uint64_t(uint32_t(number(pairs, "first"))) << 32) | uint32_t(number(pairs, "second"));
      font->kernings_[key] = number(pairs, "amount");
    }
  }
  if (!sawCommon || font->lineHeight_ <= 0 || font->glyphs_.empty() || !isSafeRelativePath(pageFile)) return nullptr;
  font->page_ = RefPtr<Texture>(decodePicture(pageFolder + pageFile, relativeFolder + pageFile));
  if (!font->page_) return nullptr;
  font->page_->release();  // decodePicture's reference now lives in page_
  return font;
}

namespace {

// Keyed by the file a path resolved to: both asset sets name their fonts alike
// ("font/font.fnt") with glyphs of different sizes.
std::unordered_map<std::string, std::shared_ptr<const BitmapFont>>& loadedFonts() {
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
  out.reserve(text.size());
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    int extra;
    uint32_t code;
    if (lead < 0x80) { extra = 0; code = lead; }
    else if ((lead & 0xE0) == 0xC0) { extra = 1; code = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; code = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; code = lead & 0x07; }
    else { out.push_back(0xFFFD); ++i; continue; }
    bool ok = i + extra < n;
    for (int k = 1; ok && k <= extra; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      ok = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    if (!ok) { out.push_back(0xFFFD); ++i; continue; }
    out.push_back(code);
    i += extra + 1;
  }
  return out;
}

}  // namespace engine
