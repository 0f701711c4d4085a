#pragma once
// How long an MP3 file plays, read from its frame headers without decoding it, so that
// the recording channel can tell when a sound would have ended on a real device.

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// Seconds of audio in the file at fullPath; 0 for a missing, empty or unreadable file.
double mp3LengthSeconds(const std::string& fullPath);
// The same for the file's bytes.
double mp3LengthOfBytes(const uint8_t* data, size_t size);

}  // namespace engine
