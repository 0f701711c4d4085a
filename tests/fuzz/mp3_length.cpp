// MP3 length from the frame headers. Two kinds of input, told by the first byte:
// - raw bytes: the length is finite, not negative, and no longer than the file could
//   hold (a frame plays at most about 1 ms a byte, at 8 kbit/s; only the last may be cut);
// - frames built from the input (an optional ID3 tag, whole frames, trailing junk that
//   starts with no frame header): the length is exactly the sum of the frames' lengths.
#include <cmath>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "Mp3Length.h"

namespace {

struct Reader {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  uint8_t next() { return at < size ? data[at++] : 0; }
  bool done() const { return at >= size; }
};

const int kBitRates[2][3][16] = {
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}},
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}},
};

// One valid frame chosen by the reader: its bytes and its seconds.
double appendFrame(Reader& in, std::vector<uint8_t>& out) {
  const int versions[3] = {0, 2, 3};  // 2.5, 2, 1
  const int version = versions[in.next() % 3];
  const int layer = 1 + in.next() % 3;
  const bool mpeg1 = version == 3;
  const int bitIndex = 1 + in.next() % 14;
  const int rateIndex = in.next() % 3;
  const int padding = in.next() & 1;
  const int baseRates[3] = {44100, 48000, 32000};
  const int sampleRate = baseRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
  const long bitRate = kBitRates[mpeg1 ? 0 : 1][layer - 1][bitIndex] * 1000L;
  const int samples = layer == 1 ? 384 : layer == 3 && !mpeg1 ? 576 : 1152;
  // The frame sizes of ISO 11172-3 and 13818-3, with the slot of layer I four bytes.
  const long bytes = layer == 1 ? (12 * bitRate / sampleRate + padding) * 4 : samples / 8 * bitRate / sampleRate + padding;
  const size_t start = out.size();
  out.resize(start + static_cast<size_t>(bytes), 0);
  out[start] = 0xFF;
  out[start + 1] = static_cast<uint8_t>(0xE0 | version << 3 | (4 - layer) << 1 | (in.next() & 1));
  out[start + 2] = static_cast<uint8_t>(bitIndex << 4 | rateIndex << 2 | padding << 1 | (in.next() & 1));
  out[start + 3] = in.next();
  for (size_t i = start + 4; i < out.size() && !in.done(); i += 37) out[i] = in.next();
  return static_cast<double>(samples) / sampleRate;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  if (data[0] & 1) {
    const double seconds = engine::mp3LengthOfBytes(data + 1, size - 1);
    FUZZ_CHECK(std::isfinite(seconds) && seconds >= 0, std::to_string(seconds));
    // 8 kbit/s is a millisecond a byte (a little more where the frame size rounds down);
    // a last frame cut short still counts whole, and none plays longer than 0.15 s.
    FUZZ_CHECK(seconds <= 0.0011 * static_cast<double>(size) + 0.15, std::to_string(seconds));
    return 0;
  }
  Reader in{data + 1, size - 1};
  std::vector<uint8_t> file;
  const uint8_t shape = in.next();
  if (shape & 1) {
    const size_t tagBytes = in.next() * 3u;
    file = {'I', 'D', '3', 4, 0, 0, 0, 0, static_cast<uint8_t>(tagBytes >> 7), static_cast<uint8_t>(tagBytes & 0x7F)};
    // The tag's body may hold anything, frame headers included.
    for (size_t i = 0; i < tagBytes; ++i) file.push_back(i % 2 ? 0xFF : in.next());
  }
  // Junk before the first frame that holds no frame header of its own, and no tag's
  // start either (below 'I').
  for (int i = in.next() % 8; i > 0; --i) file.push_back(in.next() & 0x3F);
  double expected = 0;
  const int frames = 1 + in.next() % 24;
  for (int i = 0; i < frames; ++i) expected += appendFrame(in, file);
  if (shape & 2) {
    const uint8_t trailer[] = {'T', 'A', 'G'};
    file.insert(file.end(), trailer, trailer + 3);
    while (!in.done()) file.push_back(in.next());
  }
  const double seconds = engine::mp3LengthOfBytes(file.data(), file.size());
  FUZZ_CHECK(std::fabs(seconds - expected) < 1e-9, std::to_string(seconds) + " != " + std::to_string(expected));
  return 0;
}
