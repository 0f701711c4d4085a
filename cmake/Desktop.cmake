# What a desktop needs besides the program and its assets: the menu entry, the icon in
# the hicolor theme, the AppStream metadata with screenshots made by the headless player,
# the man page, and the package's documentation.

set(COUNT_ALONG_APP_ID org.countalong.CountAlong CACHE STRING
    "The AppStream component id; the .desktop entry carries the same name")
set(COUNT_ALONG_SCREENSHOT_URL "" CACHE STRING
    "Web address where the screenshots are published; empty: the metadata lists none")

set(desktop_out ${CMAKE_BINARY_DIR}/desktop)
file(MAKE_DIRECTORY ${desktop_out}/screenshots ${desktop_out}/home)

# Screenshots from the real game, on a settings folder of their own, in English.
set(screenshots menu sections game)
set(screenshot_files "")
foreach(shot ${screenshots})
  list(APPEND screenshot_files ${desktop_out}/screenshots/${shot}.png)
endforeach()
add_custom_command(
  OUTPUT ${screenshot_files}
  COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${desktop_out}/home COUNT_ALONG_ASSETS=${CMAKE_SOURCE_DIR}/assets
          $<TARGET_FILE:count-along> --headless --lang en --size 1280x720 --epoch 1000000
          --script ${CMAKE_SOURCE_DIR}/desktop/screenshots.script
  WORKING_DIRECTORY ${desktop_out}/screenshots
  DEPENDS count-along ${CMAKE_SOURCE_DIR}/desktop/screenshots.script
  COMMENT "Taking the screenshots of the desktop metadata")

# The metadata names the screenshots only where they are published on the web.
set(SCREENSHOTS "")
if(COUNT_ALONG_SCREENSHOT_URL)
  string(APPEND SCREENSHOTS "  <screenshots>\n")
  set(kind "default")
  foreach(shot ${screenshots})
    string(APPEND SCREENSHOTS "    <screenshot type=\"${kind}\"><image>${COUNT_ALONG_SCREENSHOT_URL}/${shot}.png</image></screenshot>\n")
    set(kind "extra")
  endforeach()
  string(APPEND SCREENSHOTS "  </screenshots>\n")
endif()
configure_file(desktop/org.countalong.CountAlong.metainfo.xml.in ${desktop_out}/${COUNT_ALONG_APP_ID}.metainfo.xml @ONLY)
configure_file(desktop/org.countalong.CountAlong.desktop ${desktop_out}/${COUNT_ALONG_APP_ID}.desktop COPYONLY)
configure_file(desktop/count-along.6 ${desktop_out}/count-along.6 @ONLY)

# Debian wants manuals and the changelog compressed, reproducibly (no name, no time).
find_program(GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${desktop_out}/count-along.6.gz ${desktop_out}/changelog.gz
  COMMAND ${GZIP} -9nc ${desktop_out}/count-along.6 > ${desktop_out}/count-along.6.gz
  COMMAND ${GZIP} -9nc ${CMAKE_SOURCE_DIR}/desktop/changelog > ${desktop_out}/changelog.gz
  DEPENDS ${desktop_out}/count-along.6 ${CMAKE_SOURCE_DIR}/desktop/changelog
  COMMENT "Compressing the manual and the changelog")
add_custom_target(desktop-files ALL DEPENDS ${screenshot_files} ${desktop_out}/count-along.6.gz)

install(FILES ${desktop_out}/${COUNT_ALONG_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT program)
install(FILES ${desktop_out}/${COUNT_ALONG_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT program)
install(DIRECTORY desktop/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT program)
install(FILES ${desktop_out}/count-along.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT program)
install(FILES ${screenshot_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/count-along/screenshots COMPONENT data)
install(FILES desktop/README.players DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/count-along RENAME README COMPONENT program)
# Each package carries its own copyright and changelog.
install(FILES desktop/copyright ${desktop_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/count-along COMPONENT program)
install(FILES desktop/copyright ${desktop_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/count-along-data COMPONENT data)
install(FILES desktop/lintian/count-along-data DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT data)
