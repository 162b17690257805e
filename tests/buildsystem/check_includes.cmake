cmake_minimum_required(VERSION 3.25)
# Include rules the compiler cannot see, because system headers are visible everywhere and a
# relative path walks around the library folders. Run with -DSOURCE_DIR=...
set(problems "")
set(include_line "^[ \t]*#[ \t]*include[ \t]*")

# check(<folders under SOURCE_DIR> <regex after "#include"> <why>)
function(check folders pattern why)
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(f IN LISTS files)
      file(STRINGS "${f}" lines REGEX "${include_line}${pattern}")
      foreach(line IN LISTS lines)
        file(RELATIVE_PATH rel "${SOURCE_DIR}" "${f}")
        string(APPEND problems "${rel}: ${line}  (${why})\n")
      endforeach()
    endforeach()
  endforeach()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

check("src/game" "[<\"](SDL|sqlite3|sodium)" "the game uses only the standard library and the engine")
check("src/engine;src/platform/headless;app" "[<\"]SDL" "only src/platform/sdl talks to SDL")
check("src/game;src/platform;app" "[<\"]nlohmann/" "only the engine reads JSON")
check("src;app" "\"\\.\\.?/" "include by the folder's path: a relative path skips the layers")

if(problems)
  message(FATAL_ERROR "include rules broken:\n${problems}")
endif()
