# One run of the drawing soak: a fresh player autoplays for SECONDS of game time with every frame drawn
# through the offscreen renderer and the real fonts. It must end cleanly (a sanitizer report or a crash ends
# it otherwise), pass through every screen the QA driver visits, play games, and hold its heap flat after
# the first game. Run by ctest with -DEXE=<the binary> -DDATA=<a folder> -DSECONDS=<game time> -DSEED=<n>.
set(dir ${DATA}/soak-${SEED})
file(REMOVE_RECURSE ${dir})
string(TIMESTAMP started "%s")
execute_process(COMMAND ${EXE} --headless --autoplay --draw --seconds ${SECONDS} --seed ${SEED}
                        --data-dir ${dir} --log warning
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(TIMESTAMP ended "%s")
math(EXPR took "${ended} - ${started}")
message(STATUS "seed ${SEED}: ${SECONDS} s of game time drawn in ${took} s: ${out}")
foreach(report IN ITEMS "ERROR: AddressSanitizer" "ERROR: LeakSanitizer" "runtime error:")
  string(FIND "${err}" "${report}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "seed ${SEED}: the sanitizers reported:\n${err}")
  endif()
endforeach()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "seed ${SEED}: the run ended with status ${rc}:\n${err}")
endif()

foreach(scene IN ITEMS Tutorial Stage Collection Credit Store Play)
  if(NOT out MATCHES "road=[^ ]*${scene}")
    message(FATAL_ERROR "seed ${SEED}: the run never reached ${scene}: ${out}")
  endif()
endforeach()
if(NOT out MATCHES "home=([0-9]+)" OR CMAKE_MATCH_1 LESS 2)
  message(FATAL_ERROR "seed ${SEED}: fewer than two games came home: ${out}")
endif()

# The heap after the first game, its highest and its last at later returns home (KiB). Caches of text
# rasters come and go with the screens; a leak grows with every game.
if(NOT out MATCHES "heap_kb=([0-9]+):([0-9]+):([0-9]+)")
  message(FATAL_ERROR "seed ${SEED}: no heap_kb= in: ${out}")
endif()
set(first ${CMAKE_MATCH_1})
set(peak ${CMAKE_MATCH_2})
math(EXPR allowed "${first} + ${first} / 10 + 8192")
if(peak GREATER allowed)
  message(FATAL_ERROR "seed ${SEED}: the heap grew after the first game: ${first} KiB then up to ${peak} KiB")
endif()
