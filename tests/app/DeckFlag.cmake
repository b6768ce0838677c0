# The debug deck: refused with status 2 and a message without --debug, for ids that do not parse or are
# not in the character table, and for more than four; a good one plays the Play scene with that deck and
# the autoplay's summary names the skills it used. Run by ctest with -DEXE=<the binary> -DDATA=<a folder>.
function(refused expected)
  execute_process(COMMAND ${EXE} --headless --scene Empty --seconds 0.2 ${ARGN} --data-dir ${DATA}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "${expected}")
    message(FATAL_ERROR "${ARGN} gave status ${rc}: ${out}${err}")
  endif()
endfunction()
refused("needs --debug" --deck 1,2,3,4)
refused("one to four character ids" --debug --deck 1,,2)
refused("one to four character ids" --debug --deck 1,2,3,4,5)
refused("one to four character ids" --debug --deck 0)
refused("one to four character ids" --debug --deck x)
refused("one to four character ids" --debug --deck)
refused("has no id 99" --debug --deck 99)

file(REMOVE_RECURSE ${DATA}/good)
execute_process(COMMAND ${EXE} --headless --scene Play --seconds 240 --autoplay --seed 1 --debug --deck 1,2
                        --data-dir ${DATA}/good
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "skills=ChocolateballSkill,CookieSkill")
  message(FATAL_ERROR "the deck 1,2 gave status ${rc}: ${out}")
endif()
