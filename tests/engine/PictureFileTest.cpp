// Saving a downloaded picture: only real pictures are written, always as RGB, and never
// over the old file unless the new one is whole.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/PictureFile.h"

namespace {

namespace fs = std::filesystem;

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

// The header of a PNG claiming width x height, with nothing behind it.
std::string pngHeader(unsigned width, unsigned height) {
  // The length is passed because the bytes contain zeros, at which a plain C string would end: 8
  // for the signature, 4 for the chunk length and 4 for its type make 16.
  std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (unsigned v : {width, height}) {
    // PNG stores numbers with the highest byte first, so a width of 10 becomes 0, 0, 0, 10.
    for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xFF);
  }
  return b + std::string("\x08\x06\0\0\0", 5);
}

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
  // The unnamed stream closes at the end of the statement, so the old content is on disk before
  // the first attempt to save.
  std::ofstream(target, std::ios::binary) << "the earlier icon";
  const std::string truncated = dataPicture().substr(0, 60);
  // Besides an empty string, a web page and a picture cut off after 60 bytes, there are headers
  // with impossible sizes: 100000 x 100000 would take 30 GB as RGB, and a width of 0 has no
  // pixels. The last entry is the bare start of a JPEG.
  for (const std::string& bytes : {std::string(), std::string("<html>not found</html>"), truncated,
                                   pngHeader(100000, 100000), pngHeader(0, 10), std::string("\xFF\xD8\xFF\xE0", 4)}) {
    SCOPED_TRACE(bytes.size());
    EXPECT_FALSE(engine::savePictureAsRgb(bytes, target.string()));
    EXPECT_EQ(readBytes(target), "the earlier icon");
    // A failed save must not leave its temporary file behind either.
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"img.png"}));
  }
}

TEST_F(PictureFileTest, AFolderThatCannotBeWrittenSavesNothing) {
  EXPECT_FALSE(engine::savePictureAsRgb(dataPicture(), (folder / "missing" / "img.png").string()));
  EXPECT_FALSE(engine::savePictureAsRgb(dataPicture(), ""));
  // Also shows that the missing folder was not created along the way.
  EXPECT_TRUE(filesInFolder().empty());
}

}  // namespace
