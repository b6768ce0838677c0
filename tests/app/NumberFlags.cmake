# The executable's number flags: anything but a whole seed and a finite, sane number of seconds is refused
# with status 2 before anything runs. Run by ctest with -DEXE=<the binary> -DDATA=<a scratch data folder>.
set(refused
  "--seed|1.5" "--seed|nan" "--seed|1e30" "--seed|-1" "--seed|18446744073709551616" "--seed|" "--seed| 7"
  "--seconds|nan" "--seconds|inf" "--seconds|-inf" "--seconds|-1" "--seconds|1e9" "--seconds|2x" "--seconds|")
foreach(pair IN LISTS refused)
  string(REPLACE "|" ";" args "${pair}")
  execute_process(COMMAND ${EXE} --headless ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "'${pair}' gave status ${rc}, not 2: ${out}${err}")
  endif()
  if(NOT err MATCHES "needs")
    message(FATAL_ERROR "'${pair}' was refused without saying why: ${err}")
  endif()
endforeach()

execute_process(COMMAND ${EXE} --headless --scene Empty --seconds 0.5 --seed 18446744073709551615
                        --data-dir ${DATA}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "frames")
  message(FATAL_ERROR "the largest seed and half a second gave status ${rc}: ${out}${err}")
endif()
