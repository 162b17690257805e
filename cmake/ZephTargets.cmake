# Unity builds compile a target's files in batches: each batch parses the shared headers once.
# Names in anonymous namespaces must then be unique within a library or test program.
function(zeph_unity target)
  if(ZEPH_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      # g++ reads each batched .cpp as a header and warns about its file-local types.
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    zeph_precompiled(${target})
  endif()
endfunction()

# Batched targets read the standard library from one precompiled header made once per build,
# and targets under tests/ the test framework too: a header of their own per target would
# cost more to make than it saves, as most targets are one or two batches. Only with unity
# builds, so -DZEPH_UNITY=OFF still checks that each file includes what it uses; only with
# g++, whose header is used whatever a target's own definitions (clang refuses it then); only
# unoptimized, as g++ 12 at -O2 reports false -Warray-bounds on std::string through it.
set(ZEPH_PCH_STD <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional>
    <string> <string_view> <vector>)
set(ZEPH_PCH_TEST ${ZEPH_PCH_STD} <gmock/gmock.h> <gtest/gtest.h>)
function(zeph_precompiled target)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    return()
  endif()
  file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
  if(rel MATCHES "^\\.\\.")
    set(kind std)
  else()
    set(kind test)
  endif()
  set(pch zeph_pch_${kind})
  if(NOT TARGET ${pch})
    set(src "${CMAKE_BINARY_DIR}/${pch}.cpp")
    file(CONFIGURE OUTPUT "${src}" CONTENT "// the precompiled header alone\n")
    add_library(${pch} OBJECT "${src}")
    # The same options as the targets that use it, or g++ would not take it.
    target_compile_options(${pch} PRIVATE -Wno-subobject-linkage)
    string(TOUPPER ${kind} k)
    target_precompile_headers(${pch} PRIVATE ${ZEPH_PCH_${k}})
    if(kind STREQUAL "test")
      target_link_libraries(${pch} PRIVATE GTest::gtest GTest::gmock)
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()

# A library made of every .cpp under DIR (sources found again when files are added).
# A folder under src/ is seen by the compiler only under its own path, through a folder of
# the build that holds nothing else (build/include/<name>/engine -> src/engine), and only by
# the library and what links it: an include of a folder the library does not link is a
# missing header, so a wrong include fails the build.
function(zeph_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/src" "${dir}")
  set(type STATIC)
  if(ZEPH_SHARED AND NOT rel MATCHES "^\\.\\.")
    set(type SHARED)
  endif()
  if(srcs)
    add_library(${name} ${type} ${srcs})
    set(scope PUBLIC)
    zeph_unity(${name})
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  if(NOT rel MATCHES "^\\.\\.")
    set(root "${CMAKE_BINARY_DIR}/include/${name}")
    get_filename_component(parent "${root}/${rel}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${dir}" "${root}/${rel}" SYMBOLIC)
    target_include_directories(${name} ${scope} "${root}")
  endif()
endfunction()

# One library per game subsystem folder, src/game/NAME -> zeph_game_NAME, linking the engine
# and the subsystems it uses, and nothing else. The uses form a graph: the lines may come in
# any order, and at the end of the folder's list every library used must exist and no
# library may reach itself through the ones it uses (zeph_game_check_graph).
function(zeph_game_library name)
  zeph_library(zeph_game_${name} "${CMAKE_CURRENT_SOURCE_DIR}/${name}")
  set(uses zeph_engine)
  foreach(dep IN LISTS ARGN)
    list(APPEND uses zeph_game_${dep})
  endforeach()
  get_target_property(type zeph_game_${name} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(zeph_game_${name} INTERFACE ${uses})
  else()
    target_link_libraries(zeph_game_${name} PUBLIC ${uses})
  endif()
  set_property(GLOBAL APPEND PROPERTY ZEPH_GAME_SUBSYSTEMS ${name})
  set_property(GLOBAL PROPERTY ZEPH_GAME_USES_${name} ${ARGN})
  get_property(checking GLOBAL PROPERTY ZEPH_GAME_GRAPH_CHECKED)
  if(NOT checking)
    set_property(GLOBAL PROPERTY ZEPH_GAME_GRAPH_CHECKED ON)
    cmake_language(DEFER CALL zeph_game_check_graph)
  endif()
endfunction()

# Every library used has its line, and the uses hold no cycle: libraries are taken away once
# everything they use is taken, and whatever cannot be taken lies on a cycle.
function(zeph_game_check_graph)
  get_property(subsystems GLOBAL PROPERTY ZEPH_GAME_SUBSYSTEMS)
  foreach(name IN LISTS subsystems)
    get_property(uses GLOBAL PROPERTY ZEPH_GAME_USES_${name})
    foreach(dep IN LISTS uses)
      if(NOT dep IN_LIST subsystems)
        message(FATAL_ERROR "game/${name} uses game/${dep}, which has no library: add "
                            "zeph_game_library(${dep} ...)")
      endif()
      if(dep STREQUAL name)
        message(FATAL_ERROR "game/${name} lists itself among the libraries it uses")
      endif()
    endforeach()
  endforeach()
  set(left ${subsystems})
  set(taken "")
  while(left)
    set(progress OFF)
    foreach(name IN LISTS left)
      get_property(uses GLOBAL PROPERTY ZEPH_GAME_USES_${name})
      set(ready ON)
      foreach(dep IN LISTS uses)
        if(NOT dep IN_LIST taken)
          set(ready OFF)
        endif()
      endforeach()
      if(ready)
        list(APPEND taken ${name})
        list(REMOVE_ITEM left ${name})
        set(progress ON)
      endif()
    endforeach()
    if(NOT progress)
      message(FATAL_ERROR "the game libraries use each other in a cycle among: ${left}. "
                          "A call the other way goes through the core's hooks or events.")
    endif()
  endwhile()
endfunction()

# One test program per folder, labelled so one area can run alone (ctest -L LABEL).
function(zeph_test name label dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  zeph_unity(${name})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_compile_definitions(${name} PRIVATE
    ZEPH_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content"
    ZEPH_TEST_DATA_DIR="${dir}/data"
    ZEPH_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "${label}")
endfunction()
