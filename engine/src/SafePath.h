#pragma once
// Asset names come from data files (string tables, fonts), so they must not reach
// outside the asset tree: no absolute path, no root, no "..".

#include <string>

namespace engine {

bool isSafeRelativePath(const std::string& relativePath);

}  // namespace engine
