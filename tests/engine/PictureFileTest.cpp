// Saving a downloaded picture: only real pictures are written, always as RGB, and never
// over the old file unless the new one is whole.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/PictureFile.h"
#include "support/EncodedPictures.h"
#include "support/HostilePictures.h"

namespace {

namespace fs = std::filesystem;
using namespace hostile_pictures;

// Gives an empty string when the file cannot be opened, so a missing file shows up as a failed
// comparison.
std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Finds the picture by way of this source file's own path, not through an asset root.
std::string dataPicture() { return readBytes(fs::path(__FILE__).parent_path() / "data" / "pictures" / "red_blue.png"); }

class PictureFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs that happen at the same time out of each other's folder.
    folder = fs::temp_directory_path() / ("count-along-picture-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    target = folder / "img.png";
  }
  void TearDown() override { fs::remove_all(folder); }

  // The order of a directory listing is unspecified, so comparing the result with a list works as
  // long as one name at most is expected.
  std::vector<std::string> filesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
  }

  fs::path folder, target;
};

TEST_F(PictureFileTest, SavesAPictureAsRgbUnderItsNameAndNothingElse) {
  ASSERT_TRUE(engine::savePictureAsRgb(dataPicture(), target.string()));
  const std::string saved = readBytes(target);
  // Guards the index below: the colour type sits at offset 25, after the signature (8), chunk
  // length and type (8), width and height (8) and bit depth (1).
  ASSERT_GT(saved.size(), 26u);
  EXPECT_EQ(saved.substr(1, 3), "PNG");
  EXPECT_EQ(static_cast<int>(saved[25]), 2);  // colour type 2: RGB, no alpha
  EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"img.png"}));  // the temporary name is gone
}

TEST_F(PictureFileTest, WhatIsNoPictureLeavesTheEarlierFileAlone) {
  std::ofstream(target, std::ios::binary) << "the earlier icon";
  const std::string truncated = dataPicture().substr(0, 60);
  // Bodies that posed as pictures: the SVG crashed every game that opened the menu, the
  // others asked for gigabytes or reached decoders of formats no download may be.
  for (const std::string& bytes :
       {std::string(), std::string("<html>not found</html>"), truncated, pngHeader(100000, 100000), pngHeader(0, 10),
        std::string("\xFF\xD8\xFF\xE0", 4), svgBehindJpegHeader(23200), svgBehindJpegHeader(2000),
        jpegHeader(26982, 29039), jpegHeader(200, 200), xcfHeader(), bmpHeader()}) {
    SCOPED_TRACE(bytes.size());
    EXPECT_FALSE(engine::savePictureAsRgb(bytes, target.string()));
    EXPECT_EQ(readBytes(target), "the earlier icon");
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"img.png"}));
  }
}

TEST_F(PictureFileTest, AJpegIsSavedAsAnRgbPngOfItsSize) {
  ASSERT_TRUE(engine::savePictureAsRgb(encoded(9, 6, true), target.string()));
  const std::string saved = readBytes(target);
  const engine::PictureHeader header = engine::readPictureHeader(saved);
  EXPECT_EQ(header.format, engine::PictureFormat::Png);
  EXPECT_EQ(header.width, 9u);
  EXPECT_EQ(header.height, 6u);
  EXPECT_EQ(static_cast<int>(saved[25]), 2);
}

// Links planted where the picture or a temporary file of a guessable name goes never
// lead the write elsewhere: the picture lands in the folder and the victim is untouched.
TEST_F(PictureFileTest, PlantedLinksAreNotFollowed) {
  const fs::path victim = folder / "victim";
  std::ofstream(victim, std::ios::binary) << "precious";
  fs::create_symlink(victim, target);
  for (const std::string& guess : {".tmp-" + std::to_string(::getpid()), std::string(".tmp"), std::string(".XXXXXX")}) {
    fs::create_symlink(victim, target.string() + guess);
  }
  ASSERT_TRUE(engine::savePictureAsRgb(dataPicture(), target.string()));
  EXPECT_EQ(readBytes(victim), "precious");
  EXPECT_FALSE(fs::is_symlink(target));
  EXPECT_EQ(engine::readPictureHeader(readBytes(target)).format, engine::PictureFormat::Png);
}

TEST_F(PictureFileTest, AFolderThatCannotBeWrittenSavesNothing) {
  EXPECT_FALSE(engine::savePictureAsRgb(dataPicture(), (folder / "missing" / "img.png").string()));
  EXPECT_FALSE(engine::savePictureAsRgb(dataPicture(), ""));
  // Also shows that the missing folder was not created along the way.
  EXPECT_TRUE(filesInFolder().empty());
}

}  // namespace
