/*
 * Quotes a value for a message on one line: long values are shortened and end in three dots, and
 * control characters are made visible.
 */
#include "MessageQuote.h"

#include <cstdio>

namespace engine {

std::string quoteForMessage(const std::string& value) {
  size_t shown = value.size() <= kLongestQuote ? value.size() : kLongestQuote;
  // Never cut inside a UTF-8 character: back up over its continuation bytes.
  if (shown < value.size()) {
    while (shown > 0 && (static_cast<unsigned char>(value[shown]) & 0xC0) == 0x80) --shown;
  }
  std::string quoted = "'";
  for (size_t i = 0; i < shown; ++i) {
    const unsigned char c = static_cast<unsigned char>(value[i]);
    // A line break becomes \x0a, so the value cannot split the message. Bytes from 0x80 up pass
    // through, which keeps UTF-8 text readable.
    if (c < 0x20 || c == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      quoted += escaped;
    } else {
      quoted += static_cast<char>(c);
    }
  }
  if (shown < value.size()) quoted += "...";
  return quoted + "'";
}

}  // namespace engine
