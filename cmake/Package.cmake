# `cpack -G DEB` builds three Debian packages from the installed tree's two components:
#   count-along       the program and its desktop files, for this architecture;
#   count-along-data  share/count-along (pictures, sounds, fonts, texts), Architecture: all,
#                     which the program needs at exactly its own version;
#   count-along-dbgsym the program's debug symbols (a .ddeb), split off the shipped binary.
# The program's library dependencies are found by dpkg-shlibdeps from the program itself.

set(COUNT_ALONG_MAINTAINER "Count Along developers <count-along@users.noreply.invalid>" CACHE STRING
    "The package maintainer, as Name <address>")

set(CPACK_PACKAGE_NAME count-along)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Count Along developers")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program data)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${COUNT_ALONG_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(COUNT_ALONG_HOMEPAGE "" CACHE STRING "The game's web page, for the package's Homepage field")
if(COUNT_ALONG_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${COUNT_ALONG_HOMEPAGE})
endif()
# Directories the package shares with others stay owned by root, mode 755.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Each package's own description, its first line the summary (no CPACK_PACKAGE_DESCRIPTION_SUMMARY,
# which CPack would put above both).
set(about_the_game "A game in English and Russian that teaches small children the numbers
from 0 to 100 and their first sums. Every task is spoken aloud, so a child
who cannot read yet plays on their own; every answer is met with spoken
praise or encouragement. Learning sections and seven short games.")

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME count-along)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "numbers, counting and first sums for children of 3 to 7
${about_the_game}")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
# The sound is played through SDL_mixer, opened at run time (dlopen) with the device.
# Downloads are limited to http and https with options libcurl has since 7.85.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0, libcurl4 (>= 7.85.0)")
# Opened only when a grown-up opens the apps shelf's page (dlopen, so dpkg-shlibdeps cannot
# see it); without it the page opens in the browser through xdg-open.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "libwebkit2gtk-4.1-0, xdg-utils")
# The symbols go to count-along-dbgsym, which strips the shipped program; stripping
# at install time as well would leave nothing to split off.
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_PROGRAM_DEBUGINFO_PACKAGE ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebugSymbolsPackage.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StripStagedProgram.cmake)

set(CPACK_DEBIAN_DATA_PACKAGE_NAME count-along-data)
set(CPACK_DEBIAN_DATA_DESCRIPTION "numbers and first sums for children of 3 to 7 (data)
${about_the_game}
.
This package holds the pictures, voices, fonts and texts, the same on every
architecture.")
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_DATA_PACKAGE_DEPENDS "")

# The program depends on count-along-data (= its own version).
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
include(CPack)
cpack_add_component(program DEPENDS data)
cpack_add_component(data)
