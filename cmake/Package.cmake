# `cpack -G DEB` builds a Debian package of the installed tree. Its library
# dependencies are found by dpkg-shlibdeps from the program itself, not written here.

set(COUNT_ALONG_MAINTAINER "Count Along developers <count-along@users.noreply.invalid>" CACHE STRING
    "The package maintainer, as Name <address>")

set(CPACK_PACKAGE_NAME count-along)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Count Along developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "numbers, counting and first sums for children of 3 to 7")
set(CPACK_PACKAGE_DESCRIPTION "A game in English and Russian that teaches small children the numbers
from 0 to 100 and their first sums. Every task is spoken aloud, so a child
who cannot read yet plays on their own; every answer is met with spoken
praise or encouragement. Learning sections and seven short games.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${COUNT_ALONG_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# The sound is played through SDL_mixer, opened at run time (dlopen) with the device.
# Downloads are limited to http and https with options libcurl has since 7.85.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0, libcurl4 (>= 7.85.0)")
set(COUNT_ALONG_HOMEPAGE "" CACHE STRING "The game's web page, for the package's Homepage field")
if(COUNT_ALONG_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${COUNT_ALONG_HOMEPAGE})
endif()
# Opened only when a grown-up opens the apps shelf's page (dlopen, so dpkg-shlibdeps cannot
# see it); without it the page opens in the browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libwebkit2gtk-4.1-0, xdg-utils")
# Directories the package shares with others stay owned by root, mode 755.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
