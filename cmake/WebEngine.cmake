# The engine for the browser (emcmake): SDL2 and SDL2_image come from emscripten's ports,
# the browser platform (engine/src/platform/browser/) stands in for the desktop's window,
# sound device, HTTP client and page view.

file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS engine/src/*.cpp)
foreach(desktop_only DesktopPlatform DesktopAudio DesktopPictures CurlHttpClient WebKitShower BrowserShower MixerAudioChannel
        BackgroundDeviceChannel RendererChoice)
  list(FILTER ENGINE_SOURCES EXCLUDE REGEX ".*/engine/src/platform/${desktop_only}\\.cpp$")
endforeach()
add_library(engine STATIC ${ENGINE_SOURCES})
count_along_target(engine)
target_include_directories(engine PUBLIC engine/include PRIVATE engine/src)
# The game's pictures are PNG; a downloaded JPEG icon is decoded by the browser itself
# (engine/src/platform/browser/BrowserPictures.cpp).
set(WEB_PORT_FLAGS -sUSE_SDL=2 -sUSE_SDL_IMAGE=2 "-sSDL2_IMAGE_FORMATS=[\"png\"]")
target_compile_options(engine PRIVATE ${WEB_PORT_FLAGS})
target_link_options(engine PUBLIC ${WEB_PORT_FLAGS})

# RapidJSON is headers only: the host's copy, through a folder that holds nothing else, so
# none of the host's other headers can shadow emscripten's.
find_path(RAPIDJSON_HOST_DIR rapidjson/document.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(RAPIDJSON_INCLUDE_DIR ${CMAKE_BINARY_DIR}/rapidjson-include)
file(MAKE_DIRECTORY ${RAPIDJSON_INCLUDE_DIR})
if(NOT EXISTS ${RAPIDJSON_INCLUDE_DIR}/rapidjson)
  file(CREATE_LINK ${RAPIDJSON_HOST_DIR}/rapidjson ${RAPIDJSON_INCLUDE_DIR}/rapidjson SYMBOLIC)
endif()
target_include_directories(engine SYSTEM PRIVATE ${RAPIDJSON_INCLUDE_DIR})
