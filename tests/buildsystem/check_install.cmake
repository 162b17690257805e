cmake_minimum_required(VERSION 3.25)
# Installs the built game into a scratch prefix and plays it from an unrelated folder: it must
# find its content beside itself, not in the source tree, and --content must pick another.
# Run with -DBUILD_DIR=... -DWORK_DIR=... -DSOURCE_DIR=...
set(prefix "${WORK_DIR}/prefix")
set(elsewhere "${WORK_DIR}/elsewhere")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${elsewhere}")

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()
foreach(f bin/zephlets share/zephlets/content/maps/world.json share/zephlets/content/art/manifest.json
          share/applications/zephlets.desktop share/icons/hicolor/64x64/apps/zephlets.png)
  if(NOT EXISTS "${prefix}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(GLOB fonts "${prefix}/share/zephlets/fonts/*.ttf")
if(NOT fonts)
  message(FATAL_ERROR "the interface font is not installed beside the content")
endif()
file(STRINGS "${prefix}/share/applications/zephlets.desktop" entry)
if(NOT "Exec=zephlets" IN_LIST entry OR NOT "Icon=zephlets" IN_LIST entry)
  message(FATAL_ERROR "the desktop entry does not start the game with its icon:\n${entry}")
endif()

function(play result output)
  execute_process(COMMAND "${prefix}/bin/zephlets" --headless --new-game --frames 10 ${ARGN}
                  WORKING_DIRECTORY "${elsewhere}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result} "${code}" PARENT_SCOPE)
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

play(code out --dump-state out.json)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the installed game did not run (exit ${code}):\n${out}")
endif()
file(READ "${elsewhere}/out.json" dump)
string(JSON frame GET "${dump}" frame)
string(JSON map GET "${dump}" map)
string(JSON errors LENGTH "${dump}" log)
if(NOT frame EQUAL 10 OR NOT map EQUAL 0 OR NOT errors EQUAL 0)
  message(FATAL_ERROR "the installed game's dump is wrong:\n${dump}")
endif()

# The windowed game too, drawing one frame offscreen from the installed art.
if(WINDOWED)
  set(ENV{SDL_VIDEODRIVER} offscreen)
  set(ENV{SDL_AUDIODRIVER} dummy)
  execute_process(COMMAND "${prefix}/bin/zephlets" --screenshot shot.png --frames 2
                  WORKING_DIRECTORY "${elsewhere}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT code EQUAL 0 OR NOT EXISTS "${elsewhere}/shot.png")
    message(FATAL_ERROR "the installed game did not draw a frame (exit ${code}):\n${out}")
  endif()
endif()

# With the installed world list gone, the game must fail on that very file: it reads what was
# installed, never the source tree.
file(REMOVE "${prefix}/share/zephlets/content/maps/world.json")
play(code out)
if(code EQUAL 0 OR NOT out MATCHES "share/zephlets/content/maps/world\\.json")
  message(FATAL_ERROR "the installed game did not read its own content (exit ${code}):\n${out}")
endif()
play(code out --content "${SOURCE_DIR}/content" --dump-state out2.json)
if(NOT code EQUAL 0 OR NOT EXISTS "${elsewhere}/out2.json")
  message(FATAL_ERROR "--content did not take the named folder (exit ${code}):\n${out}")
endif()
foreach(bad "${WORK_DIR}/missing" "${prefix}/bin/zephlets")
  play(code out --content "${bad}")
  if(NOT code EQUAL 2 OR NOT out MATCHES "--content: \"${bad}\" is not a folder")
    message(FATAL_ERROR "--content ${bad} was not refused with exit 2 (exit ${code}):\n${out}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
