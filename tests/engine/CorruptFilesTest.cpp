// Pictures, fonts and sounds spoiled by hand: whatever is in a file, loading, drawing
// and playing it never crashes, and what cannot be used shows as nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "support/EncodedPictures.h"
#include "support/HostilePictures.h"
#include "engine/Audio.h"
#include "engine/Label.h"
#include "engine/PictureCheck.h"
#include "engine/Sprite.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A folder of spoiled files beside copies of good ones, used as the asset tree.
class CorruptFilesTest : public render_test::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    folder_ = fs::temp_directory_path() / ("corrupt-files-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    fs::copy_file(fs::path(render_test::dataFolder()) / "fonts/tiny.png", folder_ / "tiny.png",
                  fs::copy_options::overwrite_existing);
    FileSystem::shared().setAssetRoot(folder_.string());
  }
  void TearDown() override {
    DrawingTest::TearDown();
    fs::remove_all(folder_);
  }
  void write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  fs::path folder_;
};

std::string good(const std::string& name) { return readAll(fs::path(render_test::dataFolder()) / name); }

TEST_F(CorruptFilesTest, SpoiledPicturesGiveEmptySpritesAndDrawHarmlessly) {
  const std::string png = good("pictures/red_blue.png");
  // The size fields of the header, to claim a picture far larger than the data.
  std::string huge = png;
  huge.replace(16, 8, std::string("\x00\x00\x75\x30\x00\x00\x75\x30", 8));
  std::string flipped = png;
  for (size_t i = 40; i < flipped.size(); i += 7) flipped[i] = static_cast<char>(~flipped[i]);
  const std::vector<std::string> pictures = {
      "",
      png.substr(0, 8),               // the signature alone
      png.substr(0, 33),              // the header and nothing after
      png.substr(0, png.size() / 2),  // cut in the middle of the data
      huge,
      flipped,
      std::string(5000, '\xFF'),
      good("fonts/tiny.fnt"),
      std::string("\xFF\xD8\xFF\xE0", 4) + std::string(300, '\0'),  // a JPEG that stops at once
      std::string("GIF89a\xFF\xFF\xFF\xFF", 10),
      // Named .png but another format, each asking for an absurd size, and a good JPEG:
      // the asset tree holds PNG only.
      hostile_pictures::jpegHeader(26982, 29039) + std::string(1700, '\x55'),
      hostile_pictures::xcfHeader(),
      hostile_pictures::bmpHeader(),
      hostile_pictures::svgBehindJpegHeader(23200),
      hostile_pictures::encoded(6, 6, true),
      hostile_pictures::pngHeader(engine::kMaxAssetPictureSide + 1, 8),
  };
  Scene* scene = runScene();
  for (size_t i = 0; i < pictures.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string name = "picture" + std::to_string(i) + ".png";
    write(name, pictures[i]);
    Sprite* whole = Sprite::create(name);
    Sprite* region = Sprite::createWithRegion(name, Rect(0, 0, 4, 4));
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(region, nullptr);
    scene->addChild(whole);
    scene->addChild(region);
    render_test::Frame frame;
    const Size size = whole->contentSize();
    EXPECT_TRUE(size == Size(0, 0) || (size.width > 0 && size.height > 0 && size.width < 30000));
    EXPECT_EQ(TextureCache::shared().contains(name), size.width > 0);
  }
}

// A refused picture is a missing one: the screen goes on without it, and the person at
// the command line reads its name once, however often it is asked for.
TEST_F(CorruptFilesTest, ARefusedPictureIsNamedOnceAndShowsAsNothing) {
  write("posing.png", hostile_pictures::jpegHeader(26982, 29039) + std::string(1700, '\x55'));
  Scene* scene = runScene();
  ::testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) {
    Sprite* sprite = Sprite::create("posing.png");
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    EXPECT_EQ(sprite->contentSize(), Size(0, 0));
    render_test::Frame frame;
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("posing.png"), std::string::npos) << said;
  EXPECT_EQ(said.find("posing.png"), said.rfind("posing.png")) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST_F(CorruptFilesTest, SpoiledFontsGiveLabelsThatDrawHarmlessly) {
  const std::string common = "common lineHeight=10 base=8 scaleW=32 scaleH=16 pages=1\npage id=0 file=\"tiny.png\"\n";
  const std::vector<std::string> fonts = {
      common + "char id=65 x=1000 y=1000 width=50 height=50 xoffset=0 yoffset=0 xadvance=6\n",  // off the page
      common + "char id=65 x=-40 y=-40 width=8 height=8 xoffset=-100000 yoffset=-100000 xadvance=-100000\n",
      common + "char id=65 x=0 y=0 width=2147483647 height=2147483647 xoffset=0 yoffset=0 xadvance=2147483647\n",
      common + "char id=65 x=0 y=0 width=99999999999999999999 height=5 xadvance=nan\n",
      common + "char id=-1 x=0 y=0 width=5 height=8\nchar id=4294967361 width=5 height=8 xadvance=6\n",
      common + "char id=65 width=5 height=8 xadvance=6\nkerning first=65 second=65 amount=-2147483647\n"
               "kerning first=66 second=67 amount=9\n",
      common + "char id=65 x=\"0 y=0 width=5 height=8 xadvance=6\n",  // an unclosed quote
      common + "char id= = == x==0 width=5= height=8 xadvance\n",
      "common lineHeight=2147483647\npage id=0 file=\"tiny.png\"\nchar id=65 width=5 height=8 xadvance=6\n",
      "common lineHeight=-10\npage id=0 file=\"tiny.png\"\nchar id=65 width=5 height=8 xadvance=6\n",
      "common lineHeight=10\npage id=0 file=\"font4.fnt\"\nchar id=65 width=5 height=8 xadvance=6\n",  // itself
      "common lineHeight=10\npage id=0 file=\"../../../../../../dev/zero\"\nchar id=65 width=5 height=8\n",
      "common lineHeight=10\npage id=0 file=\"\"\nchar id=65 width=5 height=8 xadvance=6\n",
      "common lineHeight=10\npage id=0 file=\"tiny.png\"\n",  // no characters
      std::string(100000, 'c') + "\n" + common,
      std::string("\0\xFF\xFE common\0 lineHeight=10\n", 26) + common + "char id=65 width=5 height=8 xadvance=6\n",
      common + "char id=65 width=5 height=8 xadvance=6",  // no final newline
  };
  Scene* scene = runScene();
  for (size_t i = 0; i < fonts.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string name = "font" + std::to_string(i) + ".fnt";
    write(name, fonts[i]);
    Label* label = Label::create(name, "AAB\nA\xD0\x94\xFF\n\nAA");
    ASSERT_NE(label, nullptr);
    label->setAlignment(TextAlignment::Right);
    label->setText("A\nAA");
    label->setPosition({10, 7});
    scene->addChild(label);
    render_test::Frame frame;
    scene->removeChild(label);
  }
}

// A font names its page picture itself; like every other asset name it must stay inside
// the asset tree, even when the picture it names outside is a good one.
TEST_F(CorruptFilesTest, AFontsPageOutsideTheAssetTreeIsNotRead) {
  const fs::path outside = fs::path(folder_.string() + "-outside");
  fs::create_directories(outside / "sub");
  fs::copy_file(folder_ / "tiny.png", outside / "tiny.png", fs::copy_options::overwrite_existing);
  const std::string chars = "char id=65 x=0 y=0 width=5 height=8 xoffset=0 yoffset=0 xadvance=6\n";
  struct Case {
    std::string page;
    bool loads;
  } cases[] = {
      {"tiny.png", true},
      {"../" + outside.filename().string() + "/tiny.png", false},
      {(outside / "tiny.png").string(), false},
      {"sub/../../" + outside.filename().string() + "/tiny.png", false},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    const std::string name = "paged" + std::to_string(i++) + ".fnt";
    write(name, "common lineHeight=10 base=8 scaleW=32 scaleH=16 pages=1\npage id=0 file=\"" + c.page + "\"\n" + chars);
    Label* label = Label::create(name, "A");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->contentSize().width > 0, c.loads);
  }
  fs::remove_all(outside);
}

// Sounds spoiled in every way a file on a device can be, the last one a picture.
std::vector<std::string> spoiledSounds() {
  const std::string mp3 = good("tone.mp3");
  return {
      mp3.substr(0, 4),
      mp3.substr(0, 200),
      mp3.substr(0, mp3.size() / 2),
      std::string("ID3\x04\x00\x00\x7F\x7F\x7F\x7F", 10),  // a tag that claims 256 MB
      std::string("ID3\x04\x00\x00\x00\x00\x00\x10", 10) + std::string(16, 'x') + std::string(4000, '\xFF'),
      [] {
        std::string frames;
        for (int i = 0; i < 500; ++i) frames += std::string("\xFF\xFB\x90\x64", 4) + std::string(60, '\x55');
        return frames;
      }(),
      std::string(10000, '\0'),
      good("pictures/red_blue.png"),
  };
}

TEST_F(CorruptFilesTest, SpoiledSoundsPlayOrStaySilentAndStopCleanly) {
  const std::vector<std::string> sounds = spoiledSounds();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(Audio::useDeviceChannel());
  AudioChannel& channel = Audio::channel();
  for (size_t i = 0; i < sounds.size(); ++i) {
    SCOPED_TRACE(i);
    const fs::path path = folder_ / ("sound" + std::to_string(i) + ".mp3");
    write(path.filename().string(), sounds[i]);
    channel.play(path.string());
    channel.play(path.string());  // again over itself
    channel.stop();
    EXPECT_FALSE(channel.isPlaying());
  }
  Audio::setChannel(nullptr);
}

// Headless, a sound plays on the frame clock for as long as its file lasts; whatever a
// spoiled file holds, it never plays for longer than the good one it was cut from.
TEST_F(CorruptFilesTest, SpoiledSoundsPlayHeadlessForNoLongerThanTheirGoodOriginal) {
  Audio::useRecordingChannel();
  AudioChannel& channel = Audio::channel();
  write("good.mp3", good("tone.mp3"));
  const double goodLength = Audio::lengthSeconds((folder_ / "good.mp3").string());
  ASSERT_GT(goodLength, 2);
  const std::vector<std::string> sounds = spoiledSounds();
  for (size_t i = 0; i < sounds.size(); ++i) {
    SCOPED_TRACE(i);
    const fs::path path = folder_ / ("sound" + std::to_string(i) + ".mp3");
    write(path.filename().string(), sounds[i]);
    channel.play(path.string());
    const double length = Audio::lengthSeconds(path.string());
    EXPECT_GE(length, 0);
    EXPECT_LE(length, goodLength);
    Director::shared().advance(length + 0.02);
    EXPECT_FALSE(channel.isPlaying());
  }
  Audio::setChannel(nullptr);
}

}  // namespace
