#pragma once
// Settings that whoever runs or deploys the program gives through the environment.

#include <string>

namespace engine {

// The value of the environment variable name; empty when it is unset.
std::string environmentValue(const std::string& name);

}  // namespace engine
