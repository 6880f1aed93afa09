# Shared build helpers.

# Warnings for every target of ours; errors only where the build asks for it (CI).
function(tallimark_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(TALLIMARK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# tallimark_room(<room> [<target>...])
# Sources include a room's headers by its folder ("units/LengthUnit.h"), and
# only a target that links the room sees that folder: rooms/<room> in the
# build tree holds one link, <room>, to the room's sources, and the interface
# library room_<room> carries it as its include folder. Each <target> (the
# room's own libraries) links room_<room> publicly, so whoever links the room
# sees its headers and whoever does not fails to compile an include of it.
# A harness that builds a room's sources itself links room_<room> alone.
function(tallimark_room room)
  if(NOT TARGET room_${room})
    set(dir ${CMAKE_BINARY_DIR}/rooms/${room})
    file(MAKE_DIRECTORY ${dir})
    if(NOT IS_SYMLINK ${dir}/${room})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${room} ${dir}/${room} SYMBOLIC)
    endif()
    add_library(room_${room} INTERFACE)
    target_include_directories(room_${room} INTERFACE ${dir})
  endif()
  foreach(target ${ARGN})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      target_link_libraries(${target} INTERFACE room_${room})
    else()
      target_link_libraries(${target} PUBLIC room_${room})
    endif()
  endforeach()
endfunction()

# Locales the tests switch to (a decimal comma, another paper), made in the
# build folder by tallimark_test_locales so those tests run on machines that
# have none installed; every test gets the folder as TALLIMARK_TEST_LOCPATH.
set(TALLIMARK_TEST_LOCPATH ${CMAKE_BINARY_DIR}/test-locales)

function(tallimark_test_locales)
  find_program(LOCALEDEF localedef)
  foreach(locale ${ARGN})
    if(LOCALEDEF AND EXISTS /usr/share/i18n/locales/${locale}
       AND NOT EXISTS ${TALLIMARK_TEST_LOCPATH}/${locale}.UTF-8/LC_PAPER)
      file(MAKE_DIRECTORY ${TALLIMARK_TEST_LOCPATH})
      execute_process(COMMAND ${LOCALEDEF} -i ${locale} -f UTF-8 ${TALLIMARK_TEST_LOCPATH}/${locale}.UTF-8
                      OUTPUT_QUIET ERROR_QUIET)
    endif()
  endforeach()
endfunction()

# tallimark_add_test(<name> SOURCES ... LIBS ... [GUI] [TIMEOUT s] [LABELS ...])
# One GoogleTest binary registered as one CTest test. GUI tests run on the
# offscreen platform with a private runtime folder, set here and never by hand.
function(tallimark_add_test name)
  cmake_parse_arguments(T "GUI" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} room_tests GTest::gtest GTest::gtest_main)
  tallimark_warnings(${name})
  target_compile_definitions(${name} PRIVATE TALLIMARK_TEST_LOCPATH="${TALLIMARK_TEST_LOCPATH}")
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  # The paper of new rulers follows the locale; tests expect A4 unless they
  # set a paper themselves.
  set(env "XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime" "LC_PAPER=C")
  if(T_GUI)
    # A screen larger than every form, so that forms show at their designed
    # size; the fit tests choose their own small screens.
    list(APPEND env "QT_QPA_PLATFORM=offscreen:configfile=${TALLIMARK_LARGE_SCREEN}")
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${T_TIMEOUT}
                       LABELS "${T_LABELS}")
endfunction()

# Offscreen screens for the GUI tests: (name width height scale) in native
# pixels; at scale 2 a 1600 x 1200 screen leaves 800 x 600 to lay out in.
function(tallimark_offscreen_screen name width height)
  file(WRITE ${CMAKE_BINARY_DIR}/offscreen-${name}.json
       "{ \"screens\": [ { \"name\": \"${name}\", \"x\": 0, \"y\": 0, \"width\": ${width}, \"height\": ${height} } ] }\n")
endfunction()
tallimark_offscreen_screen(large 1600 1200)
tallimark_offscreen_screen(800x600 800 600)
tallimark_offscreen_screen(1200x900 1200 900)
tallimark_offscreen_screen(1600x1200 1600 1200)
set(TALLIMARK_LARGE_SCREEN ${CMAKE_BINARY_DIR}/offscreen-large.json)

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/xdg-runtime)
file(CHMOD ${CMAKE_BINARY_DIR}/xdg-runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# tallimark_add_fuzzer(<name> SOURCES ... LIBS ... CORPUS <dir> [SECONDS n])
# The harness defines LLVMFuzzerTestOneInput. In the fuzz build (clang) it
# becomes a libFuzzer binary that CTest runs for a bounded time on a scratch
# copy of the corpus; in the ordinary build it is linked with a replay driver
# and CTest replays every kept input, so fuzz finds stay regression tests.
function(tallimark_add_fuzzer name)
  cmake_parse_arguments(F "" "CORPUS;SECONDS" "SOURCES;LIBS" ${ARGN})
  if(NOT F_SECONDS)
    set(F_SECONDS 20)
  endif()
  if(TALLIMARK_FUZZ)
    add_executable(${name} ${F_SOURCES})
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}-corpus)
    add_test(NAME ${name}
             COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
                     UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
                     QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime
                     sh -c "rm -rf '${work}' && mkdir -p '${work}' && cp -r '${F_CORPUS}/.' '${work}/' && exec '$<TARGET_FILE:${name}>' -max_total_time=${F_SECONDS} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 '${work}'")
    set_tests_properties(${name} PROPERTIES TIMEOUT 600 LABELS fuzz)
  else()
    add_executable(${name}_replay ${F_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/ReplayMain.cpp)
    target_link_libraries(${name}_replay PRIVATE ${F_LIBS})
    add_test(NAME ${name}_replay COMMAND ${name}_replay ${F_CORPUS})
    set_tests_properties(${name}_replay PROPERTIES TIMEOUT 300 LABELS fuzz-replay
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/xdg-runtime")
  endif()
endfunction()
