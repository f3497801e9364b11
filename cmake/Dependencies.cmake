# Every dependency comes from a Debian package; nothing is downloaded at build time.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(box2d 2.4 REQUIRED CONFIG)
find_package(nlohmann_json 3 REQUIRED CONFIG)
find_package(CURL REQUIRED)
find_package(Threads REQUIRED)

# tweeny is header-only and ships no CMake package.
find_path(TWEENY_INCLUDE_DIR tweeny/tween.h REQUIRED)
add_library(tweeny INTERFACE)
target_include_directories(tweeny SYSTEM INTERFACE "${TWEENY_INCLUDE_DIR}")

if(SQUADFALL_TESTS)
	find_package(GTest REQUIRED CONFIG)
	find_path(HTTPLIB_INCLUDE_DIR httplib.h REQUIRED)
endif()
if(SQUADFALL_BENCH)
	find_package(benchmark REQUIRED CONFIG)
endif()

set(SQUADFALL_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "Folder holding DejaVuSans.ttf")
