/*
 * Lays out text in a bitmap font and draws it as textured quads. Creating the label or changing
 * its text or alignment runs layout(), which stores one quad per visible glyph and sets the
 * content size. draw() only transforms those stored quads to world space and hands them to the
 * canvas in a single call with the font's page. Local y points up while font metrics and page
 * coordinates run down, so both layout and drawing flip the vertical axis.
 */
#include "engine/Label.h"

#include <algorithm>

#include "BitmapFont.h"
#include "Canvas.h"

namespace engine {

// Quads last from one layout to the next; the vertex and index vectors are kept only so that their
// memory is reused between draws.
struct Label::Glyphs {
  struct Quad {
    Rect local;  // in the label's space
    Rect uv;     // of the font page, from its top-left
  };
  std::vector<Quad> quads;
  std::vector<Vertex> vertices;  // rebuilt each draw from the quads
  std::vector<int> indices;
};

Label* Label::create(const std::string& fontPath, const std::string& text, TextAlignment alignment) {
  return makeAutoreleased<Label>(fontPath, text, alignment);
}

Label::~Label() = default;

// A missing font still makes a label: empty, size (0, 0), every character counted missing.
bool Label::init(const std::string& fontPath, const std::string& text, TextAlignment alignment) {
  if (!Node::init()) return false;
  setAnchor({0.5f, 0.5f});
  fontPath_ = fontPath;
  text_ = text;
  alignment_ = alignment;
  font_ = BitmapFont::load(fontPath);
  glyphs_ = std::make_unique<Glyphs>();
  layout();
  return true;
}

void Label::setText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  layout();
}

void Label::setAlignment(TextAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  layout();
}

// Works in two passes: the first places glyphs along each line and measures it, the second shifts
// the lines, since alignment needs the widest width and y needs the number of lines.
void Label::layout() {
  glyphs_->quads.clear();
  missingGlyphs_ = 0;
  invalidate();
  const std::u32string codes = decodeUtf8(text_);
  if (!font_) {
    missingGlyphs_ = int(std::count_if(codes.begin(), codes.end(), [](char32_t c) { return c != U'\n'; }));
    setContentSize({0, 0});
    return;
  }
  struct Line {
    // Index of the line's first quad; the line ends where the next one begins, so an empty line
    // has no quads.
    size_t firstQuad;
    float width;
  };
  std::vector<Line> lines;
  float pen = 0;
  char32_t previous = 0;
  lines.push_back({0, 0});
  const Texture* page = font_->page();
  const float pageW = float(page->width()), pageH = float(page->height());
  const float lineHeight = float(font_->lineHeight());
  for (char32_t code : codes) {
    if (code == U'\n') {
      lines.back().width = pen;
      lines.push_back({glyphs_->quads.size(), 0});
      pen = 0;
      // No kerning is applied across a line break.
      previous = 0;
      continue;
    }
    if (code == U'\r') continue;
    const BitmapFont::Glyph* glyph = font_->glyph(code);
    // A character the font lacks takes no space, and previous stays as it was, so the next glyph
    // is kerned against the last one found.
    if (!glyph) {
      ++missingGlyphs_;
      continue;
    }
    if (previous) pen += float(font_->kerning(previous, code));
    // A glyph without area, such as a space usually is, adds no quad but still moves the pen.
    if (glyph->width > 0 && glyph->height > 0) {
      // Lines are placed later; for now y is measured down from the line's top.
      Rect local(pen + float(glyph->xOffset), float(glyph->yOffset), float(glyph->width), float(glyph->height));
      Rect uv(glyph->x / pageW, glyph->y / pageH, glyph->width / pageW, glyph->height / pageH);
      glyphs_->quads.push_back({local, uv});
    }
    pen += float(glyph->xAdvance);
    previous = code;
  }
  lines.back().width = pen;
  // Empty text has no line and so height 0, whereas a lone line break counts as two lines.
  if (codes.empty()) lines.clear();

  float width = 0;
  for (const Line& line : lines) width = std::max(width, line.width);
  const float height = float(lines.size()) * lineHeight;
  for (size_t i = 0; i < lines.size(); ++i) {
    // With two lines of height 20, the first has its top at 40 and the second at 20.
    const float top = height - float(i) * lineHeight;
    const float shift = alignment_ == TextAlignment::Left     ? 0
                        : alignment_ == TextAlignment::Center ? (width - lines[i].width) * 0.5f
                                                              : width - lines[i].width;
    const size_t end = i + 1 < lines.size() ? lines[i + 1].firstQuad : glyphs_->quads.size();
    for (size_t q = lines[i].firstQuad; q < end; ++q) {
      Rect& local = glyphs_->quads[q].local;
      // Turns the distance below the line's top into a bottom edge measured upwards: top 40,
      // offset 3 and height 12 give y = 25.
      local.origin = {local.origin.x + shift, top - local.origin.y - local.size.height};
    }
  }
  setContentSize({width, height});
}

void Label::draw(Canvas& canvas, const Transform& world, float opacity) const {
  if (!font_ || glyphs_->quads.empty() || opacity <= 0) return;
  const Color4 color = tint(Label::color(), opacity);
  // The buffers lie behind the glyphs_ pointer, so this const method can refill them.
  std::vector<Vertex>& vertices = glyphs_->vertices;
  std::vector<int>& indices = glyphs_->indices;
  vertices.clear();
  indices.clear();
  for (const Glyphs::Quad& quad : glyphs_->quads) {
    const int first = int(vertices.size());
    const Rect& l = quad.local;
    const Rect& uv = quad.uv;
    // The lower corners take the larger v, because page coordinates grow downwards.
    vertices.push_back({world.apply({l.minX(), l.minY()}), color, {uv.minX(), uv.maxY()}});
    vertices.push_back({world.apply({l.maxX(), l.minY()}), color, {uv.maxX(), uv.maxY()}});
    vertices.push_back({world.apply({l.maxX(), l.maxY()}), color, {uv.maxX(), uv.minY()}});
    vertices.push_back({world.apply({l.minX(), l.maxY()}), color, {uv.minX(), uv.minY()}});
    // Two triangles share the quad's diagonal; the second quad starts at vertex 4 and gives 4, 5,
    // 6, 4, 6, 7.
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(first + k);
  }
  canvas.drawTriangles(font_->page(), vertices, indices);
}

}  // namespace engine
