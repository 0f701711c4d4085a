/*
 * Builds file addresses and decides whether a link target stays with the page that holds it. A web
 * page is compared by origin, which webOrigin reduces to one spelling: lower-case scheme and host,
 * and a port that is always written out. A file page keeps its own folder and what lies below it,
 * compared on decoded paths. A page address that fits neither form keeps no target.
 */
#include "engine/PageAddress.h"

#include <cctype>
#include <cstdio>

namespace engine {

namespace {

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string schemeOf(const std::string& url) {
  const size_t colon = url.find(':');
  if (colon == std::string::npos || url.compare(colon, 3, "://") != 0) return "";
  return lower(url.substr(0, colon));
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The path of a file address, its escapes decoded; false when it has a host, a broken
// escape, a NUL or a "." or ".." segment.
bool filePath(const std::string& url, std::string& path) {
  if (schemeOf(url) != "file") return false;
  std::string rest = url.substr(7);  // after "file://"
  if (rest.empty() || rest[0] != '/') return false;  // a host, or nothing
  rest = rest.substr(0, rest.find_first_of("?#"));
  path.clear();
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] != '%') {
      path += rest[i];
      continue;
    }
    // An escape needs two hex digits after the sign: %20 gives 2 * 16 + 0 = 32, a space.
    if (i + 2 >= rest.size() || hexValue(rest[i + 1]) < 0 || hexValue(rest[i + 2]) < 0) return false;
    path += static_cast<char>(hexValue(rest[i + 1]) * 16 + hexValue(rest[i + 2]));
    i += 2;
  }
  if (path.find('\0') != std::string::npos) return false;
  // Segments are checked after decoding, so %2e%2e is refused just as a plain .. is.
  for (size_t start = 0; start <= path.size();) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string segment = path.substr(start, end - start);
    if (segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

// A byte outside the plain set becomes a three-character escape, so a space turns into %20, which
// filePath decodes back.
std::string fileAddress(const std::string& absolutePath) {
  std::string address = "file://";
  for (unsigned char c : absolutePath) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      address += static_cast<char>(c);
    } else {
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", c);
      address += escape;
    }
  }
  return address;
}

// Host Example.COM with port 080 under http comes out as example.com and 80, the same as with no
// port; an empty result means no web origin.
std::string webOrigin(const std::string& url) {
  const std::string scheme = schemeOf(url);
  if (scheme != "http" && scheme != "https") return "";
  std::string authority = url.substr(scheme.size() + 3);
  authority = authority.substr(0, authority.find_first_of("/?#\\"));
  // The last @ ends the user part, so a@b@host leaves host.
  if (const size_t at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
  std::string host = authority, port;
  if (!authority.empty() && authority[0] == '[') {  // an IPv6 address
    const size_t close = authority.find(']');
    if (close == std::string::npos) return "";
    // The brackets stay in the host, since the colons inside them do not start a port.
    host = authority.substr(0, close + 1);
    if (close + 1 < authority.size()) {
      if (authority[close + 1] != ':') return "";
      port = authority.substr(close + 2);
    }
  } else if (const size_t colon = authority.rfind(':'); colon != std::string::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  for (char c : port) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return "";
  }
  if (host.empty()) return "";
  if (port.empty()) port = scheme == "https" ? "443" : "80";
  while (port.size() > 1 && port[0] == '0') port.erase(0, 1);
  return scheme + "://" + lower(host) + ":" + port;
}

bool staysWithPage(const std::string& page, const std::string& target) {
  const std::string origin = webOrigin(page);
  if (!origin.empty()) return webOrigin(target) == origin;
  std::string pagePath, targetPath;
  if (!filePath(page, pagePath) || !filePath(target, targetPath)) return false;
  // The closing slash is kept: a page at /game/index.html yields /game/, which /games/x does not
  // start with.
  const std::string folder = pagePath.substr(0, pagePath.rfind('/') + 1);
  return targetPath.compare(0, folder.size(), folder) == 0;
}

}  // namespace engine
