#pragma once
// Addresses of pages: a file's address built from its path, and which addresses belong
// with a page shown in a panel (its own site, or the folder of a page shipped with the
// program). Plain text work, no platform.

#include <string>

namespace engine {

// "file://" and the absolute path with every byte outside the unreserved characters and
// "/" percent-encoded, so folders named with "#", "%", "?" or spaces keep their meaning.
std::string fileAddress(const std::string& absolutePath);

// "scheme://host:port" of an http or https address, scheme and host lower-cased and the
// default port written out; "" for any other address or one with no host.
std::string webOrigin(const std::string& url);

// Whether target may show in place of page: for an http or https page an address of the
// same origin; for a file page a file in the page's folder or below it. Anything else
// (another site, another scheme, a path that climbs out with "..") leaves the page.
bool staysWithPage(const std::string& page, const std::string& target);

}  // namespace engine
