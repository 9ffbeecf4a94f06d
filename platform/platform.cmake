# Platform layer, the game binary, tests and benchmarks.
#
#   hm_platform          headless services, scenario runner, SQLite saves, libcurl probes
#   hm_platform_desktop  SDL2 window, renderer, input and SDL2_mixer audio
#   hollowmere           the game (build/hollowmere), desktop or --headless
#   hm_drawing           tests/drawing/*.cpp: the screens drawn on the dummy video driver,
#                        reference pictures as PNG (libpng); for the tests and the benchmark
#   hm_unit_tests        tests/unit/*.cpp, one GoogleTest binary
#   hm_bench             bench/*.cpp, Google Benchmark

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer SDL2_ttf)
find_package(PNG REQUIRED)

file(GLOB HM_PLATFORM_SRC CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/platform/*.cpp
  ${CMAKE_SOURCE_DIR}/platform/headless/*.cpp
  ${CMAKE_SOURCE_DIR}/platform/runner/*.cpp)
add_library(hm_platform STATIC ${HM_PLATFORM_SRC})
target_link_libraries(hm_platform PUBLIC hm_runtime SQLite::SQLite3 CURL::libcurl Threads::Threads)

file(GLOB HM_DESKTOP_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/desktop/*.cpp)
add_library(hm_platform_desktop STATIC ${HM_DESKTOP_SRC})
target_link_libraries(hm_platform_desktop PUBLIC hm_platform PkgConfig::SDL2)

add_executable(hollowmere ${CMAKE_SOURCE_DIR}/main/main.cpp)
target_link_libraries(hollowmere PRIVATE hm_game hm_platform_desktop)
set_target_properties(hollowmere PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# --- what lies beside the program ------------------------------------------------
# settings.ini, the font and the music are copied or made next to build/hollowmere,
# where the game looks for them.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/settings.ini
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/settings.ini ${CMAKE_BINARY_DIR}/settings.ini
  DEPENDS ${CMAKE_SOURCE_DIR}/settings.ini)
set(HM_BESIDE ${CMAKE_BINARY_DIR}/settings.ini)

# A font copied beside the program, where the game looks first: SOURCE_VAR names the
# cache variable that holds its source, NAME its file under assets/.
function(hm_font_beside SOURCE_VAR NAME PACKAGE WITHOUT)
  if(EXISTS ${${SOURCE_VAR}})
    add_custom_command(
      OUTPUT ${CMAKE_BINARY_DIR}/assets/${NAME}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/assets
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${${SOURCE_VAR}} ${CMAKE_BINARY_DIR}/assets/${NAME}
      DEPENDS ${${SOURCE_VAR}})
    set(HM_BESIDE ${HM_BESIDE} ${CMAKE_BINARY_DIR}/assets/${NAME} PARENT_SCOPE)
  else()
    message(WARNING "No font at ${${SOURCE_VAR}} (Debian package ${PACKAGE}): ${WITHOUT}")
  endif()
endfunction()

set(HM_FONT_SOURCE /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH "TrueType font for labels")
hm_font_beside(HM_FONT_SOURCE label-font.ttf fonts-dejavu-core "labels will not be drawn")

# The colour emoji font that draws the pictures; HOLLOWMERE_EMOJI_FONT in the environment
# overrides it when the game starts.
set(HM_EMOJI_FONT_SOURCE /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf
    CACHE FILEPATH "Colour emoji font (CBDT, as Noto Color Emoji) for the pictures")
hm_font_beside(HM_EMOJI_FONT_SOURCE emoji-font.ttf fonts-noto-color-emoji
               "pictures will not be drawn, only their captions")

# The music is our own: a short tune synthesized by hm_make_music and encoded by lame.
add_executable(hm_make_music ${CMAKE_SOURCE_DIR}/platform/tools/make_music.cpp
                             ${CMAKE_SOURCE_DIR}/platform/synth.cpp)
target_include_directories(hm_make_music PRIVATE ${CMAKE_SOURCE_DIR})
find_program(HM_LAME lame)
if(HM_LAME)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/bgm.mp3
    COMMAND hm_make_music ${CMAKE_BINARY_DIR}/bgm.wav
    COMMAND ${HM_LAME} --quiet -b 96 ${CMAKE_BINARY_DIR}/bgm.wav ${CMAKE_BINARY_DIR}/bgm.mp3
    COMMAND ${CMAKE_COMMAND} -E remove ${CMAKE_BINARY_DIR}/bgm.wav
    DEPENDS hm_make_music)
  list(APPEND HM_BESIDE ${CMAKE_BINARY_DIR}/bgm.mp3)
else()
  message(WARNING "lame not found (Debian package lame): the game will run without music")
endif()
add_custom_target(hm_beside ALL DEPENDS ${HM_BESIDE})
add_dependencies(hollowmere hm_beside)

# --- tests ----------------------------------------------------------------------
# The number of stages, read from the one header that holds the game's shape.
file(STRINGS ${CMAKE_SOURCE_DIR}/shell/shape.h HM_STAGES_LINE REGEX "int kStages = [0-9]+;")
string(REGEX MATCH "[0-9]+" HM_STAGES "${HM_STAGES_LINE}")
if(NOT HM_STAGES)
  message(FATAL_ERROR "shell/shape.h does not say kStages")
endif()

file(GLOB HM_DRAWING_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/drawing/*.cpp)
add_library(hm_drawing STATIC ${HM_DRAWING_SRC})
target_link_libraries(hm_drawing PUBLIC hm_game hm_platform_desktop PNG::PNG)
target_compile_definitions(hm_drawing PRIVATE HM_LABEL_FONT="${HM_FONT_SOURCE}"
                                              HM_EMOJI_FONT="${HM_EMOJI_FONT_SOURCE}")

enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB HM_UNIT_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit/*.cpp)
if(HM_UNIT_SRC)
  add_executable(hm_unit_tests ${HM_UNIT_SRC})
  target_link_libraries(hm_unit_tests PRIVATE hm_game hm_platform hm_drawing GTest::gtest GTest::gtest_main)
  # Tests that check files of the repository (the shipped settings) find them here.
  target_compile_definitions(hm_unit_tests PRIVATE HM_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(hm_unit_tests DISCOVERY_MODE PRE_TEST
                       WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endif()

# Every scenario file is one test, named by its path under tests/scenarios.
file(GLOB_RECURSE HM_SCENARIOS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scenarios/*.scn)
foreach(scn ${HM_SCENARIOS})
  file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR}/tests ${scn})
  add_test(NAME ${name} COMMAND hollowmere --headless --scenario ${scn})
endforeach()

# --- benchmarks -----------------------------------------------------------------
if(HOLLOWMERE_BENCH)
  find_package(benchmark REQUIRED)
  file(GLOB HM_BENCH_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
  if(HM_BENCH_SRC)
    add_executable(hm_bench ${HM_BENCH_SRC})
    target_link_libraries(hm_bench PRIVATE hm_game hm_platform hm_drawing benchmark::benchmark)
    set_target_properties(hm_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  endif()
endif()

# --- the random player ------------------------------------------------------------
# Plays every built stage at random, a few seeds each, and watches every frame for a
# dead end; tests/scenarios/random/ holds what it found, replayed with the same watch.
file(GLOB HM_RANDOM_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/random/*.cpp)
add_executable(hm_random_player ${HM_RANDOM_SRC})
target_link_libraries(hm_random_player PRIVATE hm_game hm_platform)
set_target_properties(hm_random_player PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_dependencies(hm_random_player hm_beside)
# One test a stage position, so that ctest plays them side by side; whether a stage is
# built is read by the player from the game's classes at run time (skipped until then).
foreach(n RANGE 1 ${HM_STAGES})
  add_test(NAME random_player/stage${n} COMMAND hm_random_player --stage ${n} --seeds 3
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(random_player/stage${n} PROPERTIES SKIP_RETURN_CODE 77)
endforeach()
# The explorer: a breadth-first search over each stage's actions to its ends, one test
# a stage. tests/scenarios/explored/ holds the roads it wrote (every scenario is a test
# of its own above); they are replayed with the watch, too.
file(GLOB HM_EXPLORER_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/explorer/*.cpp)
add_executable(hm_explorer ${HM_EXPLORER_SRC} ${CMAKE_SOURCE_DIR}/tests/random/play_watch.cpp
                           ${CMAKE_SOURCE_DIR}/tests/random/spots.cpp ${CMAKE_SOURCE_DIR}/tests/random/screen_watch.cpp)
target_link_libraries(hm_explorer PRIVATE hm_game hm_platform)
set_target_properties(hm_explorer PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_dependencies(hm_explorer hm_beside)
target_sources(hm_random_player PRIVATE ${CMAKE_SOURCE_DIR}/tests/explorer/stage_ends.cpp)
target_compile_definitions(hm_random_player PRIVATE HM_EXPLORED_DIR="${CMAKE_SOURCE_DIR}/tests/scenarios/explored")
# The sanitizer build runs ten times slower: it searches fewer states (every state it
# reaches is watched all the same), and the full search's roads replay in it as scenarios.
set(HM_EXPLORER_BOUND)
if(HOLLOWMERE_SANITIZE)
  set(HM_EXPLORER_BOUND --states 600)
endif()
foreach(n RANGE 1 ${HM_STAGES})
  add_test(NAME explorer/stage${n} COMMAND hm_explorer --stage ${n} ${HM_EXPLORER_BOUND}
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(explorer/stage${n} PROPERTIES SKIP_RETURN_CODE 77)
endforeach()
# What the random player found and the roads the explorer wrote replay with the watch too.
file(GLOB HM_WATCHED_SCENARIOS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scenarios/random/*.scn
                                                ${CMAKE_SOURCE_DIR}/tests/scenarios/explored/*.scn)
foreach(scn ${HM_WATCHED_SCENARIOS})
  file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR}/tests ${scn})
  add_test(NAME ${name}.watched COMMAND hm_random_player --replay ${scn})
endforeach()
if(TARGET hm_unit_tests)
  # The unit tests hold the watch to its rules on the real game.
  target_sources(hm_unit_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/random/play_watch.cpp
                                       ${CMAKE_SOURCE_DIR}/tests/random/screen_watch.cpp
                                       ${CMAKE_SOURCE_DIR}/tests/random/spots.cpp)
  # ... and start the game itself where a whole process is what is tested.
  add_dependencies(hm_unit_tests hollowmere)
  target_compile_definitions(hm_unit_tests PRIVATE HM_GAME_BINARY="$<TARGET_FILE:hollowmere>")
endif()
