/*
 * Plays sounds through the shared audio channel and checks what it records, how long it reports
 * playing and how it copes with bad files or no device. The recording tests run on a simulated
 * clock that moves only when the runner is advanced, so lengths are checked without waiting. The
 * device tests choose an SDL driver through the environment, which has to happen before the
 * channel is opened. The channel belongs to the whole process, so tests that install one
 * themselves mostly end by setting it back to null.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/Audio.h"
#include "engine/FileSystem.h"
#include "engine/HeadlessRunner.h"

namespace fs = std::filesystem;
using engine::Audio;
using engine::SoundEvent;

namespace {

// Built from the path the compiler saw, so the source tree must still be there when the tests run.
const fs::path kData = fs::path(__FILE__).parent_path() / "data";

// Sets an environment variable for one scope and puts the earlier state back at its end. Only the
// pointer to the name is kept, so the name must outlive the object; the callers pass literals.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // The old value is copied before setenv() can overwrite its storage. had_ tells a variable
    // that was set but empty from one that was not set, which has to be unset again.
    if (const char* old = std::getenv(name)) saved_ = old, had_ = true;
    setenv(name, value, 1);
  }
  ~ScopedEnvironment() {
    if (had_) {
      setenv(name_, saved_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::string saved_;
  bool had_ = false;
};

TEST(RecordingAudio, RecordsPlaysAndStopsWithFrameTimeAndAssetPath) {
  engine::HeadlessRunner runner;
  engine::FileSystem& files = engine::FileSystem::shared();
  std::string savedRoot = files.assetRoot();
  // With the root one level above the data folder, the bare name found through the search path and
  // the name with its folder are both recorded as data/tone.mp3.
  files.setAssetRoot(kData.parent_path().string());
  files.addSearchPath("data");

  engine::AudioChannel& channel = Audio::channel();
  channel.play(files.fullPath("tone.mp3"));
  EXPECT_TRUE(channel.isPlaying());
  runner.advance(0.5);
  channel.play(files.fullPath("no-such-sound.mp3"));  // not found: never reaches the device
  channel.stop();
  EXPECT_FALSE(channel.isPlaying());
  runner.advance(0.25);
  channel.play(files.fullPath("data/tone.mp3"));

  const std::vector<SoundEvent>& events = runner.sounds();
  // Four calls on existing sounds and stops would be too many: only two plays and one stop count,
  // at 0, 0.5 and 0.5 + 0.25 = 0.75 s.
  ASSERT_EQ(events.size(), 3u);
  struct Expected {
    double time;
    bool isPlay;
    const char* path;
  } expected[] = {{0.0, true, "data/tone.mp3"}, {0.5, false, ""}, {0.75, true, "data/tone.mp3"}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(events[i].time, expected[i].time, 1e-6) << i;
    EXPECT_EQ(events[i].isPlay, expected[i].isPlay) << i;
    EXPECT_EQ(events[i].path, expected[i].path) << i;
  }
  Audio::clearRecordedEvents();
  EXPECT_TRUE(Audio::recordedEvents().empty());
  files.setAssetRoot(savedRoot);
}

TEST(RecordingAudio, ASoundPlaysForItsOwnLength) {
  engine::HeadlessRunner runner;
  fs::path garbage = fs::temp_directory_path() / ("garbage-" + std::to_string(getpid()) + ".mp3");
  std::ofstream(garbage, std::ios::binary) << "ID3 not audio at all";
  struct Case {
    fs::path file;
    double seconds;  // as sox measures the decoded file
  } cases[] = {
      {kData / "tone.mp3", 2.063},
      {fs::path(__FILE__).parent_path().parent_path().parent_path() / "assets/sounds/en/phrases/correct/molodec.mp3",
       0.835},
      {garbage, 0},
      {kData / "missing.mp3", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    // The tolerance is smaller than the 0.1 s margin used below. A tone measured at 2.063 s may be
    // 2.003 to 2.123 s long, and it is checked at 1.963 and 2.163 s.
    EXPECT_NEAR(Audio::lengthSeconds(c.file.string()), c.seconds, 0.06);
    Audio::channel().play(c.file.string());
    runner.advance(c.seconds - 0.1);
    EXPECT_EQ(Audio::channel().isPlaying(), c.seconds > 0) << "still playing just before its end";
    runner.advance(0.2);
    EXPECT_FALSE(Audio::channel().isPlaying()) << "over just after its end";
  }
  fs::remove(garbage);
}

TEST(RecordingAudio, OtherChannelsRecordNothing) {
  Audio::useRecordingChannel();
  Audio::channel().play((kData / "tone.mp3").string());
  Audio::setChannel(nullptr);  // back to silence
  Audio::channel().play((kData / "tone.mp3").string());
  EXPECT_FALSE(Audio::channel().isPlaying());
  // The sound played on the recording channel is no longer listed either once that channel has
  // been replaced.
  EXPECT_TRUE(Audio::recordedEvents().empty());
}

TEST(DeviceAudio, PlaysGoodFilesAndSkipsBadOnes) {
  ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
  ASSERT_TRUE(Audio::useDeviceChannel());
  engine::AudioChannel& channel = Audio::channel();

  fs::path corrupt = fs::temp_directory_path() / ("corrupt-" + std::to_string(getpid()) + ".mp3");
  std::ofstream(corrupt, std::ios::binary) << "ID3 this is not really audio \x01\x02\x03";
  fs::path empty = fs::temp_directory_path() / ("empty-" + std::to_string(getpid()) + ".mp3");
  std::ofstream(empty, std::ios::binary).flush();

  // Good files stand between the bad ones to show that a bad file silences a sound already playing
  // and that the channel still works afterwards.
  struct Case {
    std::string path;
    bool plays;
  } cases[] = {
      {(kData / "tone.mp3").string(), true},
      {corrupt.string(), false},
      {(kData / "tone.mp3").string(), true},
      {empty.string(), false},
      {"", false},
      {(kData / "missing.mp3").string(), false},
      {(kData / "tone.mp3").string(), true},
  };
  for (const Case& c : cases) {
    channel.play(c.path);  // a bad file also ends the sound before it
    EXPECT_EQ(channel.isPlaying(), c.plays) << c.path;
  }
  channel.stop();
  EXPECT_FALSE(channel.isPlaying());
  channel.stop();  // twice is harmless

  Audio::setChannel(nullptr);
  fs::remove(corrupt);
  fs::remove(empty);
}

// Opened in the background, the channel takes a sound asked for at once: it waits for
// the opening, then plays. Without a device it stays silent.
TEST(DeviceAudio, OpenedInTheBackgroundPlaysTheFirstSoundOrStaysSilent) {
  struct Case {
    const char* driver;
    bool plays;
  } cases[] = {{"no-such-driver", false}, {"dummy", true}};
  for (const Case& c : cases) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", c.driver);
    Audio::useDeviceChannelOpenedInBackground();
    Audio::channel().stop();  // before the opening ends: nothing to stop, nothing waits
    Audio::channel().play((kData / "tone.mp3").string());
    EXPECT_EQ(Audio::channel().isPlaying(), c.plays) << c.driver;
    // The channel goes before the driver setting is restored at the end of the round, so the next
    // round opens a new one under its own driver.
    Audio::setChannel(nullptr);
  }
}

TEST(DeviceAudio, NoDeviceMeansSilenceNotFailure) {
  ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
  // The failed opening is reported by the result alone; play and stop can still be called on the
  // channel.
  EXPECT_FALSE(Audio::useDeviceChannel());
  Audio::channel().play((kData / "tone.mp3").string());
  EXPECT_FALSE(Audio::channel().isPlaying());
  Audio::channel().stop();
}

}  // namespace
