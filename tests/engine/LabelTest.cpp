#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "RenderTestSupport.h"
#include "engine/FileSystem.h"
#include "engine/Label.h"

using engine::Label;
using engine::Size;
using engine::TextAlignment;

namespace {

class LabelTest : public render_test::DrawingTest {};

// The tiny font: lineHeight 10; A and B advance 6 with kerning A->B of -2, space 3,
// Cyrillic De 7 and ya 5.
TEST_F(LabelTest, SizeComesFromGlyphMetrics) {
  struct Case {
    const char* text;
    Size size;
    int missing;
  };
  const Case cases[] = {
      {"A", {6, 10}, 0},
      {"AB", {10, 10}, 0},          // kerned pair
      {"BA", {12, 10}, 0},          // the pair the other way round is not kerned
      {"A B", {15, 10}, 0},
      {"\xD0\x94\xD1\x8F", {12, 10}, 0},  // "Дя"
      {"AB\nA", {10, 20}, 0},       // the widest line
      {"A\n\xD0\x94\xD0\x94\nB", {14, 30}, 0},
      {"A\n", {6, 20}, 0},
      {"", {0, 0}, 0},
      {"A?B", {10, 10}, 1},         // skipped, and the kerning still joins A and B
      {"zz\xD0\xAF", {0, 10}, 3},   // nothing of it in the font
      {"A\xFF" "B", {10, 10}, 1},   // a broken UTF-8 byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Label* label = Label::create("fonts/tiny.fnt", c.text);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->contentSize(), c.size);
    EXPECT_EQ(label->missingGlyphCount(), c.missing);
  }
}

TEST_F(LabelTest, SizeFollowsTheText) {
  Label* label = Label::create("fonts/tiny.fnt", "A");
  label->setText("AB\nAB\nAB");
  EXPECT_EQ(label->contentSize(), Size(10, 30));
  label->setText("?");
  EXPECT_EQ(label->contentSize(), Size(0, 10));
  EXPECT_EQ(label->missingGlyphCount(), 1);
}

TEST_F(LabelTest, IsCentredOnItsPosition) {
  Label* label = Label::create("fonts/tiny.fnt", "AB");
  label->setPosition({10, 10});
  EXPECT_FLOAT_EQ(label->boundingBox().minX(), 5);
  EXPECT_FLOAT_EQ(label->boundingBox().minY(), 5);
}

TEST_F(LabelTest, UnusableFontsGiveAnEmptyLabel) {
  engine::Scene* scene = runScene();
  for (const char* font : {"fonts/none.fnt", "fonts/corrupt.fnt", "fonts/no_page.fnt", "pictures/red_blue.png", ""}) {
    SCOPED_TRACE(font);
    Label* label = Label::create(font, "AB");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->contentSize(), Size(0, 0));
    label->setText("BA\nA");
    EXPECT_EQ(label->contentSize(), Size(0, 0));
    scene->addChild(label);
    render_test::Frame frame;  // drawing it is harmless
  }
}

// Both asset sets name their font alike; a label takes the one its path resolves to now,
// whichever set's font was read first in the process.
TEST_F(LabelTest, AFontNamedAlikeInTwoSetsIsEachSetsOwn) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "count-along-fonts-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path root(pattern);
  std::ifstream in(fs::path(render_test::dataFolder()) / "fonts/tiny.fnt");
  std::ostringstream read;
  read << in.rdbuf();
  const std::string tiny = read.str();
  const struct Set {
    const char* folder;
    int lineHeight;
  } sets[] = {{"small", 10}, {"medium", 24}};
  for (const Set& set : sets) {
    fs::create_directories(root / set.folder / "font");
    std::string text = tiny;
    text.replace(text.find("lineHeight=10"), 13, "lineHeight=" + std::to_string(set.lineHeight));
    std::ofstream(root / set.folder / "font/font.fnt") << text;
    fs::copy_file(fs::path(render_test::dataFolder()) / "fonts/tiny.png", root / set.folder / "font/tiny.png");
  }
  engine::FileSystem::shared().setAssetRoot(root.string());
  for (const Set& set : {sets[0], sets[1], sets[0]}) {
    SCOPED_TRACE(set.folder);
    engine::FileSystem::shared().resetSearchPaths();
    engine::FileSystem::shared().addSearchPath(set.folder);
    Label* label = Label::create("font/font.fnt", "A");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->contentSize().height, set.lineHeight);
  }
  std::error_code ignored;
  fs::remove_all(root, ignored);
}

}  // namespace
