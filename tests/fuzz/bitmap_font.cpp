// Bitmap fonts (.fnt text) and the UTF-8 their labels are given. Told by the first byte:
// - raw text as a font: a font that reads has a line height, glyphs and a page picture
//   that decoded, and no glyph of negative size;
// - a font written from the input: every glyph and kerning pair reads back as written
//   (the last of an id twice);
// - UTF-8: code points written as UTF-8 decode to the same code points, and any bytes
//   decode to no more code points than bytes, none above U+1FFFFF.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "BitmapFont.h"
#include "FuzzCheck.h"

using engine::BitmapFont;

namespace {

const std::string kPageFolder = std::string(COUNT_ALONG_TEST_DATA) + "/fonts/";

// Past the end next() gives 0 instead of failing, so a record cut short is completed with zeros;
// loops must therefore stop on done().
struct Reader {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  uint8_t next() { return at < size ? data[at++] : 0; }
  // The shape byte's top bit picks three value bytes over one, and its lowest bit the sign: 01 05
  // gives -5, and 81 FF FF FF gives -16777215, the far end of the range.
  int number() {  // small and large, negative and positive
    const uint8_t shape = next();
    int value = shape & 0x80 ? (next() << 16 | next() << 8 | next()) : next();
    return shape & 1 ? -value : value;
  }
  bool done() const { return at >= size; }
};

void checkFont(const BitmapFont& font) {
  FUZZ_CHECK(font.lineHeight() > 0, "line height");
  FUZZ_CHECK(font.page() && font.page()->width() > 0 && font.page()->height() > 0, "page");
}

// Grows the font text and the expected values side by side from the same reads, then parses the
// text once and compares. The maps overwrite on a repeated id or pair while the text keeps both
// lines, so the parser has to let the last one win.
void builtFont(Reader in) {
  std::map<uint32_t, BitmapFont::Glyph> glyphs;
  std::map<std::pair<uint32_t, uint32_t>, int> kernings;
  // The result lies in 1 to 256, because checkFont demands a height above zero.
  const int lineHeight = 1 + in.next();
  std::string text = "info face=\"Built\" size=8\ncommon lineHeight=" + std::to_string(lineHeight) + " base=" +
                     std::to_string(in.number()) + " pages=1\npage id=0 file=\"tiny.png\"\n";
  // Each pass takes at least the byte whose lowest bit picks a glyph or a kerning pair, so the
  // loop ends.
  while (!in.done()) {
    if (in.next() & 1) {
      // A negative id wraps as the map key, -5 to 0xFFFFFFFB, and is cast back to be written as
      // -5; the parser must arrive at the same unsigned id.
      const uint32_t id = static_cast<uint32_t>(in.number());
      BitmapFont::Glyph glyph;
      glyph.x = in.number(), glyph.y = in.number();
      // Sizes come from single bytes, 0 to 255, so a written glyph never has a negative size;
      // positions and offsets may.
      glyph.width = in.next(), glyph.height = in.next();
      glyph.xOffset = in.number(), glyph.yOffset = in.number(), glyph.xAdvance = in.number();
      glyphs[id] = glyph;
      text += "char id=" + std::to_string(static_cast<int>(id)) + " x=" + std::to_string(glyph.x) +
              " y=" + std::to_string(glyph.y) + " width=" + std::to_string(glyph.width) +
              " height=" + std::to_string(glyph.height) + " xoffset=" + std::to_string(glyph.xOffset) +
              " yoffset=" + std::to_string(glyph.yOffset) + " xadvance=" + std::to_string(glyph.xAdvance) +
              " page=0 chnl=15\n";
    } else {
      const uint32_t first = static_cast<uint32_t>(in.number()), second = static_cast<uint32_t>(in.number());
      const int amount = in.number();
      kernings[{first, second}] = amount;
      text += "kerning first=" + std::to_string(static_cast<int>(first)) +
              " second=" + std::to_string(static_cast<int>(second)) + " amount=" + std::to_string(amount) + "\n";
    }
  }
  auto font = BitmapFont::parse(text, kPageFolder, "fonts/");
  // Kerning lines alone do not make a font: without a glyph, parse must give nothing.
  if (glyphs.empty()) {
    FUZZ_CHECK(!font, "a font without glyphs");
    return;
  }
  // The note is the whole font text, so a failure prints what was parsed.
  FUZZ_CHECK(font, text);
  checkFont(*font);
  FUZZ_CHECK(font->lineHeight() == lineHeight, text);
  for (const auto& [id, glyph] : glyphs) {
    const BitmapFont::Glyph* read = font->glyph(id);
    FUZZ_CHECK(read && read->x == glyph.x && read->y == glyph.y && read->width == glyph.width &&
                   read->height == glyph.height && read->xOffset == glyph.xOffset &&
                   read->yOffset == glyph.yOffset && read->xAdvance == glyph.xAdvance,
               "glyph " + std::to_string(id));
  }
  // Pairs are checked even when neither id has a glyph.
  for (const auto& [pair, amount] : kernings) {
    FUZZ_CHECK(font->kerning(pair.first, pair.second) == amount, "kerning");
  }
}

// Expects a code below 0x200000, which the caller's modulo ensures. For example 0x20AC becomes E2
// 82 AC. Surrogates get no special case: 0xD800 is written as ED A0 80 and must decode back to
// itself.
std::string encodeUtf8(uint32_t code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | code >> 6);
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | code >> 12);
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | code >> 18);
    out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

void utf8(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::u32string decoded = engine::decodeUtf8(bytes);
  FUZZ_CHECK(decoded.size() <= bytes.size(), "more code points than bytes");
  // A four-byte sequence carries 3 + 18 = 21 bits, hence the bound.
  for (char32_t code : decoded) FUZZ_CHECK(code < 0x200000, "code point");
  std::u32string codes;
  std::string text;
  // Adding to i rather than subtracting from size keeps inputs under three bytes from wrapping
  // around; one or two leftover bytes are ignored.
  for (size_t i = 0; i + 2 < size; i += 3) {
    // The modulo folds 24 bits into the Unicode range: 11 00 41 is 0x110041 and becomes 0x41.
    const uint32_t code = (uint32_t(data[i]) << 16 | uint32_t(data[i + 1]) << 8 | data[i + 2]) % 0x110000;
    codes += static_cast<char32_t>(code);
    text += encodeUtf8(code);
  }
  FUZZ_CHECK(engine::decodeUtf8(text) == codes, "UTF-8 decodes to other code points");
}

}  // namespace

// The first byte modulo 3 picks the check and is not passed on, so 04 leads to builtFont; empty
// input has no such byte and returns early.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  switch (data[0] % 3) {
    case 0: {
      const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
      // Text that does not parse is an accepted outcome here, unlike in builtFont.
      if (auto font = BitmapFont::parse(text, kPageFolder, "fonts/")) {
        checkFont(*font);
        // The ids in raw text are not known here, so a fixed range is probed and those without a
        // glyph are skipped.
        for (uint32_t code = 0; code < 128; ++code) {
          if (const BitmapFont::Glyph* glyph = font->glyph(code)) FUZZ_CHECK(glyph->width >= 0 && glyph->height >= 0, "size");
        }
      }
      break;
    }
    case 1: builtFont(Reader{data + 1, size - 1}); break;
    default: utf8(data + 1, size - 1); break;
  }
  return 0;
}
