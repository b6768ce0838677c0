# The QA stage switch: an unknown mode is refused with status 2 and a message before anything runs; a
# known one, locked or not, needs no other flag. Run by ctest with -DEXE=<the binary> -DDATA=<a data folder>.
execute_process(COMMAND ${EXE} --headless --scene Empty --seconds 0.2 --stage Nope --data-dir ${DATA}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "no stage mode named Nope")
  message(FATAL_ERROR "an unknown stage gave status ${rc}: ${out}${err}")
endif()
execute_process(COMMAND ${EXE} --headless --scene Play --seconds 2 --stage Random_2 --data-dir ${DATA}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "scene=Play")
  message(FATAL_ERROR "the locked stage Random_2 gave status ${rc}: ${out}${err}")
endif()
