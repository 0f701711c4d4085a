#pragma once
// Outside text (an argument, a script word, a path) as it is quoted in a one-line message:
// cut to a readable length, control bytes escaped, so a huge or hostile value can neither
// flood the terminal nor steer it.

#include <string>

namespace engine {

constexpr size_t kLongestQuote = 80;  // bytes of the value that are shown

// 'value', with bytes below 0x20 and 0x7f as \xNN, and "..." when it was cut.
std::string quoteForMessage(const std::string& value);

}  // namespace engine
