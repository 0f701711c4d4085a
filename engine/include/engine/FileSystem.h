#pragma once
// Asset lookup by relative path through a list of search folders under the asset root,
// whole-file reading, the writable folder and the device's language.

#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileSystem {
 public:
  static FileSystem& shared();

  // The asset root: $PREFIX_ASSETS (the launch description's environment prefix), else
  // "assets" beside the program, else the installed share/NAME/assets. The root itself is
  // always searched first.
  void setAssetRoot(const std::string& absolutePath);
  const std::string& assetRoot() const;
  void addSearchPath(const std::string& relativeFolder);  // searched in the order added
  void resetSearchPaths();
  std::vector<std::string> searchPaths() const;
  // Changes whenever the root or the search list does: a cache keyed by relative paths
  // holds files of one generation only.
  unsigned lookupGeneration() const;

  // The full path of the first search folder that holds the file; empty when none does.
  // A full path inside the writable folder names a file the program saved there itself.
  std::string fullPath(const std::string& relativePath) const;
  // The path relative to the asset root, for logs ("sounds/en/numbers/number_7.mp3").
  std::string relativeToRoot(const std::string& fullPath) const;
  std::optional<std::string> readFile(const std::string& relativePath) const;
  // In the browser the tree arrives over the network: true while this file of it is still
  // on its way (and it is asked for first), and while files of the search folders are.
  // Elsewhere every file is here and both are false.
  bool isArriving(const std::string& relativePath) const;
  bool isBringingAssets() const;
  // True when the folder (relative to the asset root; "" for the root) exists and its
  // files can be listed and read.
  bool isReadableFolder(const std::string& relativeFolder) const;
  std::string writableFolder() const;  // created when missing; ends with "/"; empty without a home

  // The device's language as a two-letter code: the first of LANGUAGE's list, else from LC_ALL,
  // LC_MESSAGES or LANG ("en" when unset or C, which also sets LANGUAGE aside).
  std::string systemLanguage() const;
};

}  // namespace engine
