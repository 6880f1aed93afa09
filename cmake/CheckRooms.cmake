# Checks that the program's rooms (top-level folders) include only the rooms
# they may use, so that every arrow between them points one way. Run by CTest:
#   cmake -DSOURCE_DIR=<tree> -P cmake/CheckRooms.cmake
# Developer tools (any tools/ folder) and the tests are not rooms and may use anything.

# Which rooms each room may use. "engine-api" is the engine library's public
# C interface (<zepline/zepline.h>); the engine's insides are zepline's own.
cmake_minimum_required(VERSION 3.25)

set(may_units "")
set(may_common "")
set(may_platform "")
set(may_engine platform engine-api)
set(may_settings platform common engine-api)
set(may_help platform common)
set(may_ruler units engine settings platform common help)
set(may_print units engine settings platform common engine-api)
set(may_cli units engine settings platform common ruler print engine-api)
set(may_app units engine settings platform common help ruler print cli engine-api)
set(may_zepline "")

set(rooms units common platform engine settings help ruler print cli app zepline)
set(failures "")
foreach(room IN LISTS rooms)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${room}/*.cpp ${SOURCE_DIR}/${room}/*.h)
  foreach(file IN LISTS files)
    if(file MATCHES "/tools/")
      continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][a-z]+/")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "include[ \t]*[\"<]([a-z]+)/([^\">]*)" found "${line}")
      set(used ${CMAKE_MATCH_1})
      if(used STREQUAL "zepline" AND CMAKE_MATCH_2 STREQUAL "zepline.h")
        set(used engine-api)
      endif()
      if(used STREQUAL room OR NOT (used IN_LIST rooms OR used STREQUAL "engine-api"))
        continue()
      endif()
      if(room STREQUAL "zepline" AND used STREQUAL "engine-api")
        continue()
      endif()
      if(NOT used IN_LIST may_${room})
        list(APPEND failures "${file}: ${room}/ may not use ${used}/ (${line})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "Includes against the rooms' order (docs/architecture.md):\n  ${text}")
endif()
message(STATUS "Every room includes only the rooms it may use")
