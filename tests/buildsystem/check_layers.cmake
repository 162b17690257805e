cmake_minimum_required(VERSION 3.25)
# Builds the small layered project in layers/: as it is (a subsystem using the one below it
# builds), then with a lower subsystem including a higher one, which must fail on that
# include; then with its libraries listed in the other order (the uses are a graph, so it
# builds), and with the two using each other, which the configure step refuses. Run with -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -DCXX=...
set(tree "${WORK_DIR}/tree")
file(REMOVE_RECURSE "${WORK_DIR}")
file(COPY "${SOURCE_DIR}/tests/buildsystem/layers/" DESTINATION "${tree}")

function(build_tree result output)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${tree}" -B "${WORK_DIR}/out" -G "${GENERATOR}"
            "-DCMAKE_CXX_COMPILER=${CXX}" "-DZEPH_SOURCE_DIR=${SOURCE_DIR}"
    RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT configured EQUAL 0)
    message(FATAL_ERROR "the layered project does not configure:\n${out}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${WORK_DIR}/out"
                  RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result} ${built} PARENT_SCOPE)
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

build_tree(code out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "ui using core should build:\n${out}")
endif()

file(WRITE "${tree}/src/game/core/Wrong.cpp" "#include \"game/ui/Panel.h\"\n")
build_tree(code out)
if(code EQUAL 0)
  message(FATAL_ERROR "core including game/ui built; the layers are not enforced")
endif()
if(NOT out MATCHES "game/ui/Panel\\.h")
  message(FATAL_ERROR "the build failed, but not on the wrong include:\n${out}")
endif()
message(STATUS "a wrong include fails the build")

file(REMOVE "${tree}/src/game/core/Wrong.cpp")
file(WRITE "${tree}/src/game/CMakeLists.txt" "zeph_game_library(ui core)\nzeph_game_library(core)\n")
build_tree(code out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "a library listed before the one it uses should build:\n${out}")
endif()

file(WRITE "${tree}/src/game/CMakeLists.txt" "zeph_game_library(ui core)\nzeph_game_library(core ui)\n")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${tree}" -B "${WORK_DIR}/cycle" -G "${GENERATOR}"
          "-DCMAKE_CXX_COMPILER=${CXX}" "-DZEPH_SOURCE_DIR=${SOURCE_DIR}"
  RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(configured EQUAL 0 OR NOT out MATCHES "cycle")
  message(FATAL_ERROR "two libraries using each other were not refused:\n${out}")
endif()
message(STATUS "the libraries' uses are a graph without cycles")
