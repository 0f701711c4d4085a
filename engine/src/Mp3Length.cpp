#include "Mp3Length.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

namespace {

struct Frame {
  long bytes = 0;
  int samples = 0;
  int sampleRate = 0;
};

// Bit rates in kbit/s by [MPEG-1 or not][layer - 1][index].
const int kBitRates[2][3][16] = {
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}},
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}},
};
const int kSampleRates[3] = {44100, 48000, 32000};

// The frame whose header starts at h; bytes 0 when it is not a valid header.
Frame readHeader(const uint8_t* h) {
  Frame frame;
  if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) return frame;
  const int version = (h[1] >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
  const int layer = 4 - ((h[1] >> 1) & 3);
  const int bitIndex = h[2] >> 4, rateIndex = (h[2] >> 2) & 3, padding = (h[2] >> 1) & 1;
  if (version == 1 || layer == 4 || rateIndex == 3) return frame;
  const bool mpeg1 = version == 3;
  const int kbps = kBitRates[mpeg1 ? 0 : 1][layer - 1][bitIndex];
  if (kbps == 0) return frame;
  frame.sampleRate = kSampleRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
  const long bitRate = kbps * 1000L;
  if (layer == 1) {
    frame.samples = 384;
    frame.bytes = (12 * bitRate / frame.sampleRate + padding) * 4;
  } else {
    frame.samples = layer == 3 && !mpeg1 ? 576 : 1152;
    frame.bytes = frame.samples / 8 * bitRate / frame.sampleRate + padding;
  }
  return frame;
}

}  // namespace

double mp3LengthSeconds(const std::string& fullPath) {
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) return 0;
  const std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return mp3LengthOfBytes(data.data(), data.size());
}

double mp3LengthOfBytes(const uint8_t* data, size_t size) {
  size_t at = 0;
  // An ID3v2 tag: ten bytes of header, then a size in four 7-bit bytes.
  if (size >= 10 && data[0] == 'I' && data[1] == 'D' && data[2] == '3') {
    at = 10 + ((data[6] & 0x7F) << 21 | (data[7] & 0x7F) << 14 | (data[8] & 0x7F) << 7 | (data[9] & 0x7F));
  }
  double seconds = 0;
  bool synced = false;
  while (at + 4 <= size) {
    const Frame frame = readHeader(&data[at]);
    if (frame.bytes <= 4) {
      if (synced) break;  // the audio ended (trailing tags or junk)
      ++at;               // still looking for the first frame
      continue;
    }
    synced = true;
    seconds += static_cast<double>(frame.samples) / frame.sampleRate;
    at += static_cast<size_t>(frame.bytes);
  }
  return seconds;
}

}  // namespace engine
