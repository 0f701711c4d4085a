// Page addresses: a shipped page's address from any folder name, and which addresses
// belong with a page in its panel.

#include <gtest/gtest.h>

#include <string>

#include "engine/PageAddress.h"

namespace {

// Characters with a meaning of their own in an address are percent-encoded, while slashes stay as
// separators. A bare # would start a fragment, a bare ? a query, and a bare % an escape. Letters
// outside ASCII are encoded byte by byte from their UTF-8 form, so one Cyrillic letter gives two
// escapes.
TEST(PageAddressTest, AFileAddressKeepsEveryFolderName) {
  struct Case {
    const char* path;
    const char* address;
  } cases[] = {
      {"/usr/share/count-along/assets/pages/apps_en.html", "file:///usr/share/count-along/assets/pages/apps_en.html"},
      {"/home/a b/#games/100%/page.html", "file:///home/a%20b/%23games/100%25/page.html"},
      {"/x/what?/page.html", "file:///x/what%3F/page.html"},
      {"/x/\xD0\xB8\xD0\xB3\xD1\x80\xD1\x8B/p.html", "file:///x/%D0%B8%D0%B3%D1%80%D1%8B/p.html"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(engine::fileAddress(c.path), c.address);
    // And the page's own address stays with it.
    EXPECT_TRUE(engine::staysWithPage(c.address, c.address));
  }
}

// Origins are compared as text, so they need one spelling: scheme and host in lower case and the
// port written out, 443 for https and 80 for http, without leading zeros. Anything before an @ in
// the host part is dropped, but a backslash ends that part as a slash does, so an @ after it no
// longer counts. A malformed port, a missing host or another scheme gives an empty string.
TEST(PageAddressTest, TheOriginOfAWebAddress) {
  struct Case {
    const char* url;
    const char* origin;
  } cases[] = {
      {"https://Example.ORG/apps?x=1#top", "https://example.org:443"},
      {"http://example.org:8080", "http://example.org:8080"},
      {"HTTP://127.0.0.1/page", "http://127.0.0.1:80"},
      {"https://example.org:0443/", "https://example.org:443"},
      {"https://example.org@evil.test/", "https://evil.test:443"},
      {"https://[::1]:9000/x", "https://[::1]:9000"},
      {"https://example.org\\@evil.test/", "https://example.org:443"},
      {"https://example.org:80x/", ""},
      {"https:///nohost", ""},
      {"file:///usr/share/page.html", ""},
      {"javascript:alert(1)", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(engine::webOrigin(c.url), c.origin);
  }
}

// A web page keeps targets of its own origin whatever their path; a different scheme, host or port
// leaves the panel. A shipped page keeps targets in its folder and below. Parent steps count even
// when written as %2E%2E, the folder name must match whole, so pagesX is not pages, and a file
// address naming a host does not stay.
TEST(PageAddressTest, OnlyThePagesOwnSiteOrFolderStaysInThePanel) {
  const std::string web = "https://apps.example.org/count-along/apps_en.html";
  const std::string shipped = "file:///usr/share/count-along/assets/pages/apps_en.html";
  struct Case {
    std::string page, target;
    bool stays;
  } cases[] = {
      {web, "https://apps.example.org/other/page.html", true},
      {web, "https://apps.example.org:443/count-along/apps_en.html#more", true},
      {web, "https://APPS.example.org/", true},
      {web, "http://apps.example.org/count-along/apps_en.html", false},
      {web, "https://apps.example.org:8443/", false},
      {web, "https://example.org/", false},
      {web, "https://apps.example.org.evil.test/", false},
      {web, "https://apps.example.org@evil.test/", false},
      {web, "file:///etc/passwd", false},
      {web, "javascript:location='https://evil.test'", false},
      {shipped, "file:///usr/share/count-along/assets/pages/apps_ru.html", true},
      {shipped, "file:///usr/share/count-along/assets/pages/apps_en.html#top", true},
      {shipped, "file:///usr/share/count-along/assets/pages/more/page.html", true},
      {shipped, "file:///usr/share/count-along/assets/pages/../json/en.json", false},
      {shipped, "file:///usr/share/count-along/assets/pages/%2E%2E/json/en.json", false},
      {shipped, "file:///usr/share/count-along/assets/pagesX/page.html", false},
      {shipped, "file:///etc/passwd", false},
      {shipped, "file://evil.test/usr/share/count-along/assets/pages/apps_ru.html", false},
      {shipped, "https://example.org/", false},
      {shipped, "about:blank", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page + " -> " + c.target);
    EXPECT_EQ(engine::staysWithPage(c.page, c.target), c.stays);
  }
}

}  // namespace
