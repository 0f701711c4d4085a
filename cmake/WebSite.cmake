# The page's script and wasm (count-along.js, count-along.wasm) and the static site in
# build-web/site: them, the asset tree, the repository's web/ folder and files.json, the
# list of every file with its size and content hash that the service worker keeps.

set(browser_dir ${CMAKE_SOURCE_DIR}/engine/src/platform/browser)
target_link_options(count-along PRIVATE
  -sMODULARIZE=1 -sEXPORT_NAME=createCountAlong -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sEXIT_RUNTIME=0 -sMIN_WEBGL_VERSION=1
  # The 2D renderer uses no WebGL extension: enabling them all costs start-up time.
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  --pre-js ${browser_dir}/boot.js)
set_property(TARGET count-along APPEND PROPERTY LINK_DEPENDS ${browser_dir}/boot.js)

set(site ${CMAKE_BINARY_DIR}/site)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_target(site ALL
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/web_site.py
          --site ${site} --program $<TARGET_FILE_DIR:count-along>/count-along
          --assets ${CMAKE_SOURCE_DIR}/assets --web ${CMAKE_SOURCE_DIR}/web
  DEPENDS count-along
  COMMENT "Assembling the static site in ${site}")
